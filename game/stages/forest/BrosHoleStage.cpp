/*
 * Turns button presses into walking brothers and decides which ending the stage gets. Presses and
 * releases drive the brothers, the hamburger and the button colours; the brothers report back
 * through the callback given in Prepare, and the third report calls the derived stage's
 * JudgeClear. The clear, the wrong arrangement and the hero's bump all have to win Finish first,
 * which keeps a second ending from starting.
 */
#include "BrosHoleStage.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(BrosHoleStage, [](auto& t) {
    t.Base("ScStageBase")
        .Required("hamburgerBox", &BrosHoleStage::hamburgerBox)
        .Required("hamburgerTw", &BrosHoleStage::hamburgerTw)
        .Required("lrBtn", &BrosHoleStage::lrBtn)
        .Required("brosses", &BrosHoleStage::brosses)
        .State("pressTime", &BrosHoleStage::pressTime)
        .State("hamburgerStartX", &BrosHoleStage::hamburgerStartX)
        .State("hasCleared", &BrosHoleStage::hasCleared)
        .State("isMisstake", &BrosHoleStage::isMisstake)
        .State("hasFinished", &BrosHoleStage::hasFinished)
        .State("fallList", &BrosHoleStage::fallList)
        .State("heldShift", &BrosHoleStage::heldShift)
        .Handler("touch_LRDwon", &BrosHoleStage::touch_LRDwon)
        .Handler("touch_LRUp", &BrosHoleStage::touch_LRUp)
        .Handler("Timeline_1", &BrosHoleStage::Timeline_1);
});

namespace {

constexpr int kHintHold = 0;
constexpr float kPressedGrey = 0.8f;
// The hero bounces back off a brother.
constexpr eng::Vec2 kHitForce{-70, 0};

bool IsBrotherName(const std::string& name) { return name == "brosA" || name == "brosB" || name == "brosC"; }

}  // namespace

void BrosHoleStage::Prepare() {
    // The handlers index both buttons directly, so a wrong count stops the setup here and the
    // press and release handlers check the button count again.
    if (lrBtn.size() != 2 || brosses.size() != 3) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": ", typeInfo()->name,
                        " needs 2 lrBtn and 3 brosses");
        return;
    }
    hamburgerStartX = hamburgerBox->transform().localPosition().x;
    for (CharaAbcBros3* bros : brosses) bros->Init([this](BrosType type) { OnFalled(type); });
}

void BrosHoleStage::touch_LRDwon(int shift) {
    // A press is refused while the stage takes no input, but touch_LRUp has no such check, so a
    // button can still be let go after the input is switched off.
    if (!Interactable() || (shift != -1 && shift != 1) || lrBtn.size() != 2) return;
    pressTime = eng::Time::time();
    heldShift = shift;
    lrBtn[shift < 0 ? 0 : 1]->color = {kPressedGrey, kPressedGrey, kPressedGrey, 1};
    // The hamburger shows on the side they walk to; the two buttons mirror its place.
    const eng::Vec3 p = hamburgerBox->transform().localPosition();
    // The starting x is the place for walking left: with a start of -200, shift -1 keeps -200 and
    // shift 1 gives 200. Using the stored start instead of the current x keeps repeated presses
    // from flipping it back and forth.
    hamburgerBox->transform().SetLocalPosition({hamburgerStartX * float(-shift), p.y, p.z});
    hamburgerTw->Animate(1, 0.2f, eng::Ease::OutBack, 0, TweenFlag::All);
    for (CharaAbcBros3* bros : brosses) bros->AnimationWalk(float(shift));
}

void BrosHoleStage::touch_LRUp(int shift) {
    if ((shift != -1 && shift != 1) || lrBtn.size() != 2) return;
    // Only a press the stage took counts for the hint: a release after a press that came
    // during the entrance has no press time of its own.
    if (heldShift == shift) {
        // Cleared at the first release, so the finger lifting after ReleaseBoth does not count the
        // same press again.
        heldShift = 0;
        // A short tap does not count for the hint: pressed at 10.0, a release at 10.3 passes
        // nothing and one at 10.5 does.
        if (eng::Time::time() - pressTime > kHintHoldSeconds) hint->Pass(kHintHold, true);
    }
    lrBtn[shift < 0 ? 0 : 1]->color = {1, 1, 1, 1};
    hamburgerTw->Animate(0, 0.2f, eng::Ease::InQuart, 0, TweenFlag::All);
    for (CharaAbcBros3* bros : brosses) bros->AnimationIdle();
}

void BrosHoleStage::ReleaseBoth() {
    touch_LRUp(-1);
    touch_LRUp(1);
}

void BrosHoleStage::OnFalled(BrosType brosType) {
    fallList.push_back(brosType);
    // Each brother reports at most once, so with three of them this is reached on the last fall
    // and not again.
    if (fallList.size() > 2) JudgeClear();
}

bool BrosHoleStage::Finish() {
    if (hasFinished) return false;
    // Set before anything else happens, so that whatever the calls below lead to finds the end
    // already taken.
    hasFinished = true;
    if (stage) stage->off_btn();
    // A finger still on a button walks nobody any more.
    ReleaseBoth();
    return true;
}

void BrosHoleStage::StartClear() {
    if (Finish()) BeginClear();
}

void BrosHoleStage::BeginClear() { StartRoutine(DoClear()); }

eng::Routine BrosHoleStage::DoClear() {
    hasCleared = true;
    co_await ClearAfter(0.3f);
}

void BrosHoleStage::ShowArrangementMistake() {
    if (Finish()) ArrangementMistake();
}

void BrosHoleStage::ArrangementMistake() {
    isMisstake = true;
    ShowMistake();
}

void BrosHoleStage::CollisionEnterPombo(eng::GameObject* colObj) {
    if (!colObj || !IsBrotherName(colObj->name())) return;
    // After the clear has begun, running into a brother is harmless: he just plays his hit
    // animation. After a mistake the contact falls through to Finish, which refuses it.
    if (hasCleared) {
        if (auto* bros = colObj->GetComponent<CharaAbcBros3>()) bros->AnimationHit();
        return;
    }
    if (!Finish()) return;
    StartRoutine(DoHitPomboBros());
}

eng::Routine BrosHoleStage::DoHitPomboBros() {
    isMisstake = true;
    PlaySe("pombo_hit_soft", 0.6f);
    if (auto* body = stage && stage->pombo ? stage->pombo->GetComponent<eng::Rigidbody2D>() : nullptr)
        body->AddForce(kHitForce);
    co_await eng::Wait(0.2f);
    // Finish has already let both buttons go; doing it again after the bounce makes sure the
    // brothers stand still when the mistake page comes.
    ReleaseBoth();
    ShowMistake();
}
