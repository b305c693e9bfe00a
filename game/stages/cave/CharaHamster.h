#pragma once
#include <functional>

#include "engine/core/component.h"

namespace eng {
class SkeletonAnimation;
}

// Stage C7's hamster: it peeks through the floor hole, runs out, and later drives the wheel.
class CharaHamster : public eng::Component {
public:
    // Fetched when the component is created: the hamster's skeleton on the same object or below.
    eng::SkeletonAnimation* anim = nullptr;
    // Kept for whoever asked for the run; the hamster itself never calls it.
    std::function<void()> completedAction;

    void AnimationIdle(float mixDuration);
    void AnimationRunning(std::function<void()> action);

    void Awake() override;
    void Start() override;
};
