#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/stage/AnimationListeners.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
class AnimationState;
class TrackEntry;
struct Event;
}  // namespace eng

// The bird that pecks the question-mark button of the point-counter stages. A stage asks for a
// peck and hears, through hitAction, the moment the beak strikes; a burst flashes there.
class CharaBird2 : public eng::Component {
public:
    // Scene-configured; may be absent.
    eng::GameObject* bakuhatsu = nullptr;

    // Run-time.
    // The last idle or repeated animation started.
    std::string currentAnimName;
    eng::SkeletonAnimation* anim = nullptr;
    std::function<void()> hitAction;
    float prev_eventTime = -1e9f;
    eng::RoutineHandle crBakuhatsu;

    // Events closer together than this are one hit.
    static constexpr float kEventGap = 0.05f;
    static constexpr float kBurst = 0.2f;

    void AnimationIdle();
    // One peck; it settles back into "idle" when it is over, so the bird never stands frozen
    // on the peck's last frame.
    void AnimationPeck(std::function<void()> hitAction);
    void AnimationRepeatedly();
    // What track 0 shows now ("peck" while a peck plays).
    const std::string& PlayingAnimName() const;

    void OnAnimationEvent(const eng::Event& e);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::AnimationState* State() const;
    eng::Routine DoBakuhatsu();
    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
};
