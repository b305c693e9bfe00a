/*
 * Scrolls the layered background and moves it through the course of a stage: bringing in,
 * clearing, leaving for the next, retrying and the ending. SetPartProperty points the working
 * pointers at the current chapter's parts and the animations act through those, so it has to run
 * before a stage is brought in. While isBgMoving is set, Update turns masterSpeedScale into
 * texture offsets. The routines set that flag, tween the speed and wait by time rather than for a
 * tween's completion.
 */
#include "game/stage/BackGroundController.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/rect_transform.h"
#include "game/items/MenuBtn.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/stage/FadeOverlay.h"
#include "game/stage/ScEnding.h"
#include "game/stage/ScStage.h"
#include "game/stage/ScrollTexture.h"
#include "game/stage/StageClearLabel.h"

ENG_REGISTER(BackGroundController, [](auto& t) {
    t.Field("s10_backBox", &BackGroundController::s10_backBox)
        .Field("s10_back1", &BackGroundController::s10_back1)
        .Field("s10_back2", &BackGroundController::s10_back2)
        .Field("s10_ground", &BackGroundController::s10_ground)
        .Field("s10_itemBase", &BackGroundController::s10_itemBase)
        .Field("s20_backBox", &BackGroundController::s20_backBox)
        .Field("s20_back1", &BackGroundController::s20_back1)
        .Field("s20_back2", &BackGroundController::s20_back2)
        .Field("s20_ground", &BackGroundController::s20_ground)
        .Field("s20_itemBase", &BackGroundController::s20_itemBase)
        .Field("s30_backBox", &BackGroundController::s30_backBox)
        .Field("s30_ground", &BackGroundController::s30_ground)
        .Field("s30_itemBase", &BackGroundController::s30_itemBase)
        .Field("itemBox", &BackGroundController::itemBox)
        .Field("itemBaseBox", &BackGroundController::itemBaseBox)
        .Field("fade", &BackGroundController::fade)
        .Field("stageClearLabel", &BackGroundController::stageClearLabel);
});

namespace {

using eng::Ease;

// How far a stage slides in (from the right) and out (to the left), and how far the next
// stage lies: one screen.
constexpr float kStageFirstX = Define::stageFirstX;
constexpr float kScreenWidth = Define::screenWidth;

// Where everything drops after the clear label has flown by.
constexpr float kDropBackBoxY = -1030;
constexpr float kDropLabelY = 580;
constexpr float kDropLabelYLast = 1140;
constexpr float kDropGroundCave = 40;
constexpr float kDropGroundLast = 150;
// The last main stage leaves on a raised, taller ground: the ending's road.
constexpr float kLastGroundRaise = 24;
// Replaces the ground's y scale outright; it is not a factor on the start scale.
constexpr float kLastGroundHeight = 252;

ScIndex* Index() { return ScIndex::instance; }

// Null without a hub as well as without a registered stage, so callers have one pointer to test.
ScStage* Stage() { return ScIndex::instance ? ScIndex::instance->scStage : nullptr; }

// While the ending plays, its scene stands where a stage would.
ScEnding* Ending() {
    ScIndex* index = ScIndex::instance;
    return index && index->currentPage == PageType::Ending ? index->scEnding : nullptr;
}

void SetLocalY(eng::GameObject* o, float y) {
    if (!o) return;
    eng::Vec3 p = o->transform().localPosition();
    o->transform().SetLocalPosition({p.x, y, p.z});
}

}  // namespace

void BackGroundController::Awake() {
    for (ScrollTextureRenderer* r : {s10_back1, s10_back2, s10_ground, s20_back1, s20_back2, s20_ground, s30_ground})
        if (r) r->SetTextureOffsetX(0);
    for (ScrollTextureImage* i : {s10_itemBase, s20_itemBase, s30_itemBase})
        if (i) i->SetTextureOffsetX(0);
    if (stageClearLabel) stageClearLabel->gameObject().SetActive(false);
}

void BackGroundController::Update() {
    if (!isBgMoving) return;
    float x = masterSpeedScale * offsetSpeed;
    // The offsets grow even for a missing layer and while the ground's picture is held still
    // below. When isStageTween ends, the ground takes up the accumulated offset and is in step
    // with the item base again.
    ground_xOffset += x;
    back1_xOffset += back1MoveScale * x;
    back2_xOffset += back2MoveScale * x;
    if (back1) back1->SetTextureOffsetX(back1_xOffset);
    if (back2) back2->SetTextureOffsetX(back2_xOffset);
    // While the ground travels as an object its picture must travel with it, not slide on it.
    if (ground && !isStageTween) ground->SetTextureOffsetX(ground_xOffset);
    if (itemBase) itemBase->SetTextureOffsetX(ground_xOffset);
}

// Works on the scene's own part fields of all three chapters, so it needs no earlier
// SetPartProperty.
void BackGroundController::Init() {
    for (eng::GameObject* box : {s10_backBox, s20_backBox, s30_backBox})
        if (box) box->SetActive(false);
    for (ScrollTextureImage* base : {s10_itemBase, s20_itemBase, s30_itemBase})
        if (base) base->gameObject().SetActive(false);
    SetItemBoxY(itemBoxClearY);
}

// Changes pointers only, with Street as the set when there is no hub. Hiding the old parts and
// showing the new ones is left to the caller.
void BackGroundController::SetPartProperty() {
    BackGroundType type = Index() ? Index()->backGroundType : BackGroundType::Street;
    switch (type) {
        case BackGroundType::Street:
            backBox = s10_backBox, back1 = s10_back1, back2 = s10_back2, ground = s10_ground, itemBase = s10_itemBase;
            break;
        case BackGroundType::Forest:
            backBox = s20_backBox, back1 = s20_back1, back2 = s20_back2, ground = s20_ground, itemBase = s20_itemBase;
            break;
        case BackGroundType::Cave:
            // The cave has no back layers; their pointers are cleared so that the previous
            // chapter's are not animated.
            backBox = s30_backBox, back1 = nullptr, back2 = nullptr, ground = s30_ground, itemBase = s30_itemBase;
            break;
    }
    back1Tf = back1 ? &back1->transform() : nullptr;
    back2Tf = back2 ? &back2->transform() : nullptr;
    groundTf = ground ? &ground->transform() : nullptr;
    back1Tw = back1 ? back1->GetComponent<TweenAssistance>() : nullptr;
    back2Tw = back2 ? back2->GetComponent<TweenAssistance>() : nullptr;
    groundTw = ground ? ground->GetComponent<TweenAssistance>() : nullptr;
}

// Where the ground rests during play: one slide distance to the left of its start position.
float BackGroundController::groundGamePosX() const {
    return groundTw ? groundTw->startPosition.x - kStageFirstX : 0;
}

void BackGroundController::AnimateStageStartPos(float duration, eng::Ease ease) {
    // Each rise takes half the duration: 0.88 gives 0.44 s. The item box is the last to finish, at
    // 0.2 + 0.44 = 0.64 s, inside the 1.1 s that DoBringIn waits. With 0.56 it is 0.48 s of 0.8 s.
    const float half = duration * 0.5f;
    ScStage* stage = Stage();
    ScEnding* ending = Ending();
    // The ending's height goes before a stage's, and 0 stands in when there is neither.
    float h = ending ? ending->stageStartY() : stage ? stage->stageStartY() : 0;
    if (backBox) eng::TweenLocalPositionY(backBox, h, half, ease);
    // The layers rise from below one after the other, the ground last.
    float delay = 0;
    for (auto [tf, tw] : {std::pair{back1Tf, back1Tw}, std::pair{back2Tf, back2Tw}}) {
        if (tf && tw) {
            tf->SetLocalPosition(tw->startPosition);
            eng::TweenLocalPositionY(&tf->gameObject(), tw->endPosition.y, half, ease).SetDelay(delay);
        }
        // Grows for a missing layer too, so the back layers start at 0 and 0.05 s and the ground
        // at its fixed 0.1 s in each chapter.
        delay += 0.05f;
    }
    if (groundTf && groundTw) {
        // Undoes the taller scale and the raised place that DoEndStage gives the ground after the
        // last main stage.
        groundTf->SetLocalScale(groundTw->startScale);
        groundTf->SetLocalPosition(groundTw->startPosition);
        eng::TweenLocalPositionY(&groundTf->gameObject(), groundTw->endPosition.y, half, ease).SetDelay(0.1f);
    }
    // The item box stays down on the ending even if a stage is still registered.
    bool onEnding = Index() && Index()->currentPage == PageType::Ending;
    if (!onEnding && stage && stage->useItemBox) TweenItemBoxY(itemBoxGameY, half, ease, 0.2f);
}

void BackGroundController::AnimateShowStage(float duration) {
    // The scroll speed runs down over the same time and curve as the ground and the stage slide
    // in, so they come to rest together.
    TweenMasterSpeed(0, duration, Ease::OutQuad);
    if (groundTf && groundTw)
        eng::TweenLocalPositionX(&groundTf->gameObject(), groundGamePosX(), duration, Ease::OutQuad);
    if (ScEnding* ending = Ending())
        ending->AnimateStageBox(0, duration, Ease::OutQuad);
    else if (ScStage* stage = Stage())
        stage->AnimateStageBox(0, duration, Ease::OutQuad);
}

void BackGroundController::EndEnding() {
    // Needed besides the speed, since Update does nothing without this flag.
    isBgMoving = true;
    TweenMasterSpeed(1, 1, Ease::InQuad);
}

// Puts the back box, the ground and the item box at once where a finished bring-in leaves them,
// without tweens. The back layers are not touched.
void BackGroundController::SetRetry() {
    // The stage is placed now: nothing left of an earlier move may shift the box afterwards.
    m_itemBoxTween.Kill();
    isBgMoving = false;
    ScStage* stage = Stage();
    SetLocalY(backBox, stage ? stage->stageStartY() : 0);
    if (stage && stage->useItemBox) SetItemBoxY(itemBoxGameY);
    if (groundTf && groundTw) {
        float z = groundTf->localPosition().z;
        groundTf->SetLocalPosition({groundGamePosX(), groundTw->endPosition.y, z});
    }
    HideClearLabelNow();
}

void BackGroundController::SetHide() {
    ShowParts(false);
    SetItemBoxY(itemBoxClearY);
    HideClearLabelNow();
    // A leave in the middle of a chapter change would keep the screen in its colour.
    if (fade) fade->Clear();
}

eng::Routine BackGroundController::DoFadeToChapter() {
    if (fade) {
        fade->SetColor(Define::backColors[size_t(Index() ? Index()->backGroundType : BackGroundType::Street)]);
        fade->FadeIn(0.5f);
    }
    // Waits even without an overlay, so the routine takes the same time either way. The fade-out
    // is started but not waited for, and the callers change the parts right afterwards.
    co_await eng::Wait(0.5);
    if (fade) fade->FadeOut(0.01f);
}

eng::Routine BackGroundController::DoStartStage() {
    // The stage scene finishes loading.
    co_await eng::NextFrame();
    co_await DoFadeToChapter();
    isBgMoving = true;
    isStageTween = false;
    // Stopped before the speed is written, or a tween still running would overwrite the 1.
    m_speedTween.Kill();
    masterSpeedScale = 1;
    SetPartProperty();
    ShowParts(true);
    // The starting height from which AnimateStageStartPos moves the box to the stage's own.
    SetLocalY(backBox, 0);
    co_await DoBringIn(0.88f, 1.1f);
    if (stageClearLabel) stageClearLabel->SetNoneState();
}

// Takes 1.2 + 0.6 = 1.8 s, and one second more after the last main stage. The stage pointer is
// used only before the first wait, so the stage need not outlive it.
eng::Routine BackGroundController::DoEndStage() {
    ScIndex* index = Index();
    ScStage* stage = Stage();
    // Read once before the first wait, so the routine keeps to one branch even if the hub's
    // playing stage changes meanwhile.
    const bool last = index && index->isLastStage();
    if (index && index->menuBtn) index->menuBtn->HideMenuBtn(0.2f);
    isBgMoving = true;
    isStageTween = true;
    TweenMasterSpeed(1, 1.2f, Ease::InQuad);

    // The ground jumps a stage ahead to the exit side's height and comes in under the label.
    if (groundTf && groundTw) {
        eng::Vec3 start = groundTw->startPosition;
        // The exit height is an offset on the resting height: a stageEndY of 40 brings the ground
        // in 40 higher. The drop further down leaves the offset out of its target and so takes it
        // away again.
        float y = (stage ? stage->stageEndY() : 0) + groundTw->endPosition.y;
        if (last) {
            y += kLastGroundRaise;
            groundTf->SetLocalScale({groundTw->startScale.x, kLastGroundHeight, 1});
        }
        groundTf->SetLocalPosition({start.x + kScreenWidth, y, groundTf->localPosition().z});
        // Covers the same distance as the stage box below, in the same time and on the same curve,
        // so the two move as one. It ends one screen to the right of groundGamePosX.
        eng::TweenLocalPositionX(&groundTf->gameObject(), start.x - kStageFirstX + kScreenWidth, 1.2f, Ease::InQuad);
    }
    if (stage) stage->AnimateStageBox(-kStageFirstX, 1.2f, Ease::InQuad);
    if (stageClearLabel) {
        stageClearLabel->ShowStageClearLabel();
        eng::Transform& label = stageClearLabel->transform();
        label.SetLocalPosition({0, 0, label.localPosition().z});
    }
    co_await eng::Wait(1.2);

    // The ground has arrived, so Update may scroll its picture again.
    isStageTween = false;
    if (last) co_await eng::Wait(1.0);

    const Ease drop = Ease::InOutQuart;
    if (backBox) eng::TweenLocalPositionY(backBox, kDropBackBoxY, 0.6f, drop);
    if (groundTf && groundTw) {
        bool cave = index && index->backGroundType == BackGroundType::Cave;
        // The last main stage goes before the cave. With an end position of -300 the ground drops
        // to -450 after the last stage, to -340 in the cave and to -300 elsewhere.
        float sink = last ? kDropGroundLast : cave ? kDropGroundCave : 0;
        eng::TweenLocalPositionY(&groundTf->gameObject(), groundTw->endPosition.y - sink, 0.6f, drop);
    }
    TweenItemBoxY(itemBoxClearY, 0.6f, drop);
    if (stageClearLabel)
        eng::TweenLocalPositionY(&stageClearLabel->gameObject(), last ? kDropLabelYLast : kDropLabelY, 0.6f, drop);
    co_await eng::Wait(0.6);

    // The ending comes in where the label would have stayed. The background keeps scrolling
    // at full speed under the clear page.
    if (last) HideClearLabelNow();
}

// Sends each layer to the start height that AnimateStageStartPos sets it to, and the back box to
// 0, so the next rise begins without a jump in height.
eng::Routine BackGroundController::DoLeaveForNext() {
    if (stageClearLabel) stageClearLabel->HideStageClearLabel(true);
    const Ease ease = Ease::InOutQuad;
    if (backBox) eng::TweenLocalPositionY(backBox, 0, 0.2f, ease);
    for (auto [tf, tw] : {std::pair{back1Tf, back1Tw}, std::pair{back2Tf, back2Tw}, std::pair{groundTf, groundTw}})
        if (tf && tw) eng::TweenLocalPositionY(&tf->gameObject(), tw->startPosition.y, 0.2f, ease);
    co_await eng::Wait(0.2);
}

// Leaves the scrolling as DoEndStage set it, so the background runs on until DoBringIn brings it
// to rest.
eng::Routine BackGroundController::DoNextStage(bool chapterChanged) {
    if (chapterChanged) {
        co_await DoFadeToChapter();
        SwapParts();
    } else {
        // The same single frame that DoStartStage waits at its start; in the other branch the
        // fade's half second passes instead.
        co_await eng::NextFrame();
    }
    co_await DoBringIn(0.56f, 0.8f);
    if (stageClearLabel) stageClearLabel->SetNoneState();
}

// The chapter change of DoNextStage without the label's reset, since DoEndStage has already hidden
// the label after the last main stage.
eng::Routine BackGroundController::DoEndingEntrance() {
    co_await DoFadeToChapter();
    SwapParts();
    co_await DoBringIn(0.56f, 0.8f);
}

eng::Routine BackGroundController::DoBringIn(float riseDuration, float riseWait) {
    AnimateStageStartPos(riseDuration, Ease::InOutQuad);
    co_await eng::Wait(riseWait);
    // Set only now, so the ground's picture still scrolls during the rise and is held once the
    // ground itself travels.
    isStageTween = true;
    AnimateShowStage(0.8f);
    co_await eng::Wait(0.8);
    // Cleared after the 0.8 s in which the speed eases to 0; earlier, the scrolling would stop
    // with a jerk.
    isBgMoving = false;
}

// Starts from whatever the speed is now and replaces a tween under way, so two do not write it at
// once.
void BackGroundController::TweenMasterSpeed(float to, float duration, eng::Ease ease) {
    m_speedTween.Kill();
    m_speedTween = eng::TweenFloat([this] { return masterSpeedScale; }, [this](float v) { masterSpeedScale = v; }, to,
                                   duration, ease)
                       .SetLink(&gameObject());
}

void BackGroundController::SwapParts() {
    // Hidden through the old pointers before they are replaced; in the other order the old
    // chapter's parts would stay visible.
    ShowParts(false);
    SetPartProperty();
    ShowParts(true);
}

void BackGroundController::ShowParts(bool show) {
    if (backBox) backBox->SetActive(show);
    if (itemBase) itemBase->gameObject().SetActive(show);
}

void BackGroundController::SetItemBoxY(float y) {
    // A tween still running would move the strips away from the height set here.
    m_itemBoxTween.Kill();
    for (eng::RectTransform* rt : {itemBox, itemBaseBox})
        if (rt) rt->SetAnchoredPosition({itemBoxX, y});
}

void BackGroundController::TweenItemBoxY(float y, float duration, eng::Ease ease, float delay) {
    // Either strip may be missing. The starting height is read from the box, or from the base when
    // there is no box, and both then follow the same value.
    eng::RectTransform* lead = itemBox ? itemBox : itemBaseBox;
    if (!lead) return;
    m_itemBoxTween.Kill();
    // One tween moves both strips, so the base never lags behind the box.
    m_itemBoxTween = eng::TweenFloat([lead] { return lead->anchoredPosition().y; },
                                     [this](float v) {
                                         for (eng::RectTransform* rt : {itemBox, itemBaseBox})
                                             if (rt) rt->SetAnchoredPosition({itemBoxX, v});
                                     },
                                     y, duration, ease)
                         .SetDelay(delay)
                         .SetLink(&gameObject());
}

void BackGroundController::HideClearLabelNow() {
    if (stageClearLabel) stageClearLabel->HideStageClearLabel(false);
}
