#include "ScStageC8.h"

#include "CharaAbcBros5.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/Enums.h"
#include "game/stage/CollisionSender.h"

ENG_REGISTER(ScStageC8, [](auto& t) {
    t.Base("ScStageBase")
        .Required("mark", &ScStageC8::mark)
        .Required("abcBros", &ScStageC8::abcBros)
        .Required("blockArea", &ScStageC8::blockArea)
        .Required("balloon", &ScStageC8::balloon)
        .Handler("TouchDwon_ABCBros", &ScStageC8::TouchDwon_ABCBros)
        .Handler("TouchUp_ABCBros", &ScStageC8::TouchUp_ABCBros)
        .State("hasCleared", &ScStageC8::hasCleared)
        .State("isMarkTurningToEnd", &ScStageC8::isMarkTurningToEnd)
        .State("crDanceMark", &ScStageC8::crDanceMark);
});

void ScStageC8::Prepare() {
    mark->autoInactiveOnComplete = false;
    crDanceMark = StartRoutine(DoDanceMark());
    balloon->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterBalloon(c); };
    for (CharaAbcBros5* bros : abcBros) {
        if (bros) item->AddAction(&bros->gameObject(), ItemType::Stick, [this] { DropPenLight(); }, {}, true);
    }
}

void ScStageC8::DropPenLight() {
    hint->Pass(0, true);
    for (CharaAbcBros5* bros : abcBros) {
        if (!bros) continue;
        // One penlight equips them all: no fan takes a second.
        item->RemoveAction(&bros->gameObject());
        bros->HavePen();
    }
    blockArea->SetActive(false);
}

void ScStageC8::SetFanZ(int brosN, float z) {
    eng::Transform& t = abcBros[size_t(brosN)]->transform();
    eng::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y, z});
}

void ScStageC8::TouchDwon_ABCBros(int brosN) {
    if (!Interactable() || brosN < 0 || size_t(brosN) >= abcBros.size() || !abcBros[size_t(brosN)]) return;
    SetFanZ(brosN, kPressedZ);
    abcBros[size_t(brosN)]->AnimationCheer();
}

// Always heard, even while the stage takes no input: a fan let go never goes on cheering.
void ScStageC8::TouchUp_ABCBros(int brosN) {
    if (brosN < 0 || size_t(brosN) >= abcBros.size() || !abcBros[size_t(brosN)]) return;
    SetFanZ(brosN, 0);
    abcBros[size_t(brosN)]->AnimationIdle();
}

// The note's turn alternates by a flag: its angle, read back after a tween, need not equal
// either pose exactly.
eng::Routine ScStageC8::DoDanceMark() {
    for (;;) {
        mark->AnimatePosition(1, kDanceStep, eng::Ease::InOutQuad);
        mark->AnimateRotation(isMarkTurningToEnd ? 1.0f : 0.0f, 2 * kDanceStep, eng::Ease::InOutQuad);
        isMarkTurningToEnd = !isMarkTurningToEnd;
        co_await eng::Wait(kDanceStep);
        mark->AnimatePosition(0, kDanceStep, eng::Ease::InOutQuad);
        co_await eng::Wait(kDanceStep);
    }
}

void ScStageC8::CollisionEnterBalloon(const eng::Collision2D& collision) {
    // A balloon bouncing on the pit's floor clears the stage once.
    if (hasCleared || !collision.gameObject || collision.gameObject->name() != kHoleGroundName) return;
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageC8::DoClear() {
    // The fans stop with the input: one still held would go on pushing.
    for (CharaAbcBros5* bros : abcBros) {
        if (bros) bros->AnimationIdle();
    }
    co_await ClearAfter(kClearPause);
}
