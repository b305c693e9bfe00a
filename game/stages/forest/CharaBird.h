#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace eng {
class GameObject;
}

// A bird drawn as sprites with a wing of its own. Stages move the bird with their own tweens
// and flap its wing while it flies.
class CharaBird : public eng::Component {
public:
    // Scene-configured: the wing, turned about its own pivot.
    eng::GameObject* wing = nullptr;

    // Run-time.
    eng::RoutineHandle crFlutter;
    eng::Tween wingTween;

    static constexpr float kWingUp = 50;
    static constexpr float kWingDown = -44;
    static constexpr float kBeat = 0.07f;

    void Start() override;
    // Flaps until StopFlutter; a second call restarts the flap rather than adding another.
    void Flutter();
    // Stops the flap and hides the wing (on a bird that never flew it only hides the wing).
    void StopFlutter();

private:
    eng::Routine DoFlutter();
};
