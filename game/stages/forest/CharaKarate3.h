#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace eng {
class SkeletonAnimation;
}

// The karate man of stage B6: a touch sends him up in a jumping uppercut that strikes the
// block over his head at the top of the jump. One jump at a time.
class CharaKarate3 : public eng::Component {
public:
    eng::SkeletonAnimation* anim = nullptr;
    // Called at the top of the jump, when the fist meets the block.
    std::function<void()> blockHitAction;
    // His own local y when the stage began: where every jump starts and lands.
    float startPosY = 0;
    bool isJumpping = false;

    // The jump: up in kRise, the hit just before the top, down in kRise.
    static constexpr float kRise = 0.2f;
    static constexpr float kJumpHeight = 100;

    void Awake() override;
    void Start() override;

    // Jumps and punches, unless a jump is already under way.
    void AnimateJump(std::function<void()> hitAction);
    void AnimateIdle();

private:
    eng::Routine DoJump();
    eng::Tween m_jumpTween;
    bool m_started = false;
};
