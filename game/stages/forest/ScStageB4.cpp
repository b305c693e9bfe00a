/*
 * Runs a three-digit number lock whose right code opens the way. Each tap advances one wheel,
 * updates its picture and compares all three digits with kCode. A match sets hasCleared and starts
 * a routine that locks the buttons, hands over the hat if it was left behind, and moves the arms
 * and the stone before the stage is cleared. Bumping into tavik starts a separate, endless eye
 * animation that has no part in the solution.
 */
#include "ScStageB4.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(ScStageB4Number, [](auto& r) {
    r.Required("num", &ScStageB4Number::num).Required("btn", &ScStageB4Number::btn).Field("currentNum", &ScStageB4Number::currentNum);
});

ENG_REGISTER(ScStageB4, [](auto& t) {
    t.Base("ScStageBase")
        .Required("eye", &ScStageB4::eye)
        .Required("itemHat", &ScStageB4::itemHat)
        .Required("stone", &ScStageB4::stone)
        .Required("armL", &ScStageB4::armL)
        .Required("armR", &ScStageB4::armR)
        .Required("checkerNums", &ScStageB4::checkerNums)
        .Required("checkerNumSps", &ScStageB4::checkerNumSps)
        .Required("checker", &ScStageB4::checker)
        .Required("screen", &ScStageB4::screen)
        .State("hasHitTavik", &ScStageB4::hasHitTavik)
        .State("hasGotHat", &ScStageB4::hasGotHat)
        .State("hasCleared", &ScStageB4::hasCleared)
        .State("screenPos", &ScStageB4::screenPos)
        .Handler("touch_numberChange", &ScStageB4::touch_numberChange)
        .Handler("touch_numberDwon", &ScStageB4::touch_numberDwon)
        .Handler("touch_numberUp", &ScStageB4::touch_numberUp);
});

namespace {

constexpr int kHintHat = 0;

// The object's own renderer wins over one found in its children; null comes back if there is
// neither, so callers check the result.
eng::SpriteRenderer* Picture(eng::GameObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<eng::SpriteRenderer>()) return own;
    return object->GetComponentInChildren<eng::SpriteRenderer>(true);
}

void Tint(eng::GameObject* object, float grey) {
    if (eng::SpriteRenderer* sprite = Picture(object)) sprite->color = {grey, grey, grey, 1};
}

}  // namespace

void ScStageB4::Prepare() {
    if (checkerNums.size() != 3 || checkerNumSps.size() != 10) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageB4 needs 3 checkerNums and 10 checkerNumSps");
        return;
    }
    // The rest position is stored once, so that ShakeScreen starts from and returns to a fixed
    // place however often it runs.
    screenPos = screen->transform().localPosition();
    eye->SetActive(false);
    itemHat->SetActive(true);
    // The wheels show their configured starting digits, which index the ten sprites directly.
    for (ScStageB4Number& wheel : checkerNums)
        if (eng::SpriteRenderer* digit = Picture(wheel.num)) digit->sprite = checkerNumSps[size_t(wheel.currentNum)];
    Timeline_1();
}

void ScStageB4::TouchItem(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Hat) return;
    hint->Pass(kHintHat, true);
    // DoClear reads this flag to decide whether the hat still has to be handed over.
    hasGotHat = true;
}

void ScStageB4::TintButton(int btnN, float grey) { Tint(checkerNums[size_t(btnN)].btn, grey); }

void ScStageB4::touch_numberDwon(int btnN) {
    if (!Interactable() || !IsWheel(btnN)) return;
    TintButton(btnN, 0.8f);
}

void ScStageB4::touch_numberUp(int btnN) {
    // After the clear DoClear has given the buttons their darker locked tint, and a late release
    // must not brighten them again.
    if (!IsWheel(btnN) || hasCleared) return;
    // Always let go of the tint, even when the stage stopped taking input mid-press.
    TintButton(btnN, 1);
}

void ScStageB4::touch_numberChange(int btnN) {
    if (!Interactable() || !IsWheel(btnN)) return;
    PlaySe("btn_number", 1);
    ScStageB4Number& wheel = checkerNums[size_t(btnN)];
    // The wheel advances first and the returned digit picks the sprite, so picture and currentNum
    // agree before the code is judged.
    const int digit = wheel.AddNumber();
    if (eng::SpriteRenderer* picture = Picture(wheel.num)) picture->sprite = checkerNumSps[size_t(digit)];
    JudgeClear();
}

void ScStageB4::JudgeClear() {
    if (hasCleared) return;
    // One wrong digit is enough to leave, without any mistake being shown; the player simply goes
    // on turning.
    for (size_t i = 0; i < checkerNums.size(); ++i)
        if (checkerNums[i].currentNum != kCode[i]) return;
    // Set before the routine starts, so no later call can start a second one.
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageB4::DoClear() {
    stage->off_btn();
    for (ScStageB4Number& wheel : checkerNums) {
        Tint(wheel.btn, 0.7f);
        // The buttons lose their box colliders as well, on top of the stage's input being switched
        // off.
        if (auto* box = wheel.btn->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
    }
    Tint(checker, 0.9f);
    co_await eng::Wait(0.5);
    // The code can be entered without taking the hat. It is then added to the box from where it
    // lies and hidden, so that it does not appear twice.
    if (!hasGotHat && itemHat->activeSelf()) {
        item->QuickAddItem(itemHat->GetComponent<ItemObject>(), itemHat->transform().position(), 0);
        itemHat->SetActive(false);
    }
    // Arms and stone start together. The arms need 0.3 seconds and the stone 0.5, so the wait
    // below makes the shake coincide with the stone's arrival.
    armL->Animate(1, 0.3f, eng::Ease::InOutQuad);
    armR->Animate(1, 0.3f, eng::Ease::InOutQuad);
    stone->Animate(1, 0.5f, eng::Ease::InQuad);
    co_await eng::Wait(0.5);
    ShakeScreen();
    co_await eng::Wait(0.5);
    stage->SetStageClear({}, 0);
}

void ScStageB4::ShakeScreen() {
    // The screen jumps up by 0.2 at once and bounces back down within 0.2 seconds.
    screen->transform().SetLocalPosition({screenPos.x, screenPos.y + 0.2f, screenPos.z});
    eng::TweenLocalPositionY(screen, screenPos.y, 0.2f, eng::Ease::OutBounce);
    PlaySe("dosun", 1);
}

void ScStageB4::CollisionEnterPombo(eng::GameObject* colObj) {
    // The flag keeps a second bump from starting another eye loop, whose flips would interfere
    // with the first.
    if (!colObj || colObj->name() != "tavik" || hasHitTavik) return;
    hasHitTavik = true;
    StartRoutine(DoMoveEye());
}

eng::Routine ScStageB4::DoMoveEye() {
    PlaySe("pombo_hit_soft", 0.6f);
    eye->SetActive(true);
    // He glances from side to side for as long as the stage lasts.
    while (true) {
        const eng::Vec3 scale = eye->transform().localScale();
        // Negating x mirrors the eye: a scale of 1 becomes -1, then 1 again, changing every 0.3
        // seconds.
        eye->transform().SetLocalScale({-scale.x, scale.y, scale.z});
        co_await eng::Wait(0.3);
    }
}
