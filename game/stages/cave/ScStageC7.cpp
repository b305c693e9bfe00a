/*
 * Lets the player turn a wheel maze in quarter turns around a hero who moves by physics.
 * currentWheelRotation holds the orientation as a count of quarters and already names the target
 * while the wheel is still turning, so isTurning has to be read along with it. Trigger callbacks
 * record where the hero is, and the clear is tried from two places: when the hero enters the exit,
 * and when a turn ends with the hero already there. hasCleared and isMisstake shut each other out,
 * so the stage ends one way.
 */
#include "ScStageC7.h"

#include <cmath>

#include "CharaHamster.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/registry.h"
#include "engine/physics/physics2d.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"
#include "game/stage/TriggerSender.h"

ENG_REGISTER(ScStageC7, [](auto& t) {
    t.Base("ScStageBase")
        .Required("hamster", &ScStageC7::hamster)
        .Required("wheelTriggerIn", &ScStageC7::wheelTriggerIn)
        .Required("wheelTriggerOut", &ScStageC7::wheelTriggerOut)
        .Required("wheel", &ScStageC7::wheel)
        .Required("dropWheel", &ScStageC7::dropWheel)
        .Required("rotationBtnL", &ScStageC7::rotationBtnL)
        .Required("rotationBtnR", &ScStageC7::rotationBtnR)
        .Required("hamsterInWheel", &ScStageC7::hamsterInWheel)
        .Required("exitGate", &ScStageC7::exitGate)
        .Field("maxWheelRotation", &ScStageC7::maxWheelRotation)
        .Handler("TouchFloorHamster", &ScStageC7::TouchFloorHamster)
        .Handler("TouchRotationBtn", &ScStageC7::TouchRotationBtn)
        .Handler("TouchDwon_RotationBtn", &ScStageC7::TouchDwon_RotationBtn)
        .Handler("TouchUp_RotationBtn", &ScStageC7::TouchUp_RotationBtn)
        .State("hasShownHamster", &ScStageC7::hasShownHamster)
        .State("hasShowedPombo", &ScStageC7::hasShowedPombo)
        .State("hasEnterWheelIn", &ScStageC7::hasEnterWheelIn)
        .State("isStayingWheelOut", &ScStageC7::isStayingWheelOut)
        .State("isMisstake", &ScStageC7::isMisstake)
        .State("hasCleared", &ScStageC7::hasCleared)
        .State("isTurning", &ScStageC7::isTurning)
        .State("currentWheelRotation", &ScStageC7::currentWheelRotation);
});

namespace {

constexpr int kHintHole = 0;
constexpr int kHintCircle = 1;
constexpr float kQuarterTurn = 90;
// A quarter turn in 0.9 s decelerates the outer cells faster than gravity pulls: the hero
// would fly off their floor, out of a tunnel. At 1.4 s it stays on it.
constexpr float kTurnSeconds = 1.4f;
const eng::Color kPressedTint{0.8f, 0.8f, 0.8f, 1};

void Tint(eng::GameObject* button, eng::Color color) {
    if (!button) return;
    for (eng::SpriteRenderer* sprite : button->GetComponentsInChildren<eng::SpriteRenderer>(true)) sprite->color = color;
}

eng::Rigidbody2D* BodyOf(eng::GameObject* object) { return object ? object->GetComponent<eng::Rigidbody2D>() : nullptr; }

}  // namespace

void ScStageC7::Prepare() {
    dropWheel->SetActive(true);
    rotationBtnL->SetActive(false);
    rotationBtnR->SetActive(false);
    hamsterInWheel->SetActive(false);
    eng::Physics2D::SetCollidersEnabled(exitGate, true);
    wheelTriggerIn->triggerEnterAction = [this](eng::Collider2D& other) {
        if (IsHero(other)) hasEnterWheelIn = true;
    };
    wheelTriggerOut->triggerEnterAction = [this](eng::Collider2D& other) {
        if (IsHero(other)) TriggerEnterWheelOut();
    };
    wheelTriggerOut->triggerExitAction = [this](eng::Collider2D& other) {
        if (IsHero(other)) isStayingWheelOut = false;
    };
    item->AddAction(dropWheel, ItemType::Animal, [this] { StartRoutine(DoDropHamster()); }, {}, true);
}

bool ScStageC7::IsHero(const eng::Collider2D& other) const {
    return stage && stage->pombo && &other.gameObject() == stage->pombo;
}

void ScStageC7::PomboShowed() { hasShowedPombo = true; }

// Into the wheel: a push while the hero is slower than the push's speed, until it is inside.
void ScStageC7::FixedUpdate() {
    if (!hasShowedPombo || hasEnterWheelIn) return;
    eng::Rigidbody2D* body = BodyOf(stage ? stage->pombo : nullptr);
    // The speed test makes this a push up to a speed, not a steady acceleration: at 2.5 the force
    // of 3 is applied, at 3 or more it is not.
    if (body && body->velocity().x < kPushBelowSpeed) body->AddForce({kPushForce, 0});
}

void ScStageC7::TouchFloorHamster() {
    if (!Interactable()) return;
    // One handler does two jobs: until the hamster has stopped, a touch can only start its run;
    // after that, a touch hands it to the item controller.
    if (!hasShownHamster) {
        // Running out already: a second touch waits for it to stop.
        if (m_runStarted) return;
        m_runStarted = true;
        hint->Pass(kHintHole, true);
        StartRoutine(DoHamsterRun());
        return;
    }
    if (auto* itemObj = hamster->GetComponent<ItemObject>()) item->touch_item(itemObj);
}

eng::Routine ScStageC7::DoHamsterRun() {
    eng::GameObject* h = &hamster->gameObject();
    eng::Physics2D::SetCollidersEnabled(h, false);
    hamster->AnimationRunning(nullptr);
    PlaySe("touch", 1);
    if (auto* tween = h->GetComponent<TweenAssistance>())
        tween->Animate(1, 1.0f, eng::Ease::InOutSine, 0, Varnel::TweenAssistance::TweenFlag::All);
    co_await eng::Wait(0.9);
    hamster->AnimationIdle(0.1f);
    co_await eng::Wait(0.1);
    hasShownHamster = true;
    eng::Physics2D::SetCollidersEnabled(h, true);
}

eng::Routine ScStageC7::DoDropHamster() {
    hint->Pass(kHintCircle, true);
    dropWheel->SetActive(false);
    eng::GameObject* h = &hamster->gameObject();
    const eng::Vec3 seat = hamsterInWheel->transform().position();
    // In the hub it turns with the wheel, drawn over everything the floor hole hid.
    h->transform().SetParent(&wheel->transform(), true);
    // It starts 0.3 above the seat and drops onto it during the 0.2 s waited below. The position
    // is set after the parent, so wherever the reparenting leaves it is overwritten.
    h->transform().SetPosition({seat.x, seat.y + 0.3f, seat.z});
    if (hamster->anim) hamster->anim->maskInteraction = eng::MaskInteraction::None;
    eng::Physics2D::SetCollidersEnabled(h, false);
    h->SetActive(true);
    eng::TweenPositionY(h, seat.y, 0.2f, eng::Ease::InQuad);
    co_await eng::Wait(0.2);
    rotationBtnL->SetActive(true);
    rotationBtnR->SetActive(true);
    // Zero scale before the tween lets the arrows grow out of nothing. The left one ends at -100
    // in x, the mirror image of the right one.
    rotationBtnL->transform().SetLocalScale({0, 0, 1});
    rotationBtnR->transform().SetLocalScale({0, 0, 1});
    eng::TweenScale(rotationBtnL, eng::Vec3{-100, 100, 1}, 0.3f, eng::Ease::OutBack);
    eng::TweenScale(rotationBtnR, eng::Vec3{100, 100, 1}, 0.3f, eng::Ease::OutBack);
}

void ScStageC7::TouchDwon_RotationBtn(int shift) {
    if (!Interactable()) return;
    // A shift of -1 belongs to the right arrow and anything else to the left. Press and release
    // have to use the same mapping, or a pressed arrow would stay dark.
    Tint(shift == -1 ? rotationBtnR : rotationBtnL, kPressedTint);
}

void ScStageC7::TouchUp_RotationBtn(int shift) {
    // A release always lets the arrow go white again, even one the stage stopped taking.
    Tint(shift == -1 ? rotationBtnR : rotationBtnL, {1, 1, 1, 1});
}

void ScStageC7::TouchRotationBtn(int shiftN) {
    if (!Interactable() || isTurning || (shiftN != 1 && shiftN != -1)) return;
    const int quarters = int(maxWheelRotation);
    // C++ remainders keep the sign of the dividend, hence the added quarters: from 0 with a shift
    // of -1 and 4 quarters, -1 % 4 is -1, plus 4 is 3, and 3 % 4 is 3. From 3 with a shift of 1 it
    // wraps to 0. quarters is the divisor and must not be 0.
    currentWheelRotation = float(((int(currentWheelRotation) + shiftN) % quarters + quarters) % quarters);
    StartRoutine(DoTouchRotationBtn(shiftN));
}

eng::Routine ScStageC7::DoTouchRotationBtn(int shiftN) {
    isTurning = true;
    stage->off_btn();
    PlaySe("click", 1);
    // The wheel is a kinematic body: it follows its turning object with a sweep, carrying the
    // hero round instead of jumping past it.
    eng::TweenLocalRotation(wheel, currentWheelRotation * kQuarterTurn, kTurnSeconds, eng::Ease::InOutQuad);
    eng::GameObject* h = &hamster->gameObject();
    // It faces the way it runs: the skeleton's picture is mirrored, not the hamster's collider.
    eng::GameObject* art = hamster->anim ? &hamster->anim->gameObject() : h;
    const eng::Vec3 s = art->transform().localScale();
    // fabs drops the mirroring left by the last turn, so the sign depends on this press alone:
    // with a scale of -100, a shift of 1 gives -100 again and a shift of -1 gives 100.
    art->transform().SetLocalScale({-float(shiftN) * std::fabs(s.x), s.y, s.z});
    hamster->AnimationRunning(nullptr);
    co_await eng::Wait(kTurnSeconds - 0.1f);
    hamster->AnimationIdle(0.1f);
    co_await eng::Wait(0.1);
    // The waits come to 1.6 s, 0.2 s more than the wheel's own turn, so the wheel has come to rest
    // before another press or a clear is allowed.
    co_await eng::Wait(0.2);
    isTurning = false;
    if (isMisstake || hasCleared) co_return;
    stage->on_btn();
    if (eng::Rigidbody2D* hero = BodyOf(stage->pombo)) hero->SetAngularVelocity(0);
    // The hero may already rest in the exit when the wheel comes back to its first orientation.
    if (isStayingWheelOut && currentWheelRotation == 0) StartClear();
}

void ScStageC7::TriggerEnterWheelOut() {
    isStayingWheelOut = true;
    // The count reads 0 from the moment the last press is taken, while the wheel is still on its
    // way; without the isTurning test the stage would clear in mid-turn. The end of that turn
    // makes the check again.
    if (currentWheelRotation == 0 && !isTurning) StartClear();
}

void ScStageC7::StartClear() {
    if (hasCleared || isMisstake) return;
    // Set before the routine starts, so a fall during its pause no longer counts as a mistake.
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageC7::DoClear() {
    stage->off_btn();
    co_await eng::Wait(0.2);
    if (isMisstake) co_return;
    stage->off_btn();
    eng::Physics2D::SetCollidersEnabled(exitGate, false);
    stage->SetStageClear({}, 0);
}

void ScStageC7::CollisionEnterPombo(eng::GameObject* collisionObj) {
    // Contacts with anything not named ground_hole are ignored, and so are all contacts once the
    // stage has ended either way.
    if (isMisstake || hasCleared || !collisionObj || collisionObj->name() != "ground_hole") return;
    StartRoutine(DoCollisionEnterPombo());
}

eng::Routine ScStageC7::DoCollisionEnterPombo() {
    isMisstake = true;
    stage->off_btn();
    co_await MistakeAfter(0.5f);
}
