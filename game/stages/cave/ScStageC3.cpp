/*
 * Drives the stage from whatever item is being dragged: each Update either walks the brother
 * toward a carried food item or lets a carried stick catch fire and move its light along.
 * isStickFire holds the state of the current carry: DragStart clears it, CatchFireStick sets it
 * and DropCandle reads it. SetHolderTargets opens and shuts the holders' colliders to match.
 * Prepare has to run first, since it hooks the drag callbacks and registers the drops that lead to
 * the clear.
 */
#include "ScStageC3.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(C3CandleTable, [](auto& r) {
    r.Required("table", &C3CandleTable::table).Required("candle", &C3CandleTable::candle).Required("msk", &C3CandleTable::msk);
});

ENG_REGISTER(ScStageC3, [](auto& t) {
    t.Base("ScStageBase")
        .Required("abcBros", &ScStageC3::abcBros)
        .Required("abcBrosTop", &ScStageC3::abcBrosTop)
        .Required("black", &ScStageC3::black)
        .Required("dragMask", &ScStageC3::dragMask)
        .Required("stickSps", &ScStageC3::stickSps)
        .Required("tables", &ScStageC3::tables)
        .Required("candles", &ScStageC3::candles)
        .State("isStickFire", &ScStageC3::isStickFire)
        .State("hasMoveAbcBros", &ScStageC3::hasMoveAbcBros)
        .State("abcBrosStartX", &ScStageC3::abcBrosStartX)
        .State("hasCleared", &ScStageC3::hasCleared)
        .Handler("TouchCandle", &ScStageC3::TouchCandle)
        .Handler("Timeline_1", &ScStageC3::Timeline_1);
});

namespace {

// Indices handed to hint->Pass as the player completes each step.
constexpr int kHintLure = 0;
constexpr int kHintBothCandles = 1;
constexpr int kHintCatchFire = 2;
constexpr int kHintPutCandle = 3;

void SetBox(eng::GameObject* object, bool enabled) {
    if (auto* box = object ? object->GetComponent<eng::BoxCollider2D>() : nullptr) box->SetEnabled(enabled);
}

}  // namespace

void ScStageC3::Prepare() {
    // Later methods index tables[1], tables[2], candles[1] and stickSps[1] without checking, so
    // the sizes are settled here. On a mismatch no drag callback or drop is hooked.
    if (tables.size() != 3 || candles.size() != 2 || stickSps.size() != 2) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageC3 needs 3 tables, 2 candles and 2 stickSps");
        return;
    }
    // Kept in local units because LureWithHamburger compares it with a local position.
    abcBrosStartX = abcBros->transform().localPosition().x;
    black->SetActive(true);
    dragMask->SetActive(false);
    for (size_t i = 0; i < tables.size(); ++i) {
        // The candle's active flag is also the record of which holders burn; SetHolderTargets and
        // DropCandle read it back.
        tables[i].candle->SetActive(i == 0);
        tables[i].msk->SetActive(i == 0);
    }
    // No holder takes a candle before one burns: an unlit candle let go over a holder stays in
    // the box instead of being used up.
    SetHolderTargets(false);
    item->dragStartAction = [this](ItemObject* o) { DragStart(o); };
    item->dragEndAction = [this](ItemObject* o) { DragEnd(o); };
    Timeline_1();
}

void ScStageC3::Timeline_1() {
    item->AddAction(tables[1].table, ItemType::Stick, [this] { DropCandle(1); }, {}, false);
    item->AddAction(tables[2].table, ItemType::Stick, [this] { DropCandle(2); }, {}, false);
}

// Holder 0 is skipped, and a holder that already burns stays shut even when burning is true. With
// holder 1 lit, a burning candle opens only holder 2.
void ScStageC3::SetHolderTargets(bool burning) {
    for (size_t i = 1; i < tables.size(); ++i) SetBox(tables[i].table, burning && !tables[i].candle->activeSelf());
}

void ScStageC3::Update() {
    if (!item || !item->isDraging || !Interactable()) return;
    ItemObject* carried = item->dragingItemObj();
    if (!carried) return;
    if (carried->itemType == ItemType::Food) LureWithHamburger();
    if (carried->itemType == ItemType::Stick) CarryCandle();
}

// Returns false, with both outputs untouched, when there is no main camera or no dragged picture;
// callers then skip the frame.
bool ScStageC3::DraggedPoint(eng::Vec2& screen, eng::Vec2& world) const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera || !item->dragingImg) return false;
    screen = item->dragingImg->ScreenCenter();
    world = camera->ScreenToWorldPoint(screen);
    return true;
}

// Steers by world position. With the brother at x 3.0, a hamburger at 3.1 is inside the dead zone
// and counts as neither side, while one at 3.5 is to the right and starts him walking with 1. Its
// height must lie strictly between his own and abcBrosTop's.
void ScStageC3::LureWithHamburger() {
    eng::Vec2 screen, w;
    if (!DraggedPoint(screen, w)) return;
    const eng::Vec3 bros = abcBros->transform().position();
    const bool inBand = bros.y < w.y && w.y < abcBrosTop->transform().position().y;
    const bool left = w.x < bros.x - kLureDeadZone;
    const bool right = w.x > bros.x + kLureDeadZone;
    if (abcBros->isIdle) {
        if (inBand && (left || right)) abcBros->AnimationWalk2(left ? -1.0f : 1.0f);
        return;
    }
    // A hamburger that changes sides while he walks does not turn him: it stops him first.
    const bool ahead = abcBros->directionShift < 0 ? left : right;
    if (!inBand || !ahead) abcBros->AnimationIdle();
    // Reached only while he walks, since the idle branch returns earlier. Either direction counts:
    // from a start of 100 the hint passes below 60 or above 140, and the flag keeps it to one
    // pass.
    if (!hasMoveAbcBros && std::fabs(abcBros->transform().localPosition().x - abcBrosStartX) > kMovedDistance) {
        hasMoveAbcBros = true;
        hint->Pass(kHintLure, true);
    }
}

void ScStageC3::CarryCandle() {
    eng::Vec2 screen, w;
    if (!DraggedPoint(screen, w)) return;
    if (!isStickFire) {
        // Every collider under the picture: the flame may lie behind the brother or a holder.
        for (eng::Collider2D* hit : eng::Physics2D::OverlapPointAll(w)) {
            // The flame is recognised by its object name, so renaming that object would stop
            // candles from lighting.
            if (hit->gameObject().name() != "candle") continue;
            CatchFireStick();
            break;
        }
    }
    // Tested again rather than put in an else, so the light jumps to the picture in the same call
    // that lit the candle. The mask keeps its own z.
    if (isStickFire) {
        const eng::Vec3 p = dragMask->transform().position();
        dragMask->transform().SetPosition({w.x, w.y, p.z});
    }
}

void ScStageC3::CatchFireStick() {
    hint->Pass(kHintCatchFire, true);
    PlaySe("setFire", 1);
    isStickFire = true;
    // The sprite is swapped through the item box button the drag came from. An index outside the
    // list skips only the swap; the candle still burns.
    if (ScIndex::instance && item->dragBtnIndex >= 0 && size_t(item->dragBtnIndex) < ScIndex::instance->itemBoxBtns.size())
        ScIndex::instance->itemBoxBtns[size_t(item->dragBtnIndex)]->ChangeDragImg(stickSps[1]);
    dragMask->SetActive(true);
    SetHolderTargets(true);
}

void ScStageC3::DragStart(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Stick) return;
    // Each carry starts unlit, even after a candle lit in an earlier carry went back to the box.
    isStickFire = false;
    if (ScIndex::instance && item->dragBtnIndex >= 0 && size_t(item->dragBtnIndex) < ScIndex::instance->itemBoxBtns.size())
        ScIndex::instance->itemBoxBtns[size_t(item->dragBtnIndex)]->ChangeDragImg(stickSps[0]);
    SetHolderTargets(false);
}

// isStickFire is left alone here and cleared at the next DragStart, so DropCandle reads the same
// value whether it runs before or after this.
void ScStageC3::DragEnd(ItemObject* itemObj) {
    dragMask->SetActive(false);
    SetHolderTargets(false);
    // Update stops steering once the drag is over, so a walk under way has to be ended here.
    if (itemObj && itemObj->itemType == ItemType::Food) abcBros->AnimationIdle();
}

void ScStageC3::TouchCandle(int candleN) {
    if (candleN < 0 || size_t(candleN) >= candles.size()) return;
    ItemObject* candle = candles[size_t(candleN)];
    const eng::Vec3 c = candle->transform().localPosition();
    const eng::Vec3 b = abcBros->transform().localPosition();
    // Both positions are local, so the distance holds only while candle and brother share a parent
    // space. A candle at (300, 0) with him at (100, 50) is about 206 away and can be taken; with
    // him at (80, 50) it is about 226 and cannot.
    if (eng::Vec2::Distance({c.x, c.y}, {b.x, b.y}) < kReach) item->touch_item(candle);
    if (!candles[0]->gameObject().activeSelf() && !candles[1]->gameObject().activeSelf()) hint->Pass(kHintBothCandles, true);
}

void ScStageC3::DropCandle(int n) {
    // n below 1 is refused because holder 0 burns from the start.
    if (!isStickFire || n < 1 || size_t(n) >= tables.size() || hasCleared) return;
    tables[size_t(n)].candle->SetActive(true);
    tables[size_t(n)].msk->SetActive(true);
    hint->Pass(kHintPutCandle, true);
    if (tables[1].candle->activeSelf() && tables[2].candle->activeSelf()) {
        // Set before the routine starts, so a later drop stops at the guard above and the clear
        // runs once.
        hasCleared = true;
        StartRoutine(DoClear());
    }
}

eng::Routine ScStageC3::DoClear() { co_await ClearAfter(0.5f); }
