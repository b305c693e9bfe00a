/*
 * Runs a point counter in which a dropped number can change either the total or the goal. A peck
 * arrives through ShowNumTx, which adds one point and sends a number picture flying out of the
 * button. A Mark item dropped on the total or the denominator rewrites that text with a leading 1
 * instead. The bar follows both values, but only a change of the total checks for the clear.
 */
#include "ScStageB10.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/text/text_mesh.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"

ENG_REGISTER(ScStageB10, [](auto& t) { t.Base("PointCounterStage"); });

namespace {

constexpr int kHintNumber = 1;
constexpr int kHintCheat = 2;
constexpr float kPop = 0.7f;

}  // namespace

void ScStageB10::Prepare() {
    PrepareCounter();
    item->AddAction(&txPoint->gameObject(), ItemType::Mark, [this] {
        hint->Pass(kHintCheat, true);
        ChangePoint(true);
    });
    item->AddAction(&txDenominator->gameObject(), ItemType::Mark, [this] { ChangeDenominator(true); });
}

void ScStageB10::TouchItem(ItemObject* itemObj) {
    if (itemObj && itemObj->itemType == ItemType::Mark) hint->Pass(kHintNumber, true);
}

void ScStageB10::ShowNumTx() {
    ChangePoint(false);
    // The pictures are used in a ring: with four of them, showing entry 3 moves the index to 0 and
    // hides entry 0.
    StageB10NumText& num = numTxes[size_t(currentNumTxCount)];
    eng::GameObject* shown = num.numObj;
    // A number still flying, or taken and now in the box, starts over from the button.
    eng::KillTweensOf(shown);
    shown->SetActive(true);
    shown->transform().SetLocalPosition({0, 0, 0});
    shown->transform().SetLocalScale({numTxFirstScale * 0.5f, numTxFirstScale * 0.5f, 1});
    eng::TweenScale(shown, numTxFirstScale, kPop, eng::Ease::OutQuint);
    eng::TweenLocalPositionX(shown, num.pos.x, kPop, eng::Ease::OutCubic);
    eng::TweenLocalPositionY(shown, num.pos.y, kPop, eng::Ease::OutQuad);

    // The oldest one goes, so one place is always free for the next.
    currentNumTxCount = (currentNumTxCount + 1) % int(numTxes.size());
    numTxes[size_t(currentNumTxCount)].numObj->SetActive(false);
}

void ScStageB10::ChangePoint(bool isDropped) {
    point = isDropped ? WithLeadingOne(txPoint->text) : point + 1;
    ShowPoint();
    ChangeBar(0.2f);
    JudgeClear();
}

void ScStageB10::ChangeDenominator(bool isDropped) {
    if (isDropped) {
        // The new value is read from the displayed text. A goal of 3000 becomes 13000, then
        // 113000, which passes kDenominatorFull and turns its colliders off.
        denominator = WithLeadingOne(txDenominator->text);
        if (denominator >= kDenominatorFull) {
            for (eng::Collider2D* collider : txDenominator->gameObject().GetComponents<eng::Collider2D>())
                collider->SetEnabled(false);
        }
    } else {
        denominator += 1;
    }
    ShowDenominator();
    ChangeBar(0.2f);
}
