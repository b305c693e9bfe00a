/*
 * Runs a puzzle in which a missing button is shaken out of a tree, fitted to a controller and used
 * to drive a toy car until it drops into place. The buttons only set a flag and a direction;
 * FixedUpdate turns them into force. Contact of the car or its first wheel with a landing piece
 * leads through StartClear to DoClear, which settles the car and clears the stage. hasFallenCar
 * also decides what the hero's bump into the car means: a crack once it is set, a mistake before.
 */
#include "ScStageA7.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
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
#include "game/pages/PageMistake.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CharaPombo.h"
#include "game/stage/CollisionSender.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageA7, [](auto& t) {
    t.Base("ScStageBase")
        .Field("car", &ScStageA7::car)
        .Field("carTire", &ScStageA7::carTire)
        .Field("controller", &ScStageA7::controller)
        .Field("treeBtn", &ScStageA7::treeBtn)
        .Field("treeBox", &ScStageA7::treeBox)
        .Field("controllerDownBtn", &ScStageA7::controllerDownBtn)
        .Field("controllerDownBtnDrop", &ScStageA7::controllerDownBtnDrop)
        .Field("carCracks", &ScStageA7::carCracks)
        .Field("manFace2", &ScStageA7::manFace2)
        .Field("manLine", &ScStageA7::manLine)
        .Field("tutorialNote1", &ScStageA7::tutorialNote1)
        .Field("tutorialNote1_tx", &ScStageA7::tutorialNote1_tx)
        .Handler("TouchTreeBtn", &ScStageA7::TouchTreeBtn)
        .Handler("DwonControlBtn", &ScStageA7::DwonControlBtn)
        .Handler("UpControlBtn", &ScStageA7::UpControlBtn);
});

namespace {

void PlaySe(const char* key, float volume) {
    if (ScIndex::instance && ScIndex::instance->se) ScIndex::instance->se->PlaySe(key, volume);
}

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

ScStage* ScStageA7::Stage() const { return GetComponent<ScStage>(); }

void ScStageA7::Start() {
    ScStage* stage = Stage();
    item = stage ? stage->itemController() : nullptr;
    hint = stage ? stage->hintController() : nullptr;
    // Later methods use several of these without a null check, so nothing is hooked up unless all
    // are present.
    if (!stage || !item || !hint || !car || carTire.empty() || !controller || !treeBtn || !treeBox) {
        eng::Log::Error("StageA7: ScStageA7 needs ScStage, ItemController and HintController on its object and "
                        "car, carTire, controller, treeBtn and treeBox set");
        return;
    }
    // The order of the three hints matters, because they are passed by index: 0 when the button is
    // taken from the tree, 1 when it is fitted to the controller.
    hint->AddHint(Word("Try to find the button \nthat moves the radio controller \nbackwards!",
                       "ラジコンを\nうしろに動かすボタンを\n探そう！", "找出讓遙控車\n往後開的按鈕吧！",
                       "¡Busca el botón \nque mueve el coche \nhacia atrás!",
                       "무선 조종 자동차를\n뒤로 움직이는 버튼을\n찾아보세요!"));
    hint->AddHint(Word("What if I put the button \nI got on the RC controller?",
                       "手に入れたボタンを\nラジコンのコントローラーに\n付けよう！", "把拿到的按鈕\n裝到遙控器上\n會怎麼樣呢？",
                       "¿Y si pongo el botón \nque encontré \nen el control remoto?",
                       "얻은 버튼을\n리모컨에\n달아 보면 어떨까요?"));
    hint->AddHint(Word("Press the buttons \non the controller \nto move the car backwards!",
                       "コントローラーに付けた\nボタンを押して\n車をうしろに動かそう！", "按下遙控器上的按鈕\n讓車子往後開吧！",
                       "¡Pulsa los botones \ndel control remoto para \nmover el coche hacia atrás!",
                       "리모컨에 단 버튼을\n눌러서 자동차를\n뒤로 움직여 보세요!"));

    Show(tutorialNote1, false);
    Show(controllerDownBtn, false);
    for (eng::GameObject* crack : carCracks) Show(crack, false);
    Show(manFace2, false);
    Show(manLine, false);
    // The empty socket and the fitted button are two objects of which one is shown at a time; the
    // drop action below swaps them.
    Show(controllerDownBtnDrop, true);

    if (auto* sender = car->GetComponent<CollisionSender>())
        sender->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterCar(c); };
    else
        eng::Log::Error("StageA7: the car has no CollisionSender");
    // The search climbs through the parents, so a wheel whose hub has no sender could find the
    // car's own. Hooking that one would overwrite the callback set just above, hence the
    // comparison with the car.
    if (auto* sender = carTire[0]->GetComponentInParent<CollisionSender>();
        sender && &sender->gameObject() != &car->gameObject())
        sender->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterCarTire0(c); };
    else
        eng::Log::Error("StageA7: the first wheel's hub has no CollisionSender");
    if (auto* pombo = stage->pombo ? stage->pombo->GetComponent<CharaPombo>() : nullptr)
        pombo->collisionEnterAction = [this](eng::GameObject* other) { CollisionEnterPombo(other); };
    item->touchAction = [this](ItemObject*) { TouchItem(); };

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

eng::Routine ScStageA7::ShowTutorialNote1() {
    // A player who has already been shown the menu gets no note.
    if (Common::hasShown_gameMenu || !tutorialNote1) co_return;
    co_await eng::Wait(1);
    if (tutorialNote1_tx) tutorialNote1_tx->text = DataWord::stageHintlNote.data();
    Show(tutorialNote1, true);
    GameMenuPanel* menu = ScIndex::instance ? ScIndex::instance->gameMenuPanel : nullptr;
    co_await eng::WaitUntil([menu] { return menu && menu->isOpen; });
    Show(tutorialNote1, false);
}

// The first touch shakes the button out and a later one takes it, so the tree serves both steps
// through one handler.
void ScStageA7::TouchTreeBtn() {
    ScStage* stage = Stage();
    if (!stage || !stage->stageInteractable) return;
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
    ScStage* stage = Stage();
    stage->off_btn();
    // Set before the first wait, so a further touch cannot start a second shake.
    hasAppearedTreeBtn = true;
    // Each wait equals the tween before it, so the swings follow one another without overlapping:
    // three of 0.2 s and 0.35 s for the button, 0.95 s in all.
    eng::TweenLocalRotation(treeBox, 3, 0.2f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.2);
    eng::TweenLocalRotation(treeBox, -3, 0.2f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.2);
    eng::TweenLocalRotation(treeBox, 0, 0.2f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.2);
    PlaySe("brush", 1);
    treeBtn->Animate(1, 0.35f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.35);
    stage->on_btn();
}

// The sign of shift gives the direction: 1 makes FixedUpdate push with -10 along x, and -1 with
// +10. The push lasts until the flag is cleared.
void ScStageA7::DwonControlBtn(int shift) {
    ScStage* stage = Stage();
    if (!stage || !stage->stageInteractable) return;
    speedScale = float(shift);
    isPressingControlBtn = true;
}

// A release is ignored while the stage is not interactable, which is why DoClear and DoMisstake
// clear the flag themselves.
void ScStageA7::UpControlBtn(int) {
    ScStage* stage = Stage();
    if (!stage || !stage->stageInteractable) return;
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
    ScStage* stage = Stage();
    stage->off_btn();
    // The player may still be holding a button, and its release might be ignored from here on;
    // left set, the flag would keep driving the car while it settles.
    isPressingControlBtn = false;
    rigidParkingStartTime = eng::Time::time();
    bool landed = false;
    // Checks once a frame until the first wheel has landed or kParkingLimit has passed; running
    // out of time leads to the lift below.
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
        // Kinematic, the car is not moved by gravity or contacts, which would otherwise work
        // against the two tweens.
        car->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
        eng::TweenLocalPosition(&car->gameObject(), {kParkingX, kParkingY, 0}, 0.9f, eng::Ease::InOutQuad);
        eng::TweenLocalRotation(&car->gameObject(), 0, 0.9f, eng::Ease::InOutQuad);
        co_await eng::Wait(0.9);
        // Both velocities are cleared before the body turns dynamic again, so it starts from rest
        // in its parked place and does not carry on with leftover motion.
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
    ScStage* stage = Stage();
    // Set before the first wait, so further bumps during the half second do not push the hero
    // again or open the page twice.
    isMisstake = true;
    stage->off_btn();
    isPressingControlBtn = false;
    PlaySe("pombo_hit_soft", 0.6f);
    // The push is along negative x and throws the hero back from the car; without a body the
    // mistake still runs its course.
    if (auto* body = stage->pombo ? stage->pombo->GetComponent<eng::Rigidbody2D>() : nullptr)
        body->AddForce({-70, 0});
    co_await eng::Wait(0.5);
    if (ScIndex::instance && ScIndex::instance->pageMistake) ScIndex::instance->pageMistake->ShowPage();
}
