#include "ScStageA7.h"

#include "HintMenuNote.h"
#include "TreeShake.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_text.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CollisionSender.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageA7, [](auto& t) {
    t.Base("ScStageBase")
        .Required("car", &ScStageA7::car)
        .Required("carTire", &ScStageA7::carTire)
        .Required("controller", &ScStageA7::controller)
        .Required("treeBtn", &ScStageA7::treeBtn)
        .Required("treeBox", &ScStageA7::treeBox)
        .Required("controllerDownBtn", &ScStageA7::controllerDownBtn)
        .Required("controllerDownBtnDrop", &ScStageA7::controllerDownBtnDrop)
        .Required("carCracks", &ScStageA7::carCracks)
        .Required("manFace2", &ScStageA7::manFace2)
        .Required("manLine", &ScStageA7::manLine)
        .Field("tutorialNote1", &ScStageA7::tutorialNote1)
        .Field("tutorialNote1_tx", &ScStageA7::tutorialNote1_tx)
        .Handler("TouchTreeBtn", &ScStageA7::TouchTreeBtn)
        .Handler("DwonControlBtn", &ScStageA7::DwonControlBtn)
        .Handler("UpControlBtn", &ScStageA7::UpControlBtn)
        .State("isPressingControlBtn", &ScStageA7::isPressingControlBtn)
        .State("speedScale", &ScStageA7::speedScale)
        .State("hasAppearedTreeBtn", &ScStageA7::hasAppearedTreeBtn)
        .State("hasFallenCar", &ScStageA7::hasFallenCar)
        .State("hasFallenTire0", &ScStageA7::hasFallenTire0)
        .State("isMisstake", &ScStageA7::isMisstake)
        .State("rigidParkingStartTime", &ScStageA7::rigidParkingStartTime);
});

namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Only contacts with these two named pieces count as a landing; the car touching anything else,
// such as the road it drives on, is ignored.
bool IsLandingPiece(const eng::Collision2D& collision) {
    if (!collision.gameObject) return false;
    const std::string& name = collision.gameObject->name();
    return name == ScStageA7::kCornerClearName || name == ScStageA7::kGroundClearName;
}

}  // namespace

void ScStageA7::Prepare() {
    Show(tutorialNote1, false);
    Show(controllerDownBtn, false);
    for (eng::GameObject* crack : carCracks) Show(crack, false);
    Show(manFace2, false);
    Show(manLine, false);
    Show(controllerDownBtnDrop, true);

    if (auto* sender = car->GetComponent<CollisionSender>())
        sender->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterCar(c); };
    else
        eng::Log::Error(gameObject().scene()->name(), ": ", car->gameObject().Path(), ": the car has no CollisionSender");
    if (auto* sender = carTire[0]->GetComponentInParent<CollisionSender>();
        sender && &sender->gameObject() != &car->gameObject())
        sender->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterCarTire0(c); };
    else
        eng::Log::Error(gameObject().scene()->name(), ": ", carTire[0]->Path(), ": the first wheel's hub has no CollisionSender");

    // The missing button fits the socket.
    item->AddAction(controllerDownBtnDrop, ItemType::Arrow, [this] {
        hint->Pass(1, true);
        Show(controllerDownBtn, true);
        Show(controllerDownBtnDrop, false);
    }, {}, true);
}

void ScStageA7::StageStarted() {
    // The car rides the stage in as a kinematic body: dynamic, it would pick up the sliding
    // road's speed and run on into the hero once the road stops.
    if (car) car->SetBodyType(eng::RigidbodyType2D::Dynamic, true);
    StartRoutine(ShowTutorialNote1());
}

// The controller is brought in here with 1 and sent back with 0 when the first wheel lands.
void ScStageA7::PomboShowed() {
    if (controller) controller->Animate(1, 0.45f, eng::Ease::OutQuart);
}

void ScStageA7::StageClearGoal() {
    // The note otherwise goes away only when the game menu opens, so a player who clears the stage
    // without opening it still has it showing.
    Show(tutorialNote1, false);
    // The stage slides out now: a dynamic car would be dragged along by the moving road and
    // tossed out of the gap on the way.
    if (car) car->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
}

eng::Routine ScStageA7::ShowTutorialNote1() { co_await ShowHintMenuNote(tutorialNote1, tutorialNote1_tx); }

void ScStageA7::TouchTreeBtn() {
    if (!Interactable()) return;
    if (!hasAppearedTreeBtn) {
        StartRoutine(DoShakeTree());
        return;
    }
    // Once the button has left the tree (picked up, or already on the controller) the tree
    // has nothing more to give: taking it again would put a second Arrow in the box.
    if (!treeBtn->gameObject().activeSelf()) return;
    hint->Pass(0, true);
    item->touch_item(treeBtn->GetComponent<ItemObject>());
}

eng::Routine ScStageA7::DoShakeTree() {
    stage->off_btn();
    hasAppearedTreeBtn = true;
    co_await ::DoShakeTree(treeBox);
    PlaySe("brush", 1);
    treeBtn->Animate(1, 0.35f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.35);
    stage->on_btn();
}

void ScStageA7::DwonControlBtn(int shift) {
    if (!Interactable()) return;
    speedScale = float(shift);
    isPressingControlBtn = true;
}

void ScStageA7::UpControlBtn(int) {
    if (!Interactable()) return;
    isPressingControlBtn = false;
}

void ScStageA7::FixedUpdate() {
    if (!car || !car->isInWorld()) return;
    const float vx = car->velocity().x;
    // The push stops once the car reaches speed 3 and returns when it slows, which caps the
    // driving speed without setting the velocity directly.
    if (isPressingControlBtn && std::fabs(vx) < 3) car->AddForce({-10 * speedScale, 0});
    // fmod keeps the sign, so a negative rest is raised by 360 to bring the angle into one turn. A
    // rotation of -410 gives -50 and then 310, which is 5 degrees past the limit below and earns a
    // torque of 1.5; at 225 it would be 27.
    float z = std::fmod(car->rotation(), 360.0f);
    if (z < 0) z += 360;
    // Tipping clockwise past 45 degrees is pushed back, so the car never lands on its back.
    if (180 < z && z < 315) car->AddTorque((315 - z) * 0.3f);
    // Spin the wheels from the car's speed, not a timer, so a stalled car looks stalled.
    for (eng::GameObject* tire : carTire)
        if (tire) tire->transform().SetLocalRotation(tire->transform().localRotation() - 10 * vx);
}

// hasFallenTire0 is also what DoClear waits for, so it is set before StartClear: a landing on the
// wheel then needs no nudging.
void ScStageA7::CollisionEnterCarTire0(const eng::Collision2D& collision) {
    if (!IsLandingPiece(collision) || hasFallenTire0) return;
    hasFallenTire0 = true;
    PlaySe("pombo_hit_soft", 0.6f);
    controller->Animate(0, 0.35f, eng::Ease::InQuart);
    // A car that lands on this wheel first has landed as much as one that lands on its body.
    StartClear();
}

void ScStageA7::CollisionEnterCar(const eng::Collision2D& collision) {
    if (!IsLandingPiece(collision)) return;
    StartClear();
}

// The body and the wheel can both report the same landing, in either order and several times; the
// flag lets the first report start the clear.
void ScStageA7::StartClear() {
    if (hasFallenCar) return;
    hasFallenCar = true;
    PlaySe("pombo_hit_soft", 0.6f);
    StartRoutine(DoClear());
}

eng::Routine ScStageA7::DoClear() {
    stage->off_btn();
    isPressingControlBtn = false;
    rigidParkingStartTime = eng::Time::time();
    bool landed = false;
    while (eng::Time::time() - rigidParkingStartTime < kParkingLimit) {
        if (hasFallenTire0) {
            landed = true;
            break;
        }
        // A car that hangs on the edge is nudged towards the far wall and levelled.
        if (std::fabs(car->velocity().x) < 0.5f) {
            car->AddForce({4, 0});
            car->AddTorque(2);
        }
        co_await eng::NextFrame();
    }
    if (landed) {
        co_await eng::Wait(0.4);
    } else {
        // It landed crooked: lift it into its place across the gap.
        eng::Events::Emit("stage A7 car-parked");
        car->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
        eng::TweenLocalPosition(&car->gameObject(), {kParkingX, kParkingY, 0}, 0.9f, eng::Ease::InOutQuad);
        eng::TweenLocalRotation(&car->gameObject(), 0, 0.9f, eng::Ease::InOutQuad);
        co_await eng::Wait(0.9);
        car->SetVelocity({0, 0});
        car->SetAngularVelocity(0);
        car->SetBodyType(eng::RigidbodyType2D::Dynamic);
        co_await eng::Wait(0.4);
    }
    stage->SetStageClear({}, 0);
}

// A mistake is started once at most, while a bump after the landing runs the crack.
void ScStageA7::CollisionEnterPombo(eng::GameObject* other) {
    if (!other || other->name() != "car") return;
    if (hasFallenCar) {
        StartRoutine(DoCrack());
    } else if (!isMisstake) {
        StartRoutine(DoMisstake());
    }
}

// The first crack shows on impact; the man's face, his line and the second crack follow 0.2 s
// later. The size checks allow a scene with fewer cracks, and any beyond the second stay hidden.
eng::Routine ScStageA7::DoCrack() {
    PlaySe("pombo_hit_soft", 0.6f);
    if (!carCracks.empty()) Show(carCracks[0], true);
    co_await eng::Wait(0.2);
    Show(manFace2, true);
    Show(manLine, true);
    PlaySe("crack", 1);
    if (carCracks.size() > 1) Show(carCracks[1], true);
    co_await eng::Wait(0.2);
}

eng::Routine ScStageA7::DoMisstake() {
    isMisstake = true;
    stage->off_btn();
    isPressingControlBtn = false;
    PlaySe("pombo_hit_soft", 0.6f);
    if (auto* body = stage->pombo ? stage->pombo->GetComponent<eng::Rigidbody2D>() : nullptr)
        body->AddForce({-70, 0});
    co_await eng::Wait(0.5);
    ShowMistake();
}
