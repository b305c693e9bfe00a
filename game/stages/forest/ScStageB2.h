#pragma once

#include "engine/core/routine.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class ParticleEmitter;
}  // namespace eng
class CharaGymnast3;

// Stage B2: a mound of soil blocks the way. The gymnast on her springy stand leans back while
// the button is held and jumps when it is let go; let go at the top of a swing back, each hop
// throws her further, and a jump from a deep enough lean lands on the mound and breaks it.
class ScStageB2 : public ScStageBase {
public:
    // Scene-configured.
    eng::SpriteRenderer* standBtn = nullptr;
    CharaGymnast3* gymnast = nullptr;
    eng::ParticleEmitter* haleParticle = nullptr;
    eng::GameObject* soil = nullptr;

    // Run-time.
    bool hasHitGymnast = false;
    bool hasLanded = false;

    // The button's tint while held.
    static constexpr float kPressedShade = 0.8f;

    void touch_StandDwon();
    void touch_StandUp();

private:
    void Prepare() override;
    void CollisionEnterPombo(eng::GameObject* other) override;
    void OnLanded();
    eng::Routine DoClear();
};
