/*
 * Plays a pecking bird's skeleton animations and turns the "hit" event into the stage's callback,
 * a click sound and a short burst image. Awake finds the skeleton, Start subscribes to its events
 * and OnDestroy lets go of them. AnimationPeck stores the callback before it starts the peck, and
 * OnAnimationEvent calls it when the event arrives.
 */
#include "CharaBird2.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(CharaBird2, [](auto& t) {
    t.Field("bakuhatsu", &CharaBird2::bakuhatsu)
        .State("currentAnimName", &CharaBird2::currentAnimName)
        .State("playingAnimName", [](CharaBird2& b) { return b.PlayingAnimName(); })
        .State("anim", &CharaBird2::anim)
        .State("hitAction", &CharaBird2::hitAction)
        .State("prev_eventTime", &CharaBird2::prev_eventTime)
        .State("crBakuhatsu", &CharaBird2::crBakuhatsu)
        .Handler("AnimationIdle", &CharaBird2::AnimationIdle)
        .Handler("AnimationRepeatedly", &CharaBird2::AnimationRepeatedly);
});

void CharaBird2::Awake() {
    if (bakuhatsu) bakuhatsu->SetActive(false);
    anim = GetComponent<eng::SkeletonAnimation>();
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaBird2 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

eng::AnimationState* CharaBird2::State() const {
    // The handle is tested before the raw pointer is used, so a skeleton that is gone or was never
    // found gives null.
    return m_anim && anim ? anim->state() : nullptr;
}

void CharaBird2::Start() {
    eng::AnimationState* state = State();
    if (!state) return;
    m_listeners.state = state;
    m_listeners.event = state->onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) { OnAnimationEvent(e); });
}

void CharaBird2::OnDestroy() {
    m_listeners.Release(State());
}

void CharaBird2::AnimationIdle() {
    currentAnimName = "idle";
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaBird2::AnimationPeck(std::function<void()> action) {
    hitAction = std::move(action);
    if (!anim) return;
    anim->SetAnimation(0, "peck", false);
    // Back to rest when the peck is over; a peck or a frenzy before then replaces both.
    anim->AddAnimation(0, "idle", false, 0);
    // Names the rest the bird settles into, not the peck; PlayingAnimName reads the track itself.
    currentAnimName = "idle";
}

void CharaBird2::AnimationRepeatedly() {
    currentAnimName = "repeatedly";
    if (anim) anim->SetAnimation(0, "repeatedly", true);
}

const std::string& CharaBird2::PlayingAnimName() const {
    static const std::string none;
    return anim ? anim->CurrentAnimationName(0) : none;
}

void CharaBird2::OnAnimationEvent(const eng::Event& e) {
    const float now = eng::Time::time();
    // The gap counts from the last accepted event of whatever name. After one at 1.00 s, an event
    // at 1.03 is dropped without moving the mark, and one at 1.06 is taken.
    if (now - prev_eventTime < kEventGap) return;
    prev_eventTime = now;
    if (e.stringValue != "hit") return;
    SoundSe::Play("click", 1);
    if (hitAction) hitAction();
    // A burst still showing is restarted, or its pending hide would cut the new flash short.
    StopRoutine(crBakuhatsu);
    crBakuhatsu = StartRoutine(DoBakuhatsu());
}

eng::Routine CharaBird2::DoBakuhatsu() {
    // Without a burst image the hit still counts; there is just nothing to flash.
    if (!bakuhatsu) co_return;
    bakuhatsu->SetActive(true);
    co_await eng::Wait(kBurst);
    bakuhatsu->SetActive(false);
}
