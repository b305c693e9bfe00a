/*
 * Makes the row of stage balls once, then lays it out again whenever the scroll position changes.
 * Init must come first, since it creates the balls and computes the spacing; SetPosition then
 * chooses how many are in use and where the scroll starts. From there ChangedTopScroll records the
 * wanted position in nextTargetX, and MoveBall copies it to currentTargetX and sends the balls
 * there. Only one layout runs at a time: isTweening holds back further calls, and MoveEnded picks
 * up whatever position was recorded meanwhile.
 */
#include "TopBallController.h"

#include <algorithm>
#include <cmath>

#include "TopBallBtn.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(TopBallController, [](auto& t) {
    t.Field("ballBtnObj", &TopBallController::ballBtnObj)
        .Field("ballBtnPrefab", &TopBallController::ballBtnPrefab)
        .Field("contentTr", &TopBallController::contentTr)
        .Field("scrollRect", &TopBallController::scrollRect)
        .Field("sideMargin", &TopBallController::sideMargin)
        .Field("inScreenBallNum", &TopBallController::inScreenBallNum)
        .Field("semidiameter", &TopBallController::semidiameter)
        .Field("tweenDuration", &TopBallController::tweenDuration)
        .Handler("ChangedTopScroll", &TopBallController::ChangedTopScroll)
        .State("ballBtns", &TopBallController::ballBtns)
        .State("totalBallNum", &TopBallController::totalBallNum)
        .State("inScreenW", &TopBallController::inScreenW)
        .State("ballOneSpace", &TopBallController::ballOneSpace)
        .State("isFirstMove", &TopBallController::isFirstMove)
        .State("currentTargetX", &TopBallController::currentTargetX)
        .State("nextTargetX", &TopBallController::nextTargetX)
        .State("isTweening", &TopBallController::isTweening)
        .State("soundCnt", &TopBallController::soundCnt);
});

namespace {

constexpr int kMainBallNum = Define::mainStageMaxN;
// The catalogue's size serves as the ball count: its 36 stages start at entry 1, so the spare
// entry 0 makes up for the label ball, giving 30 + 1 + 6 = 37.
constexpr int kAllBallNum = int(Define::baseStageIds.size());
// Ball i past the main stages is extra stage i + the catalogue's offset, and back.
constexpr int kExtraStageOffset = Define::extraNumberOffset;
// How far the view is pushed beyond the current stage toward the end it is near.
constexpr float kScrollPush = 0.4f;
// The wave: how much the balls bunch along x, and how square its crests are.
constexpr float kBunch = 0.27f;
constexpr float kSquareBlend = 0.23f;
constexpr float kMaxTilt = 20;

}  // namespace

void TopBallController::Init() {
    // The balls are made once for the whole run; showing the page again re-initialises them.
    if (!ballBtns.empty()) return;
    if (!ballBtnObj) {
        eng::Log::Error("TopBallController: ballBtnObj (the template ball) is not set");
        return;
    }
    eng::Transform* parent = &transform();
    for (int i = 0; i < kAllBallNum; ++i) {
        std::string error;
        eng::GameObject* ball = eng::SceneLoader::Instantiate(ballBtnPrefab, parent, gameObject().scene(), &error);
        if (!ball) {
            eng::Log::Error("TopBallController: cannot make ball ", i, ": ", error);
            return;
        }
        ball->SetName("Ball" + std::to_string(i));
        ball->SetActive(false);
        auto* rect = ball->GetComponent<eng::RectTransform>();
        // The template carries the layout (anchors, size); every ball copies it.
        if (auto* model = ballBtnObj->GetComponent<eng::RectTransform>(); rect && model) {
            rect->SetAnchors(model->anchorMin(), model->anchorMax());
            rect->SetPivot(model->pivot());
            rect->SetSizeDelta(model->sizeDelta());
        }
        // Pushed even when null, so that a ball's place in the list stays equal to its index; the
        // loops over the list check for null.
        ballBtns.push_back(rect);
    }
    inScreenW = (1 - 2 * sideMargin) * Define::screenWidth;
    // 10.5 balls across the screen have 9.5 gaps between them. With the default margin of 0.14 the
    // usable width is 0.72 of the screen, so a gap is about 0.076 of it.
    ballOneSpace = inScreenW / (inScreenBallNum - 1);
    ballBtnObj->SetActive(false);
}

void TopBallController::SetPosition() {
    // The extras and their label join the row only once every main stage is cleared.
    totalBallNum = Common::clearedStageNum >= kMainBallNum ? kAllBallNum : kMainBallNum;
    // Init may have made fewer balls than the catalogue asks for; the cap keeps the loops that
    // index ballBtns up to totalBallNum within the list.
    totalBallNum = std::min(totalBallNum, int(ballBtns.size()));
    for (int i = 0; i < int(ballBtns.size()); ++i) {
        if (!ballBtns[size_t(i)]) continue;
        ballBtns[size_t(i)]->gameObject().SetActive(i < totalBallNum);
        if (i < totalBallNum)
            if (TopBallBtn* b = BallAt(i)) b->Init(i);
    }
    // The content is as wide as the balls in use: 30 balls at 10.5 per screen make about 2.86
    // screen widths, 37 about 3.52.
    if (contentTr)
        contentTr->SetSizeDelta({Define::screenWidth / inScreenBallNum * totalBallNum, contentTr->sizeDelta().y});

    int playing = ScIndex::instance ? ScIndex::instance->playingStage : 0;
    soundCnt = 0;
    // Set before the scroll position below, so that the next scroll change places the balls at
    // once instead of sliding them in from the old layout.
    isFirstMove = true;
    // A layout cut short when the page was hidden never completed; it must not hold the next.
    isTweening = false;
    if (scrollRect) {
        scrollRect->StopMovement();
        scrollRect->SetHorizontalNormalizedPosition(StartScrollPosition(playing, Common::clearedStageNum));
    }
}

// Centres on the stage being played, or on the last cleared one when playingStage is 0. With 15 of
// 30 the result is 0.5; with 6 it is 0.2 - 0.3 * 0.4 = 0.08; with 27 it is 0.9 + 0.16, clamped to
// 1.
float TopBallController::StartScrollPosition(int playingStage, int clearedStageNum) {
    float e = float(playingStage != 0 ? playingStage : clearedStageNum);
    float f = float(kMainBallNum);
    if (clearedStageNum >= kMainBallNum) {
        f = float(kAllBallNum);
        // Extra stage numbers jump to 101, so they are brought back to ball indexes before the
        // division: 103 becomes 33 of 37.
        if (clearedStageNum != kMainBallNum && e >= kMainBallNum + 1) e -= kExtraStageOffset;
    }
    float g = e / f + (e / f - 0.5f) * kScrollPush;
    return std::clamp(g, 0.0f, 1.0f);
}

void TopBallController::ChangedTopScroll(float normalizedPosition) {
    nextTargetX = normalizedPosition;
    if (isFirstMove) {
        isFirstMove = false;
        MoveBall(0);
    } else {
        MoveBall(tweenDuration);
    }
}

void TopBallController::MoveBall(float duration) {
    // A call during a running layout is dropped, but its target stays in nextTargetX for
    // MoveEnded. The small threshold also ends the chain of MoveEnded calling MoveBall once the
    // balls have caught up; instant layouts skip it.
    if ((duration > 0 && std::fabs(currentTargetX - nextTargetX) < 0.0005f) || isTweening) return;
    isTweening = true;
    currentTargetX = nextTargetX;

    // The counter runs 0, 1, 2, 3 and round again, so every second layout makes a sound,
    // alternating between the two. The first layout after SetPosition is silent.
    if (soundCnt == 1) SoundSe::Play("top_ball1");
    if (soundCnt == 3) SoundSe::Play("top_ball2");
    soundCnt = (soundCnt + 1) % 4;

    for (int i = 0; i < totalBallNum; ++i) Place(i, duration);
    // An instant layout has nothing to wait for: it is complete now.
    if (duration <= 0) MoveEnded();
}

eng::Vec2 TopBallController::BallPosition(int i, float t) const {
    const float r = semidiameter;
    // At t = 0 ball 0 sits on the left margin; at t = 1 the last ball sits on the right one. With
    // 30 balls the row has 29 gaps against 9.5 on screen, so it slides left by 19.5 gaps in
    // between.
    float x0 = sideMargin * Define::screenWidth + t * (inScreenW - ballOneSpace * float(totalBallNum - 1)) +
               float(i) * ballOneSpace;
    // The shift in x has twice the wave's frequency: it moves balls by up to 0.27 * 260 = 70.2
    // away from the crests and toward the crossings of the middle line. In y, s * |s| keeps the
    // sign of s, so s = 0.5 gives 260 * 0.4425, about 115, while s = 1 still reaches the full 260.
    float s = std::sin(0.01f * x0);
    float x = x0 - kBunch * r * std::sin(0.02f * x0);
    float y = r * (s + (s * std::fabs(s) - s) * kSquareBlend);
    return {x, y};
}

void TopBallController::Place(int i, float duration) {
    eng::RectTransform* rect = ballBtns[size_t(i)];
    TopBallBtn* ball = BallAt(i);
    if (!rect || !ball) return;
    eng::Vec2 to = BallPosition(i, currentTargetX);
    float tilt = eng::Random::Range(-kMaxTilt, kMaxTilt);
    // Tweens from the previous layout would keep pulling the ball toward the old target, and their
    // completion would count for the new layout.
    ball->moveTween.Kill();
    ball->rotateTween.Kill();
    if (duration <= 0) {
        rect->SetAnchoredPosition(to);
        rect->transform().SetLocalRotation(tilt);
        return;
    }
    // Every ball reports its arrival, and the first to do so frees the next layout. If the target
    // has moved, that layout kills the tweens still running; if not, the later reports change
    // nothing.
    ball->moveTween = eng::TweenAnchoredPosition(rect, to, duration, eng::Ease::Linear).OnComplete([this] { MoveEnded(); });
    ball->rotateTween = eng::TweenLocalRotation(&rect->gameObject(), tilt, duration, eng::Ease::OutSine);
}

void TopBallController::MoveEnded() {
    isTweening = false;
    // The scroll may have moved on while the balls were on their way.
    MoveBall(tweenDuration);
}

void TopBallController::HideBtn(float duration, float delay) {
    for (int i = 0; i < totalBallNum; ++i) {
        eng::RectTransform* rect = ballBtns[size_t(i)];
        if (!rect) continue;
        // With a delay of 0, as PageTop passes, all balls shrink together and are gone after
        // duration.
        eng::TweenScale(&rect->gameObject(), 0, duration, eng::Ease::InBack).SetDelay(delay * eng::Random::Value());
    }
}

// Null for an index outside the list as well as for an empty slot, so callers need only the one
// check.
TopBallBtn* TopBallController::BallAt(int i) const {
    if (i < 0 || i >= int(ballBtns.size()) || !ballBtns[size_t(i)]) return nullptr;
    return ballBtns[size_t(i)]->GetComponent<TopBallBtn>();
}
