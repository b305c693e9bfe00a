#include "CharaKarate3.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

ENG_REGISTER(CharaKarate3, [](auto& t) {
    t.Field("startPosY", &CharaKarate3::startPosY)
        .Field("isJumpping", &CharaKarate3::isJumpping)
        .Handler("AnimateIdle", &CharaKarate3::AnimateIdle);
});

void CharaKarate3::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (!anim) eng::Log::Error("CharaKarate3 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

void CharaKarate3::Start() {
    if (m_started) return;
    m_started = true;
    startPosY = transform().localPosition().y;
    // He blinks now and then whatever his body does: the eyes have a track of their own.
    if (anim) anim->SetAnimation(1, "blink", true);
}

void CharaKarate3::AnimateJump(std::function<void()> hitAction) {
    if (isJumpping) return;
    // A touch in the stage's first frame may come before Start: the ground is where he stands.
    Start();
    blockHitAction = std::move(hitAction);
    StartRoutine(DoJump());
}

void CharaKarate3::AnimateIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

eng::Routine CharaKarate3::DoJump() {
    isJumpping = true;
    if (anim) anim->SetAnimation(0, "upPunch", false);
    m_jumpTween.Kill();
    m_jumpTween = eng::TweenLocalPositionY(&gameObject(), startPosY + kJumpHeight, kRise, eng::Ease::OutQuad);
    co_await eng::Wait(0.8f * kRise);
    if (blockHitAction) blockHitAction();
    co_await eng::Wait(0.2f * kRise);
    m_jumpTween.Kill();
    m_jumpTween = eng::TweenLocalPositionY(&gameObject(), startPosY, kRise, eng::Ease::InQuad);
    co_await eng::Wait(kRise);
    AnimateIdle();
    isJumpping = false;
}
