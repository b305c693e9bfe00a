#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class GameObject;
}
#include "game/motion/TweenAssistance.h"

// A wooden box that a hammer smashes: the stage takes the dropped hammer and calls
// AnimateBreak. The hammer swings down (its tween's end is the blow), the box bursts into
// fragments flung at random and goes, telling the stage at the hit and at the end. Shared by
// every stage with such a box.
class WoodenBox : public eng::Component {
public:
    // Scene-configured.
    TweenAssistance* hammer = nullptr;
    // The group of fragments, hidden until the break; may hold none.
    eng::GameObject* fragment = nullptr;
    std::vector<eng::GameObject*> fragments;

    // Run-time.
    std::function<void()> completedAction;
    // Set by the stage when it wants the moment of the blow; may be empty.
    std::function<void()> hitAction;
    bool isBreaking = false;

    // The blow, and how the pieces fly (world units and degrees).
    static constexpr float kSwing = 0.5f;
    static constexpr float kFly = 0.5f;
    static constexpr float kShrink = 0.25f;
    static constexpr float kSpread = 3;
    static constexpr float kTurn = 179;
    static constexpr float kGroupDrop = 1.2f;

    void Start() override;
    // Runs the break once; a second call while it runs is ignored.
    void AnimateBreak(std::function<void()> completedAction);

private:
    eng::Routine DoBreak();
    bool m_started = false;
};
