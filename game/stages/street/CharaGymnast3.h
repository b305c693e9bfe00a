#pragma once
#include <functional>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/motion/sequence.h"
#include "engine/motion/tween.h"
#include "game/stage/AnimationListeners.h"

enum class GymnastType { Rise = 0, Stand = 1 };

// The gymnast of the climbing and the standing-jump stages. Rise: the stage moves him and asks
// for the hop onto the stalk, each pull up it and the startle at the top. Stand: she stands on
// a springy stand and her lean is a damped spring the player pumps by pressing (the stage sets
// destinationAngle) and releasing (JumpStand); a release from a deep enough lean back is the
// big jump, whose landing is reported once.
class CharaGymnast3 : public eng::Component {
public:
    // Scene-configured.
    GymnastType gymnastType = GymnastType::Rise;

    // Run-time.
    eng::SkeletonAnimation* anim = nullptr;
    std::function<void()> completedAction;
    std::function<void()> landedAction;
    float prev_eventTime = -1e9f;
    eng::TrackEntry* standReadyTrack = nullptr;
    eng::TrackEntry* standJumpTrack = nullptr;
    float startY = 0;
    // The lean in degrees (positive: back), the spring's target and the lean's speed.
    float angle = 0;
    float destinationAngle = 0;
    float velocity = 0;
    eng::Sequence jumpPosTween;
    eng::Sequence jumpTween;
    float maxAngle = 12.5f;
    bool isAngleTweening = false;
    bool hasCleared = false;

    // Degrees of lean per second of "stand_ready"; its upright pose is at 1 s.
    static constexpr float pressPoint = 0.08f;
    // Events closer together than this are one: a mix can replay the key just played.
    static constexpr float kEventGap = 0.05f;
    // A release beyond this share of maxAngle is the big jump.
    static constexpr float kBigJumpShare = 0.7f;

    void AnimationIdle();
    void AnimationJump(std::function<void()> completedAction);
    void AnimationRise(std::function<void()> completedAction = {});
    void AnimationSurprise(int trackIndex);
    void InitStand(std::function<void()> landedAction);
    void SetRotate(float value) { destinationAngle = value; }
    void JumpStand();
    void SeekStandJump2();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const eng::Event& e);
    void OnComplete(eng::TrackEntry& entry);
    void PlaySe(const char* key, float volume) const;
    eng::AnimationState* State() const;

    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
    bool m_landed = false;
    float m_prevVelocity = 0;
};
