/*
 * Turns pad and button presses into the fighter's moves and checks his punches against the plate's
 * number. Pad handlers only set flags, apart from the crouch and idle poses, and FixedUpdate acts
 * on the flags at each physics step. A punch that reaches the car calls back into SetHit, which
 * stores its point in the ring of labels that JudgeClear reads from Update. hasCleared and
 * isMisstake shut each other out, so a stage ends either in DoClear or in DoHitPomboSumo.
 */
#include "KarateCarStage.h"

#include <string>

#include "CharaKarate2.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "game/items/HintController.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(PointTx, [](auto& r) { r.Required("trans", &PointTx::trans).Field("point", &PointTx::point); });

ENG_REGISTER(KarateCarStage, [](auto& t) {
    t.Base("ScStageBase")
        .Field("isDebug_rightNum", &KarateCarStage::isDebug_rightNum)
        .Required("karate", &KarateCarStage::karate)
        .Required("bakuhatsu", &KarateCarStage::bakuhatsu)
        .Required("carBody", &KarateCarStage::carBody)
        .Required("carTire", &KarateCarStage::carTire)
        .Required("smokes", &KarateCarStage::smokes)
        .Required("pointTxs", &KarateCarStage::pointTxs)
        .Required("curve", &KarateCarStage::curve)
        .Required("pointBox", &KarateCarStage::pointBox)
        .Required("wallL", &KarateCarStage::wallL)
        .Required("wallR", &KarateCarStage::wallR)
        .Field("hasTouchMove", &KarateCarStage::hasTouchMove)
        .Field("hasTouchPunch", &KarateCarStage::hasTouchPunch)
        .Field("isMisstake", &KarateCarStage::isMisstake)
        .Field("hasCleared", &KarateCarStage::hasCleared)
        .Field("isPressingUp", &KarateCarStage::isPressingUp)
        .Field("isPressingRight", &KarateCarStage::isPressingRight)
        .Field("isPressingDown", &KarateCarStage::isPressingDown)
        .Field("isPressingLeft", &KarateCarStage::isPressingLeft)
        .Field("baseCarBodyPos", &KarateCarStage::baseCarBodyPos)
        .Field("pointTxCount", &KarateCarStage::pointTxCount)
        .Field("rightNums", &KarateCarStage::rightNums)
        .Field("rightNums_debug", &KarateCarStage::rightNums_debug)
        .Handler("EnterBtnCross", &KarateCarStage::EnterBtnCross)
        .Handler("DwonBtnCross", &KarateCarStage::DwonBtnCross)
        .Handler("ExitBtnCross", &KarateCarStage::ExitBtnCross)
        .Handler("UpBtnCross", &KarateCarStage::UpBtnCross)
        .Handler("TouchBtnBall1", &KarateCarStage::TouchBtnBall1)
        .Handler("TouchBtnBall2", &KarateCarStage::TouchBtnBall2);
});

// A pure virtual destructor still needs a body, because the derived stages' destructors call it.
KarateCarStage::~KarateCarStage() = default;

namespace {
void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

void KarateCarStage::Prepare() {
    // The pad and a punch button are pressed together. Said here as well as in the scene, so
    // whichever of the root's first frames runs last, the stage plays with every finger.
    stage->isMultiTouch = true;
    eng::Input::SetMultiTouchEnabled(true);

    // Taken before any punch can move the car; ShakeCar starts and ends each shake here.
    baseCarBodyPos = carBody->transform().localPosition();
    for (PointTx& label : pointTxs) {
        Show(label.trans, false);
        if (!LabelText(label))
            eng::Log::Error(gameObject().scene()->name(), ": ", label.trans->Path(), ": a point label needs a TextMesh");
    }
    m_curve = ToCurve(curve);
}

void KarateCarStage::Teardown() {
    // The pages after the stage take one finger, as the game does everywhere else.
    eng::Input::SetMultiTouchEnabled(false);
}

// Also asked of hidden labels: Prepare checks them just after hiding them, and SetHit writes the
// number before showing one.
eng::TextMesh* KarateCarStage::LabelText(const PointTx& label) const {
    return label.trans ? label.trans->GetComponentInChildren<eng::TextMesh>(true) : nullptr;
}

// Returns the member's address, so press and release share one table of names and can tell the
// arms apart by comparing pointers. An unknown name is logged and gives null, which both callers
// ignore.
bool* KarateCarStage::CrossFlag(const std::string& direction) {
    if (direction == "up") return &isPressingUp;
    if (direction == "right") return &isPressingRight;
    if (direction == "down") return &isPressingDown;
    if (direction == "left") return &isPressingLeft;
    eng::Log::Error(gameObject().scene()->name(), ": no cross-pad arm \"", direction, "\"");
    return nullptr;
}

void KarateCarStage::PressCross(const std::string& direction) {
    if (!Interactable()) return;
    bool* flag = CrossFlag(direction);
    if (!flag) return;
    *flag = true;
    // Down is the one arm FixedUpdate does not poll, so its pose is set here. A repeated press
    // does no harm, as AnimateDown returns early when he is already crouching.
    if (flag == &isPressingDown) karate->AnimateDown();
}

// A finger that lifts or slides off an arm always lets go of it, even while the stage takes
// no input: a flag left set would walk the fighter on by itself once play resumes. Only the
// pose waits for play, so the run-away at the clear is not turned back to a stand.
void KarateCarStage::ReleaseCross(const std::string& direction) {
    bool* flag = CrossFlag(direction);
    if (!flag) return;
    *flag = false;
    if (!Interactable()) return;
    // Up has no held pose to leave, since AnimateJump goes to idle itself. If a side arm is still
    // held, the next physics step starts the walk again.
    if (flag != &isPressingUp) karate->AnimateIdle();
}

// Sliding onto an arm counts the same as pressing it, so a finger can move across the pad without
// lifting.
void KarateCarStage::EnterBtnCross(const std::string& direction) { PressCross(direction); }
void KarateCarStage::DwonBtnCross(const std::string& direction) { PressCross(direction); }
void KarateCarStage::ExitBtnCross(const std::string& direction) { ReleaseCross(direction); }
void KarateCarStage::UpBtnCross(const std::string& direction) { ReleaseCross(direction); }

// Walking and jumping add forces to the body, so they are applied once per physics step rather
// than once per frame.
void KarateCarStage::FixedUpdate() {
    if (!Interactable()) return;
    if (isPressingLeft) {
        HasTouch(true);
        karate->MoveSide(-1);
    }
    if (isPressingRight) {
        HasTouch(true);
        karate->MoveSide(1);
    }
    // Called on every step while held; AnimateJump's own lock keeps that from adding a force each
    // time.
    if (isPressingUp) karate->AnimateJump();
}

void KarateCarStage::TouchBtnBall1() { Punch(true); }
void KarateCarStage::TouchBtnBall2() { Punch(false); }

void KarateCarStage::Punch(bool isStrong) {
    if (!Interactable()) return;
    HasTouch(false);
    // The callback runs only if the fist finds its target. A press during a running punch is
    // dropped by AnimatePunch, though it still counts as a touch for the hint.
    karate->AnimatePunch(isStrong, [this, isStrong](eng::Vec2 pos, int point) { SetHit(pos, point, isStrong); });
}

void KarateCarStage::HasTouch(bool isMove) {
    (isMove ? hasTouchMove : hasTouchPunch) = true;
    // The first hint passes once the player has tried both moving and punching, in either order.
    if (hasTouchMove && hasTouchPunch) hint->Pass(0, true);
}

void KarateCarStage::SetHit(eng::Vec2 pos, int point, bool isStrong) {
    // A punch thrown just before the clear may land after it: the car is gone by then.
    if (hasCleared || isMisstake) return;
    hint->Pass(1, true);

    // The hit position is 2D, so the flash keeps its own depth, as the label does below.
    const float flashDepth = bakuhatsu->transform().position().z;
    bakuhatsu->transform().SetPosition({pos.x, pos.y, flashDepth});
    const float flash = isStrong ? kFlashScaleStrong : kFlashScaleWeak;
    bakuhatsu->startScale = {flash, flash, flash};
    bakuhatsu->Animate(1, 0, 0.15f, eng::Ease::OutQuart);

    // Punches from above (3 and 6) shake the car up and down, the others sideways.
    ShakeCar(point == 3 || point == 6, isStrong ? 1.8f : 0.5f);

    // The labels form a ring with pointTxCount at the newest. With four labels and a start at 0,
    // hits go to 1, 2, 3, 0 and then 1 again, each replacing the oldest.
    pointTxCount = (pointTxCount + 1) % int(pointTxs.size());
    PointTx& label = pointTxs[size_t(pointTxCount)];
    if (eng::TextMesh* text = LabelText(label)) text->text = std::to_string(point);
    const float labelDepth = label.trans->transform().position().z;
    label.trans->transform().SetPosition({pos.x, pos.y, labelDepth});
    Show(label.trans, true);
    // A quick series of punches can come back to a label that is still rising, and its old tween
    // would fight the new one.
    label.tween.Kill();
    label.tween = eng::TweenPositionY(label.trans, pointBox->transform().position().y, 0.7f).SetEase(m_curve);
    // JudgeClear compares this value, not the text on the label.
    label.point = point;
}

// The shake is measured in world units; the car body moves in the stage's canvas units.
void KarateCarStage::ShakeCar(bool vertical, float d) {
    carTween.Kill();
    const eng::Vec3 base = baseCarBodyPos;
    d *= kCanvasUnitsPerWorldUnit;
    // A shake cut short leaves the car off its place; going back to the base first keeps quick
    // punches from shifting it bit by bit.
    carBody->transform().SetLocalPosition(base);
    carTween = eng::Sequence();
    if (vertical) {
        // A strong punch has d = 1.8 * 100 = 180, so the car dips 9 units, rises 3.6 above its
        // base and settles, all in 0.08 s.
        carTween.Append(eng::TweenLocalPositionY(carBody, base.y - 0.05f * d, 0.03f, eng::Ease::OutQuart))
            .Append(eng::TweenLocalPositionY(carBody, base.y + 0.02f * d, 0.03f, eng::Ease::InOutQuart))
            .Append(eng::TweenLocalPositionY(carBody, base.y, 0.02f, eng::Ease::InQuart));
    } else {
        carTween.Append(eng::TweenLocalPositionX(carBody, base.x + 0.05f * d, 0.03f, eng::Ease::OutQuart))
            .Append(eng::TweenLocalPositionX(carBody, base.x - 0.02f * d, 0.03f, eng::Ease::InOutQuart))
            .Append(eng::TweenLocalPositionX(carBody, base.x, 0.02f, eng::Ease::InQuart));
    }
}

void KarateCarStage::Update() {
    const float drift = kLabelDrift * eng::Time::deltaTime();
    for (PointTx& label : pointTxs) {
        // Hidden labels stay put, and a rising one belongs to its tween. The drift takes over when
        // the tween ends and lasts until SetHit uses the label again.
        if (!label.trans || !label.trans->activeSelf() || label.tween.IsActive()) continue;
        eng::Vec3 p = label.trans->transform().localPosition();
        label.trans->transform().SetLocalPosition({p.x, p.y + drift, p.z});
    }
    if (Interactable() && !hasCleared && !isMisstake && JudgeClear()) {
        // Set before the routine starts, because the points still match on later frames and would
        // start the clear again.
        hasCleared = true;
        StartRoutine(DoClear());
    }
}

bool KarateCarStage::JudgeClear() const {
    const std::vector<int>& answer = isDebug_rightNum ? rightNums_debug : rightNums;
    const size_t n = pointTxs.size();
    // The answer needs exactly one number per label; any other length can never clear the stage.
    if (n == 0 || answer.size() != n) return false;
    // Starts one past the newest, which is the oldest. With four labels and pointTxCount at 2, the
    // order read is 3, 0, 1, 2.
    for (size_t i = 0; i < n; ++i)
        if (pointTxs[(size_t(pointTxCount) + 1 + i) % n].point != answer[i]) return false;
    return true;
}

// Smoke and sound come first, the tires at about 0.05 s, the car vanishes at 0.4 s, the fighter is
// startled at 0.7 s, the clear is reported at 2.2 s and the tires are hidden at 2.7 s.
eng::Routine KarateCarStage::DoClear() {
    stage->off_btn();
    PlaySe("break", 1);
    for (TweenAssistance* smoke : smokes) smoke->Animate(1, 0.4f, eng::Ease::OutQuart);
    co_await eng::Wait(0.05);
    // At least one tire is required; the second is optional.
    carTire[0]->Animate(1, 1.5f, eng::Ease::OutQuart);
    if (carTire.size() > 1) carTire[1]->Animate(1, 1.2f, eng::Ease::OutQuart);
    co_await eng::Wait(0.35);
    Show(carBody, false);
    for (TweenAssistance* smoke : smokes)
        if (auto* sprite = smoke->gameObject().GetComponentInChildren<eng::SpriteRenderer>())
            eng::TweenAlpha(sprite, 0, 0.6f, eng::Ease::InSine);
    co_await eng::Wait(0.3);
    // He stands startled for 0.7 s before running, so the walls hidden next are gone by the time
    // he sets off.
    karate->StartSurprizeAndRun();
    Show(wallL, false);
    Show(wallR, false);
    co_await eng::Wait(1.5);
    stage->SetStageClear({"s10_corner_out_2", "s10_corner_out"}, 0);
    co_await eng::Wait(0.5);
    for (TweenAssistance* tire : carTire) Show(&tire->gameObject(), false);
}

// The fighter is recognised by his object's name, so renaming it in the scene would stop this
// failure from triggering.
void KarateCarStage::CollisionEnterPombo(eng::GameObject* other) {
    // Once the car has broken the fighter runs away and the hero follows: nothing fails then.
    if (!other || other->name() != "karate" || isMisstake || hasCleared) return;
    // Set at once, so a punch still in flight cannot score and a second contact cannot start the
    // routine again.
    isMisstake = true;
    StartRoutine(DoHitPomboSumo());
}

eng::Routine KarateCarStage::DoHitPomboSumo() {
    stage->off_btn();
    PlaySe("pombo_hit_soft", 0.6f);
    co_await MistakeAfter(0.5);
}

void KarateCarStage::StageClearGoal() {
    // The run loops without an end of its own, so it is stopped here before he is hidden.
    karate->EndSurprizeAndRun();
    Show(&karate->gameObject(), false);
}
