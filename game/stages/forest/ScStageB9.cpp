/*
 * Runs a stage in which two lemons, tipped out of a bag, each need stripes and a flower before
 * they fly at the gymnast and sting her. Prepare gives each lemon one drop action per part, and
 * the drop that finds the other part already on calls BeeFly. The flight's callback raises
 * stungCount and starts DoSting, which calls on_btn after the first sting and starts DoClear after
 * the second. stungCount thus picks the flight, the sting pose and the end of the stage.
 */
#include "ScStageB9.h"

#include "CharaBee.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"
#include "game/stages/street/CharaGymnast2.h"

ENG_REGISTER(ScStageB9, [](auto& t) {
    t.Base("ScStageBase")
        .Required("boxBox", &ScStageB9::boxBox)
        .Required("lemonBox", &ScStageB9::lemonBox)
        .Required("dish", &ScStageB9::dish)
        .Required("sodaOnDish", &ScStageB9::sodaOnDish)
        .Required("gymnast", &ScStageB9::gymnast)
        .Required("footArea", &ScStageB9::footArea)
        .Required("moveLine", &ScStageB9::moveLine)
        .Required("bees", &ScStageB9::bees)
        .Required("flowerItemSp", &ScStageB9::flowerItemSp)
        .Required("flower1", &ScStageB9::flower1)
        .Field("head0Pos", &ScStageB9::head0Pos)
        .Field("head1Pos", &ScStageB9::head1Pos)
        .Handler("TouchBox", &ScStageB9::TouchBox)
        .Handler("TouchFoot", &ScStageB9::TouchFoot)
        .Handler("TouchFlower1", &ScStageB9::TouchFlower1)
        .Handler("TouchDebugFly", &ScStageB9::TouchDebugFly)
        .State("hasShownFlower1", &ScStageB9::hasShownFlower1)
        .State("isDrinking", &ScStageB9::isDrinking)
        .State("isInSplit", &ScStageB9::isInSplit)
        .State("hasHitGymnast", &ScStageB9::hasHitGymnast)
        .State("hasCleared", &ScStageB9::hasCleared)
        .State("stungCount", &ScStageB9::stungCount);
});

namespace {

// Hints, in the order the scene lists them.
constexpr int kHintSoda = 0;
constexpr int kHintBackLine = 1;
constexpr int kHintBag = 2;
constexpr int kHintFlower = 3;
constexpr int kHintHiddenFlower = 4;
constexpr int kHintPants = 5;

void EnableBox(eng::GameObject* object, bool on) {
    if (auto* box = object->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(on);
}

}  // namespace

void ScStageB9::Prepare() {
    // The code below indexes bees with 0 and 1, so the count must match kBees. On a mismatch
    // nothing gets hidden and no drop action is registered for the dish or the lemons.
    if (bees.size() != size_t(kBees)) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": ScStageB9 needs ", kBees, " bees");
        return;
    }
    moveLine->SetActive(false);
    sodaOnDish->SetActive(false);
    for (CharaBee* bee : bees) {
        bee->Init(this);
        bee->gameObject().SetActive(false);
    }
    item->AddAction(dish, ItemType::Soda, [this] { DropSoda(); }, {}, true);
    for (int n = 0; n < kBees; ++n) {
        AddBorderAction(n);
        AddFlowerAction(n);
    }
}

// A used action takes every action of its bee with it; each drop gives back the one still wanted.
void ScStageB9::AddBorderAction(int beeN) {
    item->AddAction(&bees[size_t(beeN)]->gameObject(), ItemType::Mark, [this, beeN] { DropBorder(beeN); }, {}, true);
}

void ScStageB9::AddFlowerAction(int beeN) {
    item->AddAction(&bees[size_t(beeN)]->gameObject(), ItemType::Flour, [this, beeN] { DropFlower(beeN); }, {}, true);
}

void ScStageB9::TouchBox() { StartRoutine(DoTouchBox()); }

// The touch area's collider doubles as the "already opened" flag. It goes off before the first
// wait, so a second touch during the tipping ends at the co_return instead of pouring the lemons
// again.
eng::Routine ScStageB9::DoTouchBox() {
    auto* box = lemonBox->GetComponent<eng::BoxCollider2D>();
    if (box && !box->enabled()) co_return;
    hint->Pass(kHintBag, true);
    if (box) box->SetEnabled(false);
    boxBox->Animate(1, 0.4f, eng::Ease::InQuad, 0, TweenFlag::All);
    co_await eng::Wait(0.4f);

    PlaySe("close", 0.5f);
    // Lemon 0 lands after 0.3 s and lemon 1 after 0.6 s. x slows down while y speeds up, which
    // bends the path into a fall. A larger kBees needs more values here, since missing ones would
    // be zero.
    const float durations[kBees] = {0.3f, 0.6f};
    for (int n = 0; n < kBees; ++n) {
        eng::GameObject* lemon = &bees[size_t(n)]->gameObject();
        auto* pour = lemon->GetComponent<TweenAssistance>();
        lemon->SetActive(true);
        if (!pour) continue;
        const eng::Vec3 end = pour->endPosition;
        eng::TweenLocalPositionX(lemon, end.x, durations[n], eng::Ease::OutSine);
        eng::TweenLocalPositionY(lemon, end.y, durations[n], eng::Ease::InQuad);
        eng::TweenLocalRotationFull(lemon, pour->endEulerAngles.z, durations[n], eng::Ease::Linear);
    }
}

void ScStageB9::TouchFoot() {
    if (!Interactable() || !footArea->activeSelf()) return;
    auto* stripes = footArea->GetComponent<ItemObject>();
    // The pick-up first: with the box full the stripes stay on her pants.
    if (!stripes || !item->isVacantItemBox()) {
        if (stripes) item->touch_item(stripes);
        return;
    }
    // Reached only with a vacant slot. Hiding footArea makes the activeSelf check above turn away
    // later touches, and the skin change takes the stripes off her picture too.
    hint->Pass(kHintPants, true);
    item->touch_item(stripes);
    footArea->SetActive(false);
    gymnast->ChangeSkin("normal");
}

void ScStageB9::TouchFlower1() {
    if (!Interactable()) return;
    auto* flower = flower1->GetComponent<ItemObject>();
    // The first touch reveals the flower, a later one picks it up. The flag is set only when the
    // slide has ended, so a touch during those 0.3 s still goes to DoTouchFlower1, where the
    // disabled collider stops it.
    if (hasShownFlower1) {
        if (flower) item->touch_item(flower, true);
        return;
    }
    StartRoutine(DoTouchFlower1());
}

eng::Routine ScStageB9::DoTouchFlower1() {
    eng::GameObject* flower = &flower1->gameObject();
    auto* box = flower->GetComponent<eng::BoxCollider2D>();
    if (box && !box->enabled()) co_return;
    hint->Pass(kHintHiddenFlower, true);
    PlaySe("injecting_air", 0.25f);
    if (box) box->SetEnabled(false);
    flower1->Animate(1, 0.3f, eng::Ease::OutQuad, 0, TweenFlag::All);
    co_await eng::Wait(0.3f);
    hasShownFlower1 = true;
    if (box) box->SetEnabled(true);
}

void ScStageB9::TouchItem(ItemObject* itemObj) {
    if (!itemObj) return;
    eng::GameObject& object = itemObj->gameObject();
    if (itemObj->itemType == ItemType::Flour) {
        // The picked flower leaves its stalk behind.
        object.SetActive(true);
        // With its collider off, the stalk left in the scene cannot be picked a second time.
        EnableBox(&object, false);
        if (auto* picture = object.GetComponentInChildren<eng::SpriteRenderer>()) picture->sprite = flowerItemSp;
    }
    // These two hints go by object name, so renaming either object in the scene would silently
    // stop its hint from passing. The hidden flower and the pants pass theirs in DoTouchFlower1
    // and TouchFoot.
    if (object.name() == "item_flower0") hint->Pass(kHintFlower, true);
    else if (object.name() == "moveLine") hint->Pass(kHintBackLine, true);
}

void ScStageB9::DropSoda() {
    hint->Pass(kHintSoda, true);
    sodaOnDish->SetActive(true);
    StartRoutine(DoDrink());
}

// The two flags end differently: isDrinking when the drink animation completes, isInSplit only
// when BeeFly makes her stand. The line on her back turns active 0.82 s after the start, whichever
// flag is still set.
eng::Routine ScStageB9::DoDrink() {
    isDrinking = true;
    isInSplit = true;
    gymnast->AnimationDrink([this] { isDrinking = false; });
    co_await eng::Wait(0.82f);
    moveLine->SetActive(true);
}

// The parts may come in either order. Stripes dropped first on lemon 0 find hasGottenWing false,
// so the Flour action is added again; the flower's drop then checks hasGottenBorder and launches
// the bee.
void ScStageB9::DropBorder(int beeN) {
    CharaBee* bee = bees[size_t(beeN)];
    bee->AddBorder();
    if (bee->hasGottenWing) BeeFly(beeN);
    else AddFlowerAction(beeN);
}

void ScStageB9::DropFlower(int beeN) {
    CharaBee* bee = bees[size_t(beeN)];
    bee->AddWing();
    if (bee->hasGottenBorder) BeeFly(beeN);
    else AddBorderAction(beeN);
}

void ScStageB9::BeeFly(int beeN) {
    CharaBee* bee = bees[size_t(beeN)];
    if (bee->hasFlown || stungCount >= kBees) return;
    stage->off_btn();
    // Drinking, or still in the drink's split: she stands up so the bee finds her head.
    if (isDrinking || isInSplit) {
        isDrinking = false;
        isInSplit = false;
        gymnast->AnimationDrinkRevers();
    }
    // Fly gets the count before this sting, 0 and then 1. The callback raises it before DoSting
    // runs, so AnimationSting sees 1 and then 2.
    bee->Fly(stungCount, [this] {
        ++stungCount;
        StartRoutine(DoSting());
    });
}

void ScStageB9::TouchDebugFly() {
    CharaBee* bee = bees[1];
    if (!Interactable() || bee->hasFlown || !bee->gameObject().activeSelf()) return;
    // The parts are added directly rather than through DropFlower and DropBorder, because the
    // first of those would register an action for the part still lacking.
    item->RemoveAction(&bee->gameObject());
    bee->AddWing();
    bee->AddBorder();
    BeeFly(1);
}

eng::Routine ScStageB9::DoSting() {
    PlaySe("hit_drum_with_hammer", 0.5f);
    co_await eng::Wait(0.1f);
    gymnast->AnimationSting(stungCount);
    gymnast->AnimationHitLimited();
    co_await eng::Wait(0.5f);
    // After the first sting 1 < 2 holds, and on_btn undoes the off_btn of BeeFly. After the second
    // the buttons stay off and the clear begins, once only thanks to hasCleared.
    if (stungCount < kBees) {
        stage->on_btn();
        co_return;
    }
    if (hasCleared) co_return;
    hasCleared = true;
    StartRoutine(DoClear());
}

// Starts 0.6 s after the second bee lands and waits 0.4 s more, so the stage is declared clear a
// full second after that landing.
eng::Routine ScStageB9::DoClear() {
    stage->off_btn();
    co_await eng::Wait(0.4f);
    for (CharaBee* bee : bees) bee->gameObject().SetActive(false);
    stage->SetStageClear({}, 0);
}

// Only the first contact with headArea counts. AnimationHit loops, and further contacts would
// restart both the loop and the sound.
void ScStageB9::CollisionEnterPombo(eng::GameObject* colObj) {
    if (!colObj || colObj->name() != "headArea" || hasHitGymnast) return;
    hasHitGymnast = true;
    PlaySe("pombo_hit_soft", 0.6f);
    gymnast->AnimationHit();
}
