/*
 * Runs a pinball stage in which the hero is thrown by flippers that the player can also take off
 * and mount in other slots. Touch handlers move flippers between the slots and the item box, or
 * start a swing for each mounted flipper on the pressed button's side; FixedUpdate then plays
 * those swings out on the physics bodies. The first of two contacts settles the stage: the hole
 * leads to a mistake, a goal object to the clear. Prepare must run first, since it assigns slots
 * to buttons and hooks up the callbacks.
 */
#include "ScStageC2.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/stage/ScStage.h"
#include "game/stage/TriggerSender.h"

ENG_REGISTER_RECORD(PinballPin, [](auto& r) {
    r.Field("isLeft", &PinballPin::isLeft)
        .Required("box", &PinballPin::box)
        .Required("pin", &PinballPin::pin)
        .State("pinAngle", &PinballPin::pinAngle)
        .State("tween", [](PinballPin& p) { return p.tween.IsActive(); })
        .State("btnN", &PinballPin::btnN);
});

ENG_REGISTER(ScStageC2, [](auto& t) {
    t.Base("ScStageBase")
        .Required("pins", &ScStageC2::pins)
        .Required("btns", &ScStageC2::btns)
        .Required("holeArea", &ScStageC2::holeArea)
        .State("hasCleared", &ScStageC2::hasCleared)
        .State("hasFallen", &ScStageC2::hasFallen)
        .State("btnClrs", &ScStageC2::btnClrs)
        .State("heldCount", &ScStageC2::heldCount)
        .Handler("TouchPin", &ScStageC2::TouchPin)
        .Handler("touch_ballDwon", &ScStageC2::touch_ballDwon)
        .Handler("touch_ballUp", &ScStageC2::touch_ballUp)
        .Handler("touch_ballClick", &ScStageC2::touch_ballClick);
});

namespace {

bool ValidIndex(int n, size_t size) { return n >= 0 && size_t(n) < size; }

// The body is looked up on the slot's box rather than on the pin, which SetPin switches on and
// off.
eng::Rigidbody2D* BodyOf(const PinballPin& slot) { return slot.box->GetComponent<eng::Rigidbody2D>(); }

ItemType SlotItemType(const PinballPin& slot) { return slot.isLeft ? ItemType::Pin0 : ItemType::Pin1; }

}  // namespace

void ScStageC2::Prepare() {
    for (size_t n = 0; n < pins.size(); ++n) {
        PinballPin& slot = pins[n];
        // Button 0 drives the left slots and button 1 the right ones, so one press moves every
        // mounted flipper on its side.
        slot.btnN = slot.isLeft ? 0 : 1;
        // A slot's side decides what it takes; a flipper of the other side there could never
        // be mounted back once taken off.
        const auto* itemObj = slot.pin->GetComponent<ItemObject>();
        if (!itemObj || itemObj->itemType != SlotItemType(slot))
            eng::Log::Error(gameObject().scene()->name(), ": ScStageC2.pins[", n, "]: ", slot.pin->Path(),
                            " needs an ItemObject of type ", slot.isLeft ? "Pin0" : "Pin1");
    }
    // Slots 0 and 1 start with a flipper mounted; any from 2 up start empty and open for a drop.
    for (int n = 0; n < int(pins.size()); ++n) SetPin(n, n < 2);
    for (int n = 0; n < int(btns.size()) && n < int(btnClrs.size()); ++n) TintButton(n, 1);
    item->dragStartAction = [this](ItemObject* itemObj) { DragStart(itemObj); };
    item->dragEndAction = [this](ItemObject* itemObj) { DragEnd(itemObj); };
    holeArea->triggerEnterAction = [this](eng::Collider2D& cldr) { TriggerEnterHole(cldr); };
    Timeline_1();
}

// Left slots take the red flipper, right slots the blue one. A slot takes a drop only while
// it is empty, so a flipper is never dropped onto one already there and lost.
void ScStageC2::Timeline_1() {
    for (int n = 0; n < int(pins.size()); ++n)
        if (!pins[size_t(n)].pin->activeSelf()) AcceptDrop(n);
}

void ScStageC2::AcceptDrop(int pinN) {
    PinballPin& slot = pins[size_t(pinN)];
    // Removing first keeps a single action per box: at start an empty slot comes through here
    // twice, from SetPin and again from Timeline_1.
    item->RemoveAction(slot.box);
    item->AddAction(slot.box, SlotItemType(slot), [this, pinN] { DropPin(pinN); });
}

void ScStageC2::SetPin(int pinN, bool isShownPin) {
    if (!ValidIndex(pinN, pins.size())) return;
    PinballPin& slot = pins[size_t(pinN)];
    slot.pin->SetActive(isShownPin);
    if (isShownPin) {
        item->RemoveAction(slot.box);
        return;
    }
    // An empty slot rests: a flipper mounted later starts down, even if taken off mid-flip.
    slot.tween.Kill();
    slot.pinAngle = 0;
    if (eng::Rigidbody2D* body = BodyOf(slot)) body->SetRotation(0);
    AcceptDrop(pinN);
}

void ScStageC2::DropPin(int pinN) { SetPin(pinN, true); }

void ScStageC2::TouchPin(int pinN) {
    if (!Interactable() || !ValidIndex(pinN, pins.size())) return;
    PinballPin& slot = pins[size_t(pinN)];
    // With no room in the item box the flipper stays mounted; SetPin would otherwise hide it with
    // nowhere for it to go.
    if (!slot.pin->activeSelf() || !item->isVacantItemBox()) return;
    auto* itemObj = slot.pin->GetComponent<ItemObject>();
    if (!itemObj) return;
    // The item is handed over before SetPin switches the pin off and reopens the slot for drops.
    item->QuickAddItem(itemObj, slot.pin->transform().position(), 0);
    SetPin(pinN, false);
}

// A carried flipper passing over a button must not press it.
void ScStageC2::DragStart(ItemObject*) { SetButtonColliders(false); }
void ScStageC2::DragEnd(ItemObject*) { SetButtonColliders(true); }

void ScStageC2::SetButtonColliders(bool enabled) {
    for (eng::SpriteRenderer* btn : btns)
        for (eng::Collider2D* collider : btn->gameObject().GetComponents<eng::Collider2D>()) collider->SetEnabled(enabled);
}

void ScStageC2::TintButton(int btnN, float shade) {
    // The shade is applied to the stored colour, not the current one, so a second press at 0.85
    // stays at 0.85 instead of darkening to about 0.72. Alpha is left alone.
    const eng::Color c = btnClrs[size_t(btnN)];
    btns[size_t(btnN)]->color = {c.r * shade, c.g * shade, c.b * shade, c.a};
}

void ScStageC2::touch_ballDwon(int btnN) {
    if (!Interactable() || !ValidIndex(btnN, btns.size())) return;
    // Presses are counted so that two fingers can share a button: the count goes 1, 2, and the
    // flippers drop only when both releases bring it back to 0.
    ++heldCount[size_t(btnN)];
    TintButton(btnN, 0.85f);
    for (PinballPin& slot : pins) {
        if (slot.btnN == btnN && slot.pin->activeSelf()) Flip(slot, slot.isLeft ? kFlipAngle : -kFlipAngle);
    }
}

// Not gated: a button pressed before the clear or a mistake still comes back up.
void ScStageC2::touch_ballUp(int btnN) {
    if (!ValidIndex(btnN, btns.size())) return;
    int& held = heldCount[size_t(btnN)];
    // A release without a counted press leaves the count at 0 and still sends the flippers down.
    if (held > 0) --held;
    if (held > 0) return;
    TintButton(btnN, 1);
    for (PinballPin& slot : pins) {
        if (slot.btnN == btnN && slot.pin->activeSelf()) Flip(slot, 0);
    }
}

void ScStageC2::Flip(PinballPin& slot, float to) {
    // The swing starts from the present angle, so a release halfway up turns back without a jump,
    // though it still takes the full kFlipSeconds.
    slot.tween = {slot.pinAngle, to, 0, kFlipSeconds, true};
}

// The body is turned by move-rotation, so the flipper sweeps through what lies on it and
// throws it instead of jumping past it.
void ScStageC2::FixedUpdate() {
    const float step = eng::Time::fixedDeltaTime();
    for (PinballPin& slot : pins) {
        FlipMotion& flip = slot.tween;
        if (!flip.active) continue;
        // Clamping makes the last step land exactly on the target: with a step of 0.02 and a
        // duration of 0.05, t runs 0.4, 0.8, 1.
        flip.elapsed = std::min(flip.elapsed + step, flip.duration);
        // A zero duration counts as finished, which avoids the division and reaches the target in
        // one step.
        const float t = flip.duration > 0 ? flip.elapsed / flip.duration : 1;
        slot.pinAngle = flip.from + (flip.to - flip.from) * eng::Evaluate(eng::Ease::InSine, t);
        if (eng::Rigidbody2D* body = BodyOf(slot)) body->MoveRotation(slot.pinAngle);
        if (t >= 1) flip.active = false;
    }
}

void ScStageC2::TriggerEnterHole(eng::Collider2D& cldr) {
    if (cldr.gameObject().name() != "pombo" || hasFallen || hasCleared) return;
    // Set before the routine starts, so further contacts during its waits can neither start a
    // second fall nor clear the stage.
    hasFallen = true;
    StartRoutine(DoFallHale());
}

eng::Routine ScStageC2::DoFallHale() {
    stage->off_btn();
    co_await eng::Wait(0.1);
    PlaySe("up_imomushi", 0.5f);
    co_await eng::Wait(0.3);
    ShowMistake();
}

void ScStageC2::CollisionEnterPombo(eng::GameObject* collisionObj) {
    // Once the hero has fallen, touching a goal no longer counts; whichever ending comes first
    // holds.
    if (hasCleared || hasFallen || !collisionObj) return;
    const std::string& name = collisionObj->name();
    if (name != "ground_goal" && name != "ground_goal2" && name != "stageEnd") return;
    hasCleared = true;
    StartRoutine(ClearAfter(0.2f));
}
