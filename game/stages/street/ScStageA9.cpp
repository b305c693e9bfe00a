/*
 * Runs a puzzle in which an orange is shaken and cut from a tree, seated on an office chair and
 * turned until it shows the key to a padlock. The touch handlers check Interactable first, and
 * most then start routines that switch input off while things move. treeBtnCnt decides what a tap
 * on the tree does, while the chair and orange directions decide the drawings and the key.
 * Timeline_1 binds the item drops, except the cut, which TouchTreeBtn binds once the orange is due
 * to hang out.
 */
#include "ScStageA9.h"

#include "TreeShake.h"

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

ENG_REGISTER(ScStageA9, [](auto& t) {
    t.Base("ScStageBase")
        .Required("itemScissors", &ScStageA9::itemScissors)
        .Required("treeBtn", &ScStageA9::treeBtn)
        .Required("treeBox", &ScStageA9::treeBox)
        .Required("officeChair", &ScStageA9::officeChair)
        .Required("officeChairSps", &ScStageA9::officeChairSps)
        .Required("officeChairBody", &ScStageA9::officeChairBody)
        .Required("orangeSps", &ScStageA9::orangeSps)
        .Required("orangeBody", &ScStageA9::orangeBody)
        .Required("itemKey", &ScStageA9::itemKey)
        .Required("bench", &ScStageA9::bench)
        .Required("armL", &ScStageA9::armL)
        .Required("armR", &ScStageA9::armR)
        .Required("checker", &ScStageA9::checker)
        .Required("padlock", &ScStageA9::padlock)
        .State("treeBtnCnt", &ScStageA9::treeBtnCnt)
        .State("chairDirectionCnt", &ScStageA9::chairDirectionCnt)
        .State("orangeDirectionCnt", &ScStageA9::orangeDirectionCnt)
        .State("hasMountedOrange", &ScStageA9::hasMountedOrange)
        .State("hasAppearedScissors", &ScStageA9::hasAppearedScissors)
        .State("hasGottenKey", &ScStageA9::hasGottenKey)
        .State("hasCleared", &ScStageA9::hasCleared)
        .Handler("TouchScissors", &ScStageA9::TouchScissors)
        .Handler("TouchTreeBtn", &ScStageA9::TouchTreeBtn)
        .Handler("TouchOfficeChair", &ScStageA9::TouchOfficeChair);
});

namespace {

// Hint numbers, in the order the scene lists them.
constexpr int kHintScissors = 0;
constexpr int kHintOrange = 1;
constexpr int kHintCut = 2;
constexpr int kHintChair = 3;
constexpr int kHintSpin = 4;

void SetScaleX(eng::GameObject& object, float x) { object.transform().SetLocalScale({x, 1, 1}); }

}  // namespace

void ScStageA9::Prepare() {
    // The direction counters run from 0 to 3 and index both lists directly, so each must hold
    // exactly four sprites; with any other size the stage binds no item drops.
    if (officeChairSps.size() != directionLength || orangeSps.size() != directionLength) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageA9 needs 4 officeChairSps and 4 orangeSps");
        return;
    }
    orangeBody->gameObject().SetActive(false);
    itemKey->SetActive(false);
    Timeline_1();
}

void ScStageA9::Timeline_1() {
    item->AddAction(officeChair, ItemType::Orange, [this] { MountOrange(); }, {}, true);
    item->AddAction(padlock, ItemType::Key, [this] { StartRoutine(DoClear()); }, {}, true);
    // Until the orange hangs fully out, the scissors cannot reach its branch.
    item->AddAction(&treeBtn->gameObject(), ItemType::None, nullptr, {ItemType::Knife}, true);
}

void ScStageA9::TouchScissors() {
    if (!Interactable()) return;
    if (!hasAppearedScissors) {
        StartRoutine(DoAppearScissors());
        return;
    }
    item->touch_item(itemScissors->GetComponent<ItemObject>());
}

eng::Routine ScStageA9::DoAppearScissors() {
    // Set before the first wait, so the next accepted tap goes to touch_item instead of raising
    // the scissors again. Input stays off for 0.35 seconds, the length of the slide.
    hasAppearedScissors = true;
    hint->Pass(kHintScissors, true);
    stage->off_btn();
    itemScissors->Animate(1, 0.35f, eng::Ease::OutQuad);
    PlaySe("injecting_air", 0.25f);
    co_await eng::Wait(0.35);
    stage->on_btn();
}

// The first tap finds 0 and brings the orange to pose 0.28, the second finds 1 and brings it to
// pose 1. From 2 on taps do nothing here and the knife drop takes over. The count goes up in
// DoShakeTree, after input is off.
void ScStageA9::TouchTreeBtn() {
    if (!Interactable()) return;
    if (treeBtnCnt == 0) {
        StartRoutine(DoShakeTree(0.28f));
    } else if (treeBtnCnt == 1) {
        StartRoutine(DoShakeTree(1));
        hint->Pass(kHintOrange, true);
        item->RemoveAction(&treeBtn->gameObject());
        item->AddAction(&treeBtn->gameObject(), ItemType::Knife, [this] { StartRoutine(DoCutOrange()); }, {}, true);
    }
}

eng::Routine ScStageA9::DoShakeTree(float pose) {
    stage->off_btn();
    ++treeBtnCnt;
    // The leading :: picks the free routine; inside the class the bare name would find this
    // member, which takes a pose.
    co_await ::DoShakeTree(treeBox);
    PlaySe("brush", 1);
    treeBtn->Animate(pose, 0.35f, eng::Ease::InOutQuad);
    co_await eng::Wait(0.35);
    stage->on_btn();
}

eng::Routine ScStageA9::DoCutOrange() {
    stage->off_btn();
    treeBtn->Animate(1.3f, 0.35f, eng::Ease::OutQuad);
    co_await eng::Wait(0.35);
    stage->on_btn();
    hint->Pass(kHintCut, true);
    item->touch_item(treeBtn->GetComponent<ItemObject>());
}

void ScStageA9::MountOrange() {
    hasMountedOrange = true;
    orangeBody->gameObject().SetActive(true);
    // The orange counts its turns from its seating, not from the way the chair faces, so the key
    // is three turns away whatever chairDirectionCnt is.
    RotateOrange(true);
}

// The chair turns only while the stage takes input: a turn during the entrance, the cut or
// the clear would show or hide the key behind the player's back.
void ScStageA9::TouchOfficeChair() {
    if (!Interactable()) return;
    RotateOfficeChair();
}

void ScStageA9::RotateOfficeChair() {
    hint->Pass(kHintChair, true);
    chairDirectionCnt = (chairDirectionCnt + 1) % directionLength;
    PlaySe("brush", 1);
    auto* seat = officeChairBody->GetComponent<TweenAssistance>();
    eng::GameObject& body = officeChairBody->gameObject();
    officeChairBody->sprite = officeChairSps[size_t(chairDirectionCnt)];
    SetScaleX(body, chairDirectionCnt == 2 ? -1 : 1);
    // The assistant serves here as a store of two positions and animates nothing. Face 1 takes the
    // end position, the other faces the start one.
    if (seat) body.transform().SetLocalPosition(chairDirectionCnt == 1 ? seat->endPosition : seat->startPosition);
    if (hasMountedOrange) RotateOrange(false);
}

void ScStageA9::RotateOrange(bool isReset) {
    orangeDirectionCnt = isReset ? 0 : (orangeDirectionCnt + 1) % directionLength;
    itemKey->SetActive(false);
    orangeBody->sprite = orangeSps[size_t(orangeDirectionCnt)];
    // The orange hangs under the chair's drawing, which may itself be flipped: undo that, so
    // the orange faces the way its own direction says.
    const float chairFlip = chairDirectionCnt == 2 ? -1 : 1;
    // Seat the orange at chair face 3 and turn three times: the chair is at 2 and flipped, the
    // orange at 3, so its own scale is -1 * -1 = 1 and the chair's flip alone mirrors it.
    SetScaleX(orangeBody->gameObject(), (orangeDirectionCnt >= 2 ? -1 : 1) * chairFlip);
    // Collected keys do not come back.
    if (orangeDirectionCnt == 3 && !hasGottenKey) itemKey->SetActive(true);
}

void ScStageA9::TouchItem(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Key) return;
    hasGottenKey = true;
    hint->Pass(kHintSpin, true);
    // The chair has given all it has: no more turns, no more drops.
    if (auto* box = officeChair->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
}

eng::Routine ScStageA9::DoClear() {
    // Keeps a second key drop from running the ending twice. Input goes off below and is not
    // switched back on here, since the stage is reported clear 1.3 seconds later.
    if (hasCleared) co_return;
    hasCleared = true;
    stage->off_btn();
    co_await eng::Wait(0.1);
    padlock->SetActive(false);
    if (auto* plate = checker->GetComponentInChildren<eng::SpriteRenderer>()) plate->color = {0.9f, 0.9f, 0.9f, 1};
    PlaySe("unlock", 1);
    co_await eng::Wait(0.5);
    armL->Animate(1, 0.3f, eng::Ease::InOutQuad);
    armR->Animate(1, 0.3f, eng::Ease::InOutQuad);
    bench->Animate(1, 0.5f, eng::Ease::InQuad);
    co_await eng::Wait(0.5);
    // The wait before this equals the bench's 0.5 second drop, so the sound falls on its landing;
    // change both together. The arms, at 0.3 seconds, are already open by then.
    PlaySe("pombo_hit_soft", 0.6f);
    co_await eng::Wait(0.2);
    stage->SetStageClear({}, 0);
}
