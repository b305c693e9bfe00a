#pragma once
#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "game/stage/AnimationListeners.h"

// The gymnast who blocks the way in the drink stages: stage scripts ask for a pose, she plays
// it on her skeleton, sips audibly, and says when the drink is done.
class CharaGymnast2 : public eng::Component {
public:
    // The skeleton on this object, taken when the component is created.
    eng::SkeletonAnimation* anim = nullptr;
    // Called once when "drink" completes; may be empty.
    std::function<void()> completedAction;
    // Game time of the last animation event that was heard.
    float prev_eventTime = -1e9f;

    // Events closer together than this are one event: a mix can replay the key just played.
    static constexpr float kEventGap = 0.05f;

    void AnimationIdle();
    void AnimationDrink(std::function<void()> completedAction = {});
    void AnimationDrinkRevers();
    // Track 1, so the startle plays over whatever the body is doing.
    void AnimationHit();
    void AnimationHitLimited();
    // Track 2: 1 is the first sting, anything else the second.
    void AnimationSting(int n);
    void ChangeSkin(const std::string& skinName);

    void OnAnimationEvent(eng::TrackEntry& trackEntry, const eng::Event& e);
    void CompleteHandler(eng::TrackEntry& trackEntry);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::AnimationState* State() const;
    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
};
