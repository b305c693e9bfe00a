/*
 * Drives one gymnast in either of two modes, with gymnastType deciding whether the spring in
 * Update runs. For the stand, InitStand must come first, as it starts the two tracks that Update
 * and JumpStand work on. SetRotate moves the spring's target, Update swings the lean towards it
 * and poses track 0, and JumpStand turns the lean at release into a small hop or the big jump.
 * While a hop tweens the lean, isAngleTweening keeps the spring off it. The big jump's landing
 * comes back as an animation event, which runs landedAction.
 */
#include "CharaGymnast3.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/object.h"
#include "game/shell/SoundSe.h"

namespace {

// The constant is there for its initialiser, which registers the enum's names during static
// initialisation.
const bool kGymnastTypeRegistered = [] {
    eng::RegisterEnum<GymnastType>({{"Rise", 0}, {"Stand", 1}});
    return true;
}();

}  // namespace

ENG_REGISTER(CharaGymnast3, [](auto& t) {
    t.Field("gymnastType", &CharaGymnast3::gymnastType)
        .State("completedAction", &CharaGymnast3::completedAction)
        .State("landedAction", &CharaGymnast3::landedAction)
        .State("startY", &CharaGymnast3::startY)
        .State("angle", &CharaGymnast3::angle)
        .State("destinationAngle", &CharaGymnast3::destinationAngle)
        .State("velocity", &CharaGymnast3::velocity)
        .State("maxAngle", &CharaGymnast3::maxAngle)
        .State("isAngleTweening", &CharaGymnast3::isAngleTweening)
        .State("hasCleared", &CharaGymnast3::hasCleared)
        .State("prev_eventTime", &CharaGymnast3::prev_eventTime)
        .Handler("AnimationIdle", &CharaGymnast3::AnimationIdle)
        .Handler("AnimationSurprise", &CharaGymnast3::AnimationSurprise)
        .Handler("SetRotate", &CharaGymnast3::SetRotate)
        .Handler("JumpStand", &CharaGymnast3::JumpStand);
});

void CharaGymnast3::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaGymnast3 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

// Null without a usable animation, so callers test the result before they touch the state.
eng::AnimationState* CharaGymnast3::State() const { return m_anim && anim ? anim->state() : nullptr; }

void CharaGymnast3::Start() {
    maxAngle = 12.5f;
    // The resting height: every hop is measured from it and comes back to it.
    startY = transform().localPosition().y;
    eng::AnimationState* state = State();
    if (!state) return;
    m_listeners.state = state;
    m_listeners.event = state->onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) { OnAnimationEvent(e); });
}

// The tweens and listeners hold lambdas that capture this, so both must go before the component
// does.
void CharaGymnast3::OnDestroy() {
    jumpPosTween.Kill();
    jumpTween.Kill();
    m_listeners.Release(State());
}

void CharaGymnast3::PlaySe(const char* key, float volume) const { SoundSe::Play(key, volume); }

void CharaGymnast3::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaGymnast3::AnimationJump(std::function<void()> action) {
    if (!anim) return;
    completedAction = std::move(action);
    PlaySe("jump", 1);
    anim->SetAnimation(0, "jump", false);
    eng::AnimationState* state = State();
    // A second jump before the first completes replaces the action but keeps the one listener, so
    // an end is not reported twice.
    if (state && !m_listeners.complete)
        m_listeners.complete = state->onComplete.Add([this](eng::TrackEntry& entry) { OnComplete(entry); });
}

// The hop's own end, not any other track's: a startle looping on track 1 completes too.
void CharaGymnast3::OnComplete(eng::TrackEntry& entry) {
    if (entry.animationName() != "jump") return;
    if (eng::AnimationState* state = State(); state && m_listeners.complete) state->onComplete.Remove(m_listeners.complete);
    // Cleared before the action runs, so an action that starts another jump can register its
    // listener again.
    m_listeners.complete = 0;
    if (auto action = std::move(completedAction)) action();
}

void CharaGymnast3::AnimationRise(std::function<void()>) {
    if (!anim) return;
    PlaySe("brush", 1);
    anim->SetAnimation(0, "rise", false);
}

void CharaGymnast3::AnimationSurprise(int trackIndex) {
    if (anim) anim->SetAnimation(trackIndex, "surprise", true);
}

void CharaGymnast3::InitStand(std::function<void()> action) {
    if (!anim) return;
    landedAction = std::move(action);
    standReadyTrack = anim->SetAnimation(0, "stand_ready", false);
    // The game sets its time from the lean every frame: it must not run on by itself.
    if (standReadyTrack) {
        standReadyTrack->timeScale = 0;
        standReadyTrack->mixDuration = 0;
    }
    standJumpTrack = anim->SetAnimation(1, "stand_jump1", false);
    if (standJumpTrack) {
        // The jump pose stays invisible until JumpStand fades it in over the lean.
        standJumpTrack->alpha = 0;
        standJumpTrack->mixDuration = 0;
    }
}

void CharaGymnast3::Update() {
    if (gymnastType != GymnastType::Stand || hasCleared) return;
    const float dt = eng::Time::deltaTime();
    if (!isAngleTweening) {
        // Each second keeps 80% of the speed, while the pull grows with the distance to the
        // target. Speed is updated before the angle, which uses the new value.
        velocity = velocity * std::pow(0.8f, dt) + (destinationAngle - angle) * 28 * dt;
        angle += velocity * dt;
        // The top of a swing back while she is held back: the moment a player lets go.
        if (m_prevVelocity > 0 && velocity <= 0 && angle > 0 && destinationAngle > 0)
            eng::Events::Emit("gymnast3 lean-back ", angle);
        m_prevVelocity = velocity;
    }
    // Upright is 1 s. A lean of 12.5 gives 12.5 * 0.08 + 1 = 2 s and -12.5 gives 0 s, the two ends
    // of the clamp.
    if (standReadyTrack) standReadyTrack->trackTime = std::clamp(angle * pressPoint + 1, 0.0f, 2.0f);
}

void CharaGymnast3::JumpStand() {
    if (hasCleared || !anim) return;
    // An upright or forward lean still counts as 0.1, so each release gives at least a small hop.
    // At angle 5, p is 0.4, w is 0.8 and lean is -10.
    const float p = std::clamp(angle / maxAngle, 0.1f, 1.0f);
    const float w = std::clamp(2 * p, 0.1f, 1.0f);
    const float lean = std::clamp(-2 * angle, -maxAngle, -1.2f);
    isAngleTweening = true;
    m_prevVelocity = 0;
    // Let go, she is pulled upright again; set now rather than when the hop ends, so a press
    // made during the hop is not lost.
    destinationAngle = 0;
    // The old tween drives standJumpTrack, so it must stop before SeekStandJump2 replaces that
    // track.
    jumpTween.Kill();
    PlaySe("jump", std::clamp(2 * p, 0.3f, 1.0f));
    // With maxAngle 12.5 this means a lean above 8.75.
    if (p > kBigJumpShare) {
        hasCleared = true;
        eng::Events::Emit("gymnast3 big-jump ", angle);
        SeekStandJump2();
        return;
    }
    jumpPosTween.Kill();
    // For p = 0.4, d is 0.31 s and the hop rises 120 * 0.31 = 37.2 units.
    const float d = 0.4f * p + 0.15f, h = d / 2;
    eng::GameObject* self = &gameObject();
    jumpPosTween = eng::Sequence();
    jumpPosTween.Append(eng::TweenLocalPositionY(self, startY + 120 * d, h, eng::Ease::OutQuad))
        .Append(eng::TweenLocalPositionY(self, startY, h, eng::Ease::InQuad))
        .SetLink(self);
    jumpTween = eng::Sequence();
    // With d = 0.31, the lean and the fade-in both end at 0.31 s, where the spring takes over
    // again. The fade-out runs from 0.61 s to 0.92 s.
    jumpTween.Append(eng::TweenFloat([this] { return angle; }, [this](float v) { angle = v; }, lean, d, eng::Ease::OutQuad))
        .Join(eng::TweenTrackAlpha(standJumpTrack, w, d, eng::Ease::OutQuad).OnComplete([this] { isAngleTweening = false; }))
        .Insert(d + 0.3f, eng::TweenTrackAlpha(standJumpTrack, 0, d, eng::Ease::Linear))
        .SetLink(self);
}

void CharaGymnast3::SeekStandJump2() {
    if (!anim) return;
    standJumpTrack = anim->SetAnimation(1, "stand_jump2", false);
    if (!standJumpTrack) return;
    standJumpTrack->mixDuration = 0;
    standJumpTrack->alpha = 0;
    jumpTween = eng::Sequence();
    jumpTween.Append(eng::TweenTrackAlpha(standJumpTrack, 1, 0.1f, eng::Ease::OutQuad)).SetLink(&gameObject());
}

void CharaGymnast3::OnAnimationEvent(const eng::Event& e) {
    const float now = eng::Time::time();
    if (now - prev_eventTime < kEventGap) return;
    // Stored before the name is checked, so any event that gets through opens a new gap, not only
    // a landing.
    prev_eventTime = now;
    if (e.stringValue != "landing") return;
    AnimationSurprise(2);
    // Once: the stand has one big jump.
    if (m_landed) return;
    m_landed = true;
    if (landedAction) landedAction();
}
