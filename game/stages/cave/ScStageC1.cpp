#include "ScStageC1.h"

#include <algorithm>

#include "LightCode.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/physics/physics2d.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageC1, [](auto& t) {
    t.Base("ScStageBase")
        .Required("lightCode", &ScStageC1::lightCode)
        .Required("light2", &ScStageC1::light2)
        .Required("mainObj", &ScStageC1::mainObj)
        .Required("papers", &ScStageC1::papers)
        .Required("paperWay", &ScStageC1::paperWay)
        .State("dragBeginY", &ScStageC1::dragBeginY)
        .State("isDragging", &ScStageC1::isDragging)
        .State("hasMovedDownDrag", &ScStageC1::hasMovedDownDrag)
        .State("hasReachedCode", &ScStageC1::hasReachedCode)
        .State("currentCodeY", &ScStageC1::currentCodeY)
        .State("prevCodeY", &ScStageC1::prevCodeY)
        .State("hasCleared", &ScStageC1::hasCleared)
        .Handler("BeginDragArea", &ScStageC1::BeginDragArea)
        .Handler("DragArea", &ScStageC1::DragArea)
        .Handler("EndDragArea", &ScStageC1::EndDragArea)
        .Handler("Timeline_1", &ScStageC1::Timeline_1)
        .Handler("JudgeClear", &ScStageC1::JudgeClear);
});

namespace {

constexpr float kPaperSpin = 170;
constexpr float kPaperMinSeconds = 0.8f;
constexpr float kPaperMaxSeconds = 1.1f;
// The last paper, the farthest, lands last.
constexpr float kLastPaperSeconds = 1.2f;

}  // namespace

void ScStageC1::Prepare() {
    light2->SetActive(false);
    for (TweenAssistance* paper : papers) paper->gameObject().SetActive(false);
    // The papers fly through where the way will be: it waits for them.
    eng::Physics2D::SetCollidersEnabled(paperWay, false);
}

float ScStageC1::GetLocalY(eng::Vec2 screen) const {
    eng::Camera* camera = eng::Camera::main();
    const eng::Vec2 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    return mainObj->transform().InverseTransformPoint(world).y;
}

void ScStageC1::StartStroke(float y) {
    isDragging = true;
    dragBeginY = y;
}

// Pulls during the slide-in and the hero's entrance do nothing: the cord waits for the stage
// to take input, and a finger already down then pulls from where it is.
void ScStageC1::BeginDragArea() {
    if (hasReachedCode || !Interactable()) return;
    const eng::PointerEventData* e = eng::Input::currentEvent();
    if (!e) return;
    // From where the finger went down, so the cord's end stays under it.
    StartStroke(GetLocalY(e->pressPosition));
}

void ScStageC1::DragArea() {
    if (hasReachedCode || !Interactable()) return;
    const eng::PointerEventData* e = eng::Input::currentEvent();
    if (!e) return;
    const float y = GetLocalY(e->position);
    if (!isDragging) {
        StartStroke(y);
        return;
    }
    if (!hasMovedDownDrag) {
        if (y >= dragBeginY) return;
        hasMovedDownDrag = true;
        lightCode->AnimationStretch();
    }
    currentCodeY = (dragBeginY - y) / kTravelPerSecond + prevCodeY;
    if (lightCode->DragCode(currentCodeY)) SnapCode();
}

void ScStageC1::EndDragArea() {
    if (!isDragging) return;
    isDragging = false;
    // The cord stays where it was let go; pushed up, it goes no higher than it hung.
    prevCodeY = std::max(0.0f, currentCodeY);
}

void ScStageC1::SnapCode() {
    hasReachedCode = true;
    isDragging = false;
    PlaySe("burst_popcorn", 0.8f);
    lightCode->AnimationStretch2();
    light2->SetActive(true);
    for (size_t k = 0; k < papers.size(); ++k) {
        const bool last = k + 1 == papers.size();
        FlyPaper(papers[k], last ? kLastPaperSeconds : eng::Random::Range(kPaperMinSeconds, kPaperMaxSeconds));
    }
    if (!hasCleared) {
        hasCleared = true;
        StartRoutine(DoClear());
    }
}

void ScStageC1::FlyPaper(TweenAssistance* paper, float duration) {
    eng::GameObject* obj = &paper->gameObject();
    paper->ForceActive();
    const float rotation = obj->transform().localRotation();
    obj->transform().SetLocalRotation(rotation + kPaperSpin);
    eng::TweenLocalRotation(obj, rotation, duration, eng::Ease::OutSine);
    eng::TweenLocalPositionX(obj, paper->endPosition.x, duration, eng::Ease::OutQuad);
    eng::TweenLocalPositionY(obj, paper->endPosition.y, duration, eng::Ease::Linear);
}

eng::Routine ScStageC1::DoClear() {
    stage->off_btn();
    co_await eng::Wait(kClearPause);
    // Every paper has landed: the way holds the hero now.
    eng::Physics2D::SetCollidersEnabled(paperWay, true);
    stage->SetStageClear({}, 0);
}
