/*
 * Plays the gymnast's animations on request and reports when a drink is over. Body poses use track
 * 0, startles track 1 and stings track 2, so a sting does not replace the pose beneath it. Awake
 * finds the skeleton, Start subscribes to its events for the sip sound, and OnDestroy releases the
 * listeners. Without a skeleton the requests do nothing.
 */
#include "CharaGymnast2.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(CharaGymnast2, [](auto& t) {
    t.Handler("AnimationIdle", &CharaGymnast2::AnimationIdle)
        .Handler("AnimationDrinkRevers", &CharaGymnast2::AnimationDrinkRevers)
        .Handler("AnimationHit", &CharaGymnast2::AnimationHit)
        .Handler("AnimationHitLimited", &CharaGymnast2::AnimationHitLimited)
        .Handler("AnimationSting", &CharaGymnast2::AnimationSting)
        .Handler("ChangeSkin", &CharaGymnast2::ChangeSkin)
        .State("anim", &CharaGymnast2::anim)
        .State("completedAction", &CharaGymnast2::completedAction)
        .State("prev_eventTime", &CharaGymnast2::prev_eventTime);
});

void CharaGymnast2::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaGymnast2 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

// The handle is tested before the raw pointer is followed; callers get null and skip their work if
// either is empty.
eng::AnimationState* CharaGymnast2::State() const {
    return m_anim && anim ? anim->state() : nullptr;
}

void CharaGymnast2::Start() {
    eng::AnimationState* state = State();
    if (!state) return;
    m_listeners.state = state;
    m_listeners.event = state->onEvent.Add([this](eng::TrackEntry& entry, const eng::Event& e) { OnAnimationEvent(entry, e); });
}

// The listeners capture this, so they must not outlive the component.
void CharaGymnast2::OnDestroy() {
    m_listeners.Release(State());
}

void CharaGymnast2::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaGymnast2::AnimationDrink(std::function<void()> action) {
    if (!anim) return;
    // A new request replaces an action still pending, which is then never called.
    completedAction = std::move(action);
    anim->SetAnimation(0, "drink", false);
    // One subscription however often she is asked to drink, so the action runs once per drink.
    eng::AnimationState* state = State();
    if (state && !m_listeners.complete)
        m_listeners.complete = state->onComplete.Add([this](eng::TrackEntry& entry) { CompleteHandler(entry); });
}

void CharaGymnast2::AnimationDrinkRevers() {
    if (anim) anim->SetAnimation(0, "drink_revers", false);
}

// Loops until something else plays on track 1, such as AnimationHitLimited.
void CharaGymnast2::AnimationHit() {
    if (anim) anim->SetAnimation(1, "hit", true);
}

void CharaGymnast2::AnimationHitLimited() {
    if (anim) anim->SetAnimation(1, "hit_limited", false);
}

void CharaGymnast2::AnimationSting(int n) {
    if (!anim) return;
    eng::TrackEntry* entry = anim->SetAnimation(2, n == 1 ? "sting1" : "sting2", false);
    // The second sting snaps: the jump must start on the frame the bee lands.
    if (entry && n != 1) entry->mixDuration = 0;
}

void CharaGymnast2::ChangeSkin(const std::string& skinName) {
    if (!anim) return;
    anim->SetSkin(skinName);
    // Slots keep the old skin's attachments until they are reset, so this must follow SetSkin.
    anim->SetSlotsToSetupPose();
}

void CharaGymnast2::OnAnimationEvent(eng::TrackEntry&, const eng::Event& e) {
    const float now = eng::Time::time();
    // The gap counts from the last accepted event, whatever its string. With events at 1.00, 1.03
    // and 1.06 s the second is dropped and the third, 0.06 s after the first, is heard.
    if (now - prev_eventTime < kEventGap) return;
    prev_eventTime = now;
    if (e.stringValue != "sip") return;
    SoundSe::Play("supo", 1);
}

void CharaGymnast2::CompleteHandler(eng::TrackEntry& trackEntry) {
    // Completions of other animations arrive here too, and only "drink" may end the subscription.
    if (trackEntry.animationName() != "drink") return;
    if (eng::AnimationState* state = State(); state && m_listeners.complete) state->onComplete.Remove(m_listeners.complete);
    // Zero marks "not subscribed", which lets the next AnimationDrink add its listener again.
    m_listeners.complete = 0;
    if (completedAction) completedAction();
}
