/*
 * Runs a chain of locks and keys that ends in a car ride. Prepare hides or disables what is not
 * yet reachable and binds an item type to each target; each bound action then opens the way to the
 * next item. The order is hammer on the box, Key0 on the case, the record on the player, Key1 on
 * the cage and Key2 on the shutter. Unlocking the shutter sets hasCleared and makes the car solid,
 * and the hero's collision with it starts the ride, once, through isDriving. The goal is reported
 * after the car has driven off.
 */
#include "ScStageC10.h"

#include "WoodenBox.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics2d.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundBgm.h"
#include "game/stage/CharaPomboController.h"
#include "game/stage/ScStage.h"
#include "game/stages/forest/CharaBird.h"

ENG_REGISTER(ScStageC10, [](auto& t) {
    t.Base("ScStageBase")
        .Required("itemHammer", &ScStageC10::itemHammer)
        .Required("dropWoodenBox", &ScStageC10::dropWoodenBox)
        .Required("itemKey0", &ScStageC10::itemKey0)
        .Required("caseBox", &ScStageC10::caseBox)
        .Required("padLock0", &ScStageC10::padLock0)
        .Required("caseTopBox", &ScStageC10::caseTopBox)
        .Required("record0", &ScStageC10::record0)
        .Required("recordPlayerBox", &ScStageC10::recordPlayerBox)
        .Required("recordPlayer", &ScStageC10::recordPlayer)
        .Required("record1", &ScStageC10::record1)
        .Required("recordPlayerNeedle", &ScStageC10::recordPlayerNeedle)
        .Required("onpuBox", &ScStageC10::onpuBox)
        .Required("onpuYCurve", &ScStageC10::onpuYCurve)
        .Required("onpuScaleCurve", &ScStageC10::onpuScaleCurve)
        .Required("onpu", &ScStageC10::onpu)
        .Required("itemKey1", &ScStageC10::itemKey1)
        .Required("cage", &ScStageC10::cage)
        .Required("padLock1", &ScStageC10::padLock1)
        .Required("bird", &ScStageC10::bird)
        .Required("birdLine", &ScStageC10::birdLine)
        .Required("hole", &ScStageC10::hole)
        .Required("itemKey2", &ScStageC10::itemKey2)
        .Required("padLock2", &ScStageC10::padLock2)
        .Required("shutter", &ScStageC10::shutter)
        .Required("car", &ScStageC10::car)
        .Required("carPomboPos", &ScStageC10::carPomboPos)
        .Required("smokeCenter", &ScStageC10::smokeCenter)
        .Required("tires", &ScStageC10::tires)
        .Required("smoke", &ScStageC10::smoke)
        .Required("carStars", &ScStageC10::carStars)
        .State("crDropRecord", [](ScStageC10& s) { return bool(s.crDropRecord); })
        .State("onpuCount", &ScStageC10::onpuCount)
        .State("carSpeed", &ScStageC10::carSpeed)
        .State("hasCleared", &ScStageC10::hasCleared)
        .State("isDriving", &ScStageC10::isDriving)
        .Handler("TouchDebugBtn1", &ScStageC10::TouchDebugBtn1)
        .Handler("TouchDebugBtn2", &ScStageC10::TouchDebugBtn2);
});

namespace {

// Hint steps in solving order. They are passed when the step is done, so kHintNotes goes with
// taking Key1 and kHintKey1 with using it.
constexpr int kHintBox = 0;
constexpr int kHintKey0 = 1;
constexpr int kHintRecord = 2;
constexpr int kHintNotes = 3;
constexpr int kHintKey1 = 4;

// Changes only the opacity of the sprites found and keeps their tint.
void SetAlpha(eng::GameObject* object, float a) {
    for (eng::SpriteRenderer* sprite : object->GetComponentsInChildren<eng::SpriteRenderer>()) {
        eng::Color c = sprite->color;
        c.a = a;
        sprite->color = c;
    }
}

void FadeOut(eng::GameObject* object, float duration) {
    for (eng::SpriteRenderer* sprite : object->GetComponentsInChildren<eng::SpriteRenderer>())
        eng::TweenAlpha(sprite, 0, duration, eng::Ease::Linear);
}

}  // namespace

void ScStageC10::Prepare() {
    m_onpuY = ToCurve(onpuYCurve);
    m_onpuScale = ToCurve(onpuScaleCurve);

    dropWoodenBox->gameObject().SetActive(true);
    caseBox->SetActive(true);
    hole->SetActive(true);
    shutter->gameObject().SetActive(true);
    record1->SetActive(false);
    birdLine->SetActive(false);
    smokeCenter->SetActive(false);
    for (eng::GameObject* star : carStars) star->SetActive(false);
    onpuBox->gameObject().SetActive(false);
    // The green key lies inside the box: out of reach until the box breaks.
    itemKey0->SetActive(false);
    // The record lies in the shut case until the lid opens.
    eng::Physics2D::SetCollidersEnabled(&record0->gameObject(), false);
    eng::Physics2D::SetCollidersEnabled(&itemKey2->gameObject(), false);
    // The car takes the hero only once the shutter is up.
    eng::Physics2D::SetCollidersEnabled(car, false);

    item->AddAction(&dropWoodenBox->gameObject(), ItemType::Hammer, [this] { DropedWoodenBox(); }, {}, true);
    item->AddAction(padLock0, ItemType::Key0, [this] { StartRoutine(DoDropPadLock0()); }, {}, true);
    // The handle is kept because this routine loops without end; TouchItem stops it when Key1 is
    // taken.
    item->AddAction(recordPlayer, ItemType::Ball, [this] { crDropRecord = StartRoutine(DoDropRecord()); }, {}, true);
    item->AddAction(padLock1, ItemType::Key1, [this] { StartRoutine(DoDropPadLock1()); }, {}, true);
    item->AddAction(padLock2, ItemType::Key2, [this] { JudgeClear(); }, {}, true);
}

void ScStageC10::DropedWoodenBox() {
    stage->off_btn();
    // Set before the break starts, so the key can appear at the hit, ahead of the callback that
    // ends the break.
    dropWoodenBox->hitAction = [this] { itemKey0->SetActive(true); };
    dropWoodenBox->AnimateBreak([this] { BreakedWoodenBox(); });
}

void ScStageC10::BreakedWoodenBox() {
    hint->Pass(kHintBox, true);
    // Pairs with the off_btn in DropedWoodenBox, once the break animation has reported its end.
    stage->on_btn();
}

// Reacts to a picked-up item: the record removes the case it lay in, and Key1 shuts down the
// record player. A null item is ignored.
void ScStageC10::TouchItem(ItemObject* itemObj) {
    if (!itemObj) return;
    if (itemObj->itemType == ItemType::Ball) {
        caseBox->SetActive(false);
    } else if (itemObj->itemType == ItemType::Key1) {
        hint->Pass(kHintNotes, true);
        StopRoutine(crDropRecord);
        // DoOnpu runs as a routine of its own and checks its loop condition only every 2 seconds,
        // so it is stopped directly as well.
        StopRoutine(m_crOnpu);
        onpuBox->positionTween.Kill();
        recordPlayerBox->SetActive(false);
    }
}

eng::Routine ScStageC10::DoDropPadLock0() {
    hint->Pass(kHintKey0, true);
    co_await eng::Wait(0.1f);
    PlaySe("unlock", 1);
    padLock0->SetActive(false);
    caseTopBox->Animate(1, 0.5f, eng::Ease::OutQuad);
    record0->Animate(1, 0.5f, eng::Ease::OutQuad);
    // As long as the lid and record tweens, so the record can be touched only once it has come
    // out.
    co_await eng::Wait(0.5f);
    eng::Physics2D::SetCollidersEnabled(&record0->gameObject(), true);
}

eng::Routine ScStageC10::DoDropRecord() {
    hint->Pass(kHintRecord, true);
    record1->SetActive(true);
    recordPlayerNeedle->Animate(1, 0.3f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.3f);
    // Started alongside, not awaited: the bubbles run their own 2-second rounds while this routine
    // goes on turning the disc.
    m_crOnpu = StartRoutine(DoOnpu());
    eng::Transform& disc = record1->transform();
    while (true) {
        co_await eng::Wait(0.2f);
        // Flips the disc between 0 and 180 degrees, a full turn every 0.4 s; an angle other than 0
        // goes back to 0 first.
        disc.SetLocalRotation(disc.localRotation() == 0 ? 180.0f : 0.0f);
    }
}

eng::Routine ScStageC10::DoOnpu() {
    eng::GameObject* bubble = &onpuBox->gameObject();
    bubble->SetActive(true);
    const eng::Vec3 from = onpuBox->startPosition;
    const eng::Vec3 to = onpuBox->endPosition;
    while (recordPlayerBox->activeSelf()) {
        // The key shows up in the last round of each cycle. With a cycle of 3, counts 0 and 1
        // bring a note, 2 brings the key, and the count wraps to 0, so a missed key comes round
        // again.
        const bool keyTurn = onpuCount + 1 == kOnpuCycle;
        onpu->SetActive(!keyTurn);
        itemKey1->SetActive(keyTurn);
        // Each round begins back at the start and at zero size, as the previous one left the
        // bubble at its end.
        bubble->transform().SetLocalPosition(from);
        bubble->transform().SetLocalScale({0, 0, 1});
        eng::TweenLocalPositionX(bubble, to.x, 2, eng::Ease::Linear);
        // Steady movement in x with a curve in y makes the path wave or bend as the configured
        // curve says.
        eng::TweenLocalPositionY(bubble, to.y, 2).SetEase(m_onpuY);
        eng::TweenScale(bubble, 1, 2).SetEase(m_onpuScale);
        // Matches the three tweens, so a new round does not start over running ones.
        co_await eng::Wait(2);
        onpuCount = (onpuCount + 1) % kOnpuCycle;
    }
}

eng::Routine ScStageC10::DoDropPadLock1() {
    hint->Pass(kHintKey1, true);
    co_await eng::Wait(0.1f);
    PlaySe("unlock", 1);
    padLock1->SetActive(false);
    FadeOut(cage, 0.5f);
    co_await eng::Wait(0.5f);
    birdLine->SetActive(true);
    co_await eng::Wait(0.5f);
    birdLine->SetActive(false);
    eng::GameObject* b = &bird->gameObject();
    eng::GameObject* key = &itemKey2->gameObject();
    bird->Flutter();
    if (auto* flight = b->GetComponent<TweenAssistance>()) {
        // The golden key hangs from the bird's feet and flies with it.
        const eng::Vec3 grip = key->transform().localPosition() - b->transform().localPosition();
        // Bird and key use the same times and easings, which keeps their offset fixed. With the
        // bird at (100, 50) and the key at (110, 20), grip is (10, -30); a flight to (400, 300)
        // takes the key to (410, 270). Local positions are compared, so both need the same parent
        // space.
        eng::TweenLocalPositionX(b, flight->endPosition.x, 1.4f, eng::Ease::InSine);
        eng::TweenLocalPositionY(b, flight->endPosition.y, 1.4f, eng::Ease::OutQuad);
        eng::TweenLocalPositionX(key, flight->endPosition.x + grip.x, 1.4f, eng::Ease::InSine);
        eng::TweenLocalPositionY(key, flight->endPosition.y + grip.y, 1.4f, eng::Ease::OutQuad);
    } else {
        eng::Log::Error(gameObject().Path(), ": the bird needs a TweenAssistance whose end is where it flies to");
    }
    co_await eng::Wait(1.4f);
    co_await eng::Wait(0.5f);
    PlaySe("injecting_air", 0.25f);
    // The key slows down sideways while it speeds up vertically, which reads as a fall.
    eng::TweenLocalPositionX(key, itemKey2->endPosition.x, 0.6f, eng::Ease::OutQuad);
    eng::TweenLocalPositionY(key, itemKey2->endPosition.y, 0.6f, eng::Ease::InQuad);
    eng::TweenLocalRotation(key, itemKey2->endEulerAngles.z, 0.6f, eng::Ease::OutSine);
    co_await eng::Wait(0.6f);
    PlaySe("pombo_hit_soft", 0.5f);
    // Disabled in Prepare; the key can be touched only after it has landed.
    eng::Physics2D::SetCollidersEnabled(key, true);
}

void ScStageC10::JudgeClear() {
    // Lets the clear start once, and not at all after TouchDebugBtn2 has set the flag.
    if (hasCleared) return;
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageC10::DoClear() {
    stage->off_btn();
    co_await eng::Wait(0.1f);
    PlaySe("unlock", 1);
    padLock2->SetActive(false);
    co_await eng::Wait(0.5f);
    PlaySe("open_shutter", 1);
    shutter->Animate(1, 0.5f, eng::Ease::InQuad);
    // Both pointers are checked, so the stage also runs without the index or its music.
    if (ScIndex::instance && ScIndex::instance->bgm) ScIndex::instance->bgm->StopBgm(3);
    co_await eng::Wait(0.5f);
    shutter->gameObject().SetActive(false);
    // The colliders come on after the shutter is gone and before SetStageClear, so the car is
    // ready to be hit when the hero sets off.
    eng::Physics2D::SetCollidersEnabled(car, true);
    co_await eng::Wait(0.2f);
    for (int i = 0; i < int(carStars.size()); ++i) {
        AnimateCarStar(i);
        // Stars overlap: each takes 0.2 s to grow and 0.1 s to fade, but the next one starts after
        // 0.1 s.
        co_await eng::Wait(0.1f);
    }
    co_await eng::Wait(1);
    stage->SetStageClear({"right_wall"}, 0);
}

void ScStageC10::AnimateCarStar(int i) {
    eng::GameObject* star = carStars[size_t(i)];
    star->SetActive(true);
    SetAlpha(star, 1);
    star->transform().SetLocalScale({0, 0, 1});
    // The pointer is captured by value because the fade begins long after this call has returned.
    eng::TweenScale(star, 1, 0.2f, eng::Ease::OutQuad).OnComplete([star] { FadeOut(star, 0.1f); });
}

void ScStageC10::CollisionEnterPombo(eng::GameObject* other) {
    // Only the hero sent off by the open shutter gets in, and only once.
    if (!other || other->name() != "car" || !hasCleared || isDriving) return;
    // Raised before the routine starts, so further contacts with the car are turned away at once.
    isDriving = true;
    StartRoutine(DoClear2());
}

// Seats the hero in the car with a hop, starts the engine and smoke, drives off and then reports
// the goal.
eng::Routine ScStageC10::DoClear2() {
    eng::GameObject* pombo = stage->pombo;
    auto* hero = pombo->GetComponent<CharaPomboController>();
    if (hero) hero->StopAnimation();
    // Off again, so that the hero can move into the car without colliding with it.
    eng::Physics2D::SetCollidersEnabled(car, false);
    // Passing true keeps his place in the world, so he does not jump when he changes parent. From
    // here his local tweens run in the car's space, where the seat position must be given too.
    pombo->transform().SetParent(&car->transform(), true);
    const eng::Vec3 seat = carPomboPos->transform().localPosition();
    eng::TweenLocalPositionX(pombo, seat.x, 0.4f, eng::Ease::Linear);
    // First half of the hop: y rises to 23 above the seat in 0.2 s and falls back to it in the
    // next 0.2 s, while x and the rotation take the whole 0.4 s.
    eng::TweenLocalPositionY(pombo, seat.y + 0.23f * 100, 0.2f, eng::Ease::OutQuad);
    eng::TweenLocalRotation(pombo, 0, 0.4f, eng::Ease::Linear);
    co_await eng::Wait(0.2f);
    eng::TweenLocalPositionY(pombo, seat.y, 0.2f, eng::Ease::InQuad);
    co_await eng::Wait(0.2f);
    co_await eng::Wait(0.4f);
    PlaySe("car", 1);
    smokeCenter->SetActive(true);
    smokeCenter->transform().SetLocalScale({0.1f, 0.1f, 1});
    eng::TweenScale(smokeCenter, 1, 0.5f, eng::Ease::OutQuad);
    co_await eng::Wait(0.5f);
    co_await eng::Wait(0.4f);
    eng::TweenAlpha(smoke, 0, 0.5f, eng::Ease::OutQuad);
    // A linear rise in wheel speed goes with the car's InQuad movement, whose speed also grows
    // evenly. Starting from 0, carSpeed is 600 halfway, at 1.2 s.
    eng::TweenFloat([this] { return carSpeed; }, [this](float v) { carSpeed = v; }, 1200, 2.4f, eng::Ease::Linear);
    eng::TweenLocalPositionX(car, 815, 2.4f, eng::Ease::InQuad).OnUpdate([this] {
        // Scaled by the frame time, so the spin does not depend on the frame rate: at speed 600, a
        // frame of 0.02 s turns the tires by -12 degrees.
        const float turn = -carSpeed * eng::Time::deltaTime();
        for (eng::GameObject* tire : tires) tire->transform().SetLocalRotation(tire->transform().localRotation() + turn);
    });
    co_await eng::Wait(2.4f);
    car->SetActive(false);
    if (hero) hero->SetStageClearGoal();
}

// Development shortcuts, bound in no scene.
void ScStageC10::TouchDebugBtn1() {
    if (!Interactable()) return;
    // Puts away the objects of the first steps, then hands over Key1 as if it had been touched.
    itemHammer->SetActive(false);
    itemKey0->SetActive(false);
    caseBox->SetActive(false);
    dropWoodenBox->gameObject().SetActive(false);
    if (auto* key = itemKey1->GetComponent<ItemObject>()) item->touch_item(key);
}

void ScStageC10::TouchDebugBtn2() {
    if (!Interactable() || hasCleared) return;
    // Blocks JudgeClear, so the shutter and car sequence cannot start as well; the goal is
    // reported directly.
    hasCleared = true;
    stage->off_btn();
    if (auto* hero = stage->pombo->GetComponent<CharaPomboController>()) hero->SetStageClearGoal();
}
