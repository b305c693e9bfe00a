#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

// One of the A, B, C brothers hanging from balloons: shows his hair and letter, winces when the
// watermelon or the hero strikes him, and tells the stage script what he bumped into.
class CharaAbcBros4 : public eng::Component {
public:
    // Scene-configured: which brother (0 A, 1 B, 2 C), his sprites and where they are drawn.
    int charaN = 0;
    std::vector<eng::SpriteRef> hearSps;  // hair per brother
    std::vector<eng::SpriteRef> markSps;  // letter mark per brother
    std::vector<eng::SpriteRef> faceSps;  // 0 normal, 1 hit
    eng::SpriteRenderer* hearImg = nullptr;
    eng::SpriteRenderer* markImg = nullptr;
    eng::SpriteRenderer* faceImg = nullptr;

    std::function<void(eng::GameObject*)> collisionEnterAction;
    bool hasHitWatermelon = false;
    bool hasHitPombo = false;
    std::string prevCollisionEnteredName;

    static constexpr int kFaceFlips = 4;
    static constexpr float kFaceFlipSeconds = 0.3f;

    void AnimateHit();
    eng::Routine DoAnimateHit();

    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void ShowFace(size_t index);
    eng::RoutineHandle crAnimateHit;
};
