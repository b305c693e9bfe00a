#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {
class Collider2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng
class TriggerSender;

// A cheering fan of stage C8. Held, he cheers: with bare hands one small push, 0.1 s in, for
// a balloon inside his reach; with a penlight he waves it and pushes hard each time the
// balloon is inside his reach and his last drive has ended, then drives it to the right for
// a moment.
class CharaAbcBros5 : public eng::Component {
public:
    // Scene-configured.
    // 0, 1 or 2: his look, and the penlight skin he gets.
    int brosType = 0;
    // His reach; its object's place is where his pushes come from.
    TriggerSender* hitArea = nullptr;
    eng::GameObject* balloon = nullptr;

    // Run-time.
    eng::SkeletonAnimation* anim = nullptr;
    eng::Rigidbody2D* balloonRigid = nullptr;
    bool isStayingHitArea = false;
    bool isHavePen = false;
    eng::RoutineHandle crAnimationCheer;
    int forwardCount = 0;
    bool isForward = false;

    static constexpr float kMix = 0.1f;
    static constexpr float kCheerPushDelay = 0.1f;
    static constexpr float kCheerForce = 30;
    static constexpr float kLightForce = 200;
    // The drive after a hard push: this force while the balloon is slower than kForwardSpeed
    // to the right, for kForwardSteps physics steps.
    static constexpr float kForwardForce = 2;
    static constexpr float kForwardSpeed = 1;
    static constexpr int kForwardSteps = 31;

    void AnimationIdle();
    void AnimationCheer();
    void HavePen();
    void TriggerEnterHitArea(eng::Collider2D& cldr);
    void TriggerExitHitArea(eng::Collider2D& cldr);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool IsBalloon(eng::Collider2D& cldr) const;
    void Push(float force);
    eng::Routine DoCheer();
    eng::Routine DoLight();

    eng::Handle<eng::Component> m_anim;
};
