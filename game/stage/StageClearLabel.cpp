/*
 * Plays the clear title with its numbered ball, and puts both away again. Showing starts one
 * routine that runs the title, pops the ball in and then rocks it endlessly; hiding shrinks the
 * label and switches its object off. The methods all work on the same active flag and scale, so
 * showing sets both afresh whatever the last hide left behind. The stage number and digit pictures
 * come from ScIndex::instance, which must exist before the label is shown.
 */
#include "StageClearLabel.h"

#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(StageClearLabel, [](auto& t) {
    t.Field("stageClearAnim", &StageClearLabel::stageClearAnim)
        .Field("ball", &StageClearLabel::ball)
        .Field("ballNumImg0", &StageClearLabel::ballNumImg0)
        .Field("ballNumImg1", &StageClearLabel::ballNumImg1)
        .Field("ballNumImg2", &StageClearLabel::ballNumImg2)
        .Field("ballExtra", &StageClearLabel::ballExtra)
        .Field("balllExtraNumImg0", &StageClearLabel::balllExtraNumImg0)
        .Field("balllExtraNumImg1", &StageClearLabel::balllExtraNumImg1)
        .Field("balllExtraNumImg2", &StageClearLabel::balllExtraNumImg2)
        .Field("ballR", &StageClearLabel::ballR);
});

namespace {

// A digit without a picture in stageNumSps still switches the renderer on, with the sprite it
// already had.
void ShowDigit(eng::SpriteRenderer* renderer, int digit) {
    if (!renderer) return;
    renderer->gameObject().SetActive(true);
    const auto& sprites = ScIndex::instance->stageNumSps;
    if (digit >= 0 && digit < int(sprites.size())) renderer->sprite = sprites[size_t(digit)];
}

void Hide(eng::SpriteRenderer* renderer) {
    if (renderer) renderer->gameObject().SetActive(false);
}

// A label that never showed has not set its skeleton up yet; it is in its idle pose anyway.
void SetIdle(eng::SkeletonAnimation* title) {
    if (title && title->state()) title->SetAnimation(0, "idle", false);
}

}  // namespace

void StageClearLabel::ShowStageClearLabel() {
    if (ball) ball->SetActive(false);
    if (ballExtra) ballExtra->SetActive(false);
    gameObject().SetActive(true);
    // Full size has to be restored here: an animated hide leaves the scale at 30 and SetNoneState
    // leaves it at 0.
    transform().SetLocalScale({100, 100, 1});
    // Ends an earlier run first, otherwise two loops would tip the same ball.
    StopRoutine(crShowStageClearLabel);
    crShowStageClearLabel = StartRoutine(DoShowStageClearLabel());
}

eng::Routine StageClearLabel::DoShowStageClearLabel() {
    SoundSe::Play("clear");
    if (stageClearAnim) {
        stageClearAnim->SetAnimation(0, "start", false);
        stageClearAnim->AddAnimation(0, "loop", true);
    }
    co_await eng::Wait(0.2);

    // The digits are set while the ball is still off, so the previous stage's number does not
    // flash up.
    SetStageNum();
    eng::GameObject* shown = ScIndex::instance->isExtraStage() ? ballExtra : ball;
    if (!shown) co_return;
    shown->transform().SetLocalRotation(ballR.z);
    shown->transform().SetLocalScale({0.1f, 0.1f, 1});
    eng::TweenScale(shown, 1, 0.5f, eng::Ease::OutBack);
    shown->SetActive(true);
    // Longer than the 0.5 second pop, so the ball has finished growing before it first tips.
    co_await eng::Wait(0.66);

    // Tips from one side to the other until the label is hidden, which ends this routine.
    for (;;) {
        // Compares whole degrees. With ballR.z at 7, a ball at 7 goes to -7, and one at any other
        // angle goes back to 7.
        const int now = int(std::trunc(shown->transform().localRotation()));
        shown->transform().SetLocalRotation(now == int(std::trunc(ballR.z)) ? -ballR.z : ballR.z);
        co_await eng::Wait(0.66);
    }
}

void StageClearLabel::HideStageClearLabel(bool isAnim) {
    // A label that is not active in the hierarchy has nothing to animate, so it takes the
    // immediate path below.
    if (isAnim && gameObject().activeInHierarchy()) {
        StartRoutine(DoHideStageClearLabel());
        return;
    }
    SetIdle(stageClearAnim);
    gameObject().SetActive(false);
}

eng::Routine StageClearLabel::DoHideStageClearLabel() {
    eng::TweenScale(&gameObject(), {30, 30, 1}, 0.1f, eng::Ease::InQuad);
    // Matches the length of the shrink, so the object goes off as the tween ends.
    co_await eng::Wait(0.1);
    SetIdle(stageClearAnim);
    gameObject().SetActive(false);
}

void StageClearLabel::SetNoneState() {
    if (!stageClearAnim || !stageClearAnim->state()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Zero scale keeps the label unseen while its object has to be active.
    transform().SetLocalScale({0, 0, 0});
    StartRoutine(DoSetNoneState());
}

eng::Routine StageClearLabel::DoSetNoneState() {
    SetIdle(stageClearAnim);
    // Two frames pass with the object active, so the skeleton can take up the idle pose before it
    // is switched off.
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    gameObject().SetActive(false);
}

void StageClearLabel::SetStageNum() {
    const bool extra = ScIndex::instance->isExtraStage();
    eng::SpriteRenderer* single = extra ? balllExtraNumImg0 : ballNumImg0;
    eng::SpriteRenderer* tens = extra ? balllExtraNumImg1 : ballNumImg1;
    eng::SpriteRenderer* units = extra ? balllExtraNumImg2 : ballNumImg2;
    const int playing = ScIndex::instance->playingStage;
    // Extra stages show their number within the extras on their own ball.
    const int n = extra ? playing - Define::extraStageBase : playing;
    // Stage 7 uses the single renderer alone; stage 23 hides it and shows 2 and 3. The split suits
    // numbers up to 99, since n / 10 must itself be one digit.
    if (n < 10) {
        ShowDigit(single, n);
        Hide(tens);
        Hide(units);
    } else {
        Hide(single);
        ShowDigit(tens, n / 10);
        ShowDigit(units, n % 10);
    }
}
