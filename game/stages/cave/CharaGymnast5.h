#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/tween.h"

namespace eng {
class Collider2D;
class GameObject;
class IkConstraint;
class SkeletonAnimation;
}  // namespace eng
class TriggerSender;

// The gymnast of stage C4, standing in the gap with a neck that stretches. Her head is an IK
// chain of two neck bones reaching for `headCtrl`: a towel carried over the head catches it,
// and from then on the head follows the towel; let go, it springs back; brought to the
// octopus, it sticks there for good.
class CharaGymnast5 : public eng::Component {
public:
    // Scene-configured.
    eng::GameObject* headCtrl = nullptr;
    TriggerSender* eyeTrigger = nullptr;
    eng::GameObject* octpusHeadPos = nullptr;
    bool isFrontBend = true;

    // Run-time.
    bool isHeadDragging = false;
    bool istweening = false;
    bool hasSnapOctpus = false;
    eng::Vec3 headCtrlStartPos;
    eng::SkeletonAnimation* anim = nullptr;
    eng::IkConstraint* ik = nullptr;
    std::function<void()> catchedHeadAction;
    std::function<void()> hitPomboAction;
    std::function<void()> clearedAction;

    void Init();
    // s: the carried towel's screen point; w: the world point under it.
    void GymnastUpdate(eng::Vec2 s, eng::Vec2 w);
    void JudgeHeadDrag(eng::Vec2 s);
    void CatchHead();
    void ReleaseHead();
    void SnapOctpus();
    void SetBendDirection();
    void AnimationIdle();
    void AnimationHit();
    void TriggerEnterHead(eng::Collider2D& cldr);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void SetHeadTrigger(bool enabled);
    void MoveHeadCtrl(eng::Vec3 to, float duration);
    eng::Tween m_headTween;
};
