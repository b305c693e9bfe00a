/*
 * Runs a tutorial stage that is won by dropping a soda on a dish. Prepare hides the props, hooks
 * callbacks into the notes overlay and the item panel, and registers the drop. Events then push
 * the stage on: the overlay's end starts the note 2 loop, TouchItem stops it and widens the dish
 * target, the first closing of the item panel on the soda starts the note 3 loop, and DropSoda
 * stops that and starts DoClear. Both demonstrations loop without an exit, so they end through
 * their stored routine handles.
 */
#include "ScStageA1.h"

#include "CharaGymnast2.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_text.h"
#include "game/items/HintController.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/items/ItemPanel.h"
#include "game/items/MessagePanel.h"
#include "game/items/ScopeBase.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundBgm.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CharaPombo.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageA1, [](auto& t) {
    t.Base("ScStageBase")
        .Field("dish", &ScStageA1::dish)
        .Field("sodaOnDish", &ScStageA1::sodaOnDish)
        .Field("gymnast", &ScStageA1::gymnast)
        .Field("gymnastBack", &ScStageA1::gymnastBack)
        .Field("tutorialNote1", &ScStageA1::tutorialNote1)
        .Field("tutorialNote1_tx", &ScStageA1::tutorialNote1_tx)
        .Field("tutorialNote2", &ScStageA1::tutorialNote2)
        .Field("tutorialNote2_hand", &ScStageA1::tutorialNote2_hand)
        .Field("tutorialNote2_mark", &ScStageA1::tutorialNote2_mark)
        .Field("tutorialNote3", &ScStageA1::tutorialNote3)
        .Field("tutorialNote3_drag1", &ScStageA1::tutorialNote3_drag1)
        .Field("tutorialNote3_drag2", &ScStageA1::tutorialNote3_drag2)
        .State("hasHitGymnast", &ScStageA1::hasHitGymnast)
        .State("hasClosedItemPanel", &ScStageA1::hasClosedItemPanel)
        .State("crAnimTutorialNote2", &ScStageA1::crAnimTutorialNote2)
        .State("crAnimTutorialNote3", &ScStageA1::crAnimTutorialNote3);
});

namespace {

// Null is a no-op, so a scene object left unassigned drops out of the stage without stopping it.
void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Also false while there is no ScIndex. A recording skips note 3 and changes the two times in
// DoClear.
bool RecordingVideo() { return ScIndex::instance && ScIndex::instance->debug_isRecordingVideo; }

}  // namespace

void ScStageA1::Prepare() {
    SetDishTarget(false);
    for (eng::GameObject* hidden : {sodaOnDish, gymnastBack, tutorialNote1, tutorialNote2, tutorialNote3})
        SetActive(hidden, false);

    // The notes overlay and the item panel live in the main scene and outlast this stage:
    // leave nothing of ours in them.
    ScIndex* index = ScIndex::instance;
    if (index && index->scopeBase) {
        ScopeBase* notes = index->scopeBase;
        notes->startedNote1Action = [this] { ShowTutorialNote1(); };
        notes->endedNote1Action = [this] { HideTutorialNote1(); };
        notes->endedScope = [this] { ShowTutorialNote2(); };
        // The callbacks hold this, so they must be gone before the stage is. The lambda keeps its
        // own copy of the overlay pointer and does not look it up again through ScIndex.
        OnStageEnd([notes] {
            notes->startedNote1Action = nullptr;
            notes->endedNote1Action = nullptr;
            notes->endedScope = nullptr;
        });
    }
    if (index && index->itemPanel) {
        ItemPanel* panel = index->itemPanel;
        panel->closedAction = [this](ItemObject* itemObj) { ClosedItemPanel(itemObj); };
        OnStageEnd([panel] { panel->closedAction = nullptr; });
    }

    // The number follows the tutorial: 1 here, 2 when the note 2 routine starts, 3 when the soda
    // is touched, 4 when it is dropped.
    Common::SetExperiencedNum(1);
    Timeline_1();
}

// The drag demonstration draws over the main scene's UI; it steps aside while a menu or a
// panel covers the stage.
void ScStageA1::Update() {
    if (!tutorialNote3 || !tutorialNote3->activeSelf()) return;
    auto* group = tutorialNote3->GetComponent<eng::CanvasGroup>();
    ScIndex* index = ScIndex::instance;
    if (!group || !index) return;
    const bool covered = index->currentPage != PageType::Game || (index->itemPanel && index->itemPanel->isOpen) ||
                         (index->messagePanel && index->messagePanel->isOpen);
    // Hide through alpha, not SetActive: an inactive note makes Update return at its first line,
    // so nothing here would show it again when the cover goes away.
    group->alpha = covered ? 0.0f : 1.0f;
}

void ScStageA1::Timeline_1() {
    if (item) item->AddAction(dish, ItemType::Soda, [this] { DropSoda(); }, {}, true);
}

eng::BoxCollider2D* ScStageA1::DishBox() const { return dish ? dish->GetComponent<eng::BoxCollider2D>() : nullptr; }

eng::PolygonCollider2D* ScStageA1::DishOutline() const {
    return dish ? dish->GetComponent<eng::PolygonCollider2D>() : nullptr;
}

// The box and the outline are switched in opposition, so a dish that has both offers one target at
// a time.
void ScStageA1::SetDishTarget(bool wide) {
    if (eng::BoxCollider2D* box = DishBox()) box->SetEnabled(wide);
    if (eng::PolygonCollider2D* outline = DishOutline()) outline->SetEnabled(!wide);
}

void ScStageA1::CollisionEnterPombo(eng::GameObject* collisionObj) {
    // The flag lets only the first bump through; later contacts with the same collider neither
    // repeat the sound nor restart her hit animation.
    if (!collisionObj || collisionObj->name() != "backCollider" || hasHitGymnast) return;
    hasHitGymnast = true;
    PlaySe("pombo_hit_soft", 0.6f);
    if (gymnast) gymnast->AnimationHit();
}

void ScStageA1::ShowTutorialNote1() {
    SetActive(tutorialNote1, true);
    if (tutorialNote1_tx) tutorialNote1_tx->text = DataWord::namePombo.data();
}

void ScStageA1::HideTutorialNote1() {
    SetActive(tutorialNote1, false);
    // Note 2 has no label; endedScope stays for the end of the overlay.
    if (ScopeBase* notes = ScIndex::instance->scopeBase) {
        // Unhooking the pair makes note 1 a one-time note: a label that starts later no longer
        // leads back to ShowTutorialNote1.
        notes->startedNote1Action = nullptr;
        notes->endedNote1Action = nullptr;
    }
}

void ScStageA1::ShowTutorialNote2() {
    // Two loops at once would fight over the same hand and mark. On the first call the handle has
    // not been assigned yet, and StopRoutine has to accept that.
    StopRoutine(crAnimTutorialNote2);
    crAnimTutorialNote2 = StartRoutine(DoAnimTutorialNote2());
}

void ScStageA1::HideTutorialNote2() {
    StopRoutine(crAnimTutorialNote2);
    SetActive(tutorialNote2, false);
}

eng::Routine ScStageA1::DoAnimTutorialNote2() {
    if (SoundBgm* bgm = ScIndex::instance->bgm) bgm->PlayBgm("bgm0");
    Common::SetExperiencedNum(2);
    // The stage opens a moment before the overlay has slid away: a quick player may have the
    // soda already, and the demonstration would point at nothing for the rest of the stage.
    if (m_sodaTaken) co_return;
    SetActive(tutorialNote2, true);
    TweenAssistance* hand = tutorialNote2_hand;
    if (hand) {
        hand->autoInactiveOnComplete = false;
        hand->Animate(0, 0, eng::Ease::Linear, 0, TweenFlag::All);
    }
    SetActive(tutorialNote2_mark, false);
    co_await eng::Wait(0.3f);
    // One lap takes a second: 0.1 for the hand to press, 0.6 with the mark showing, 0.3 at rest
    // after the hand has jumped back to its start pose.
    while (true) {
        if (hand) hand->Animate(1, 0.1f, eng::Ease::InSine, 0, TweenFlag::All);
        co_await eng::Wait(0.1f);
        SetActive(tutorialNote2_mark, true);
        co_await eng::Wait(0.6f);
        if (hand) hand->Animate(0, 0, eng::Ease::Linear, 0, TweenFlag::All);
        SetActive(tutorialNote2_mark, false);
        co_await eng::Wait(0.3f);
    }
}

// The soda can be touched on either side of the overlay's end. If the note 2 loop is already
// running, HideTutorialNote2 stops it; if it has not started, m_sodaTaken makes it return before
// it shows anything.
void ScStageA1::TouchItem(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Soda) return;
    m_sodaTaken = true;
    Common::SetExperiencedNum(3);
    HideTutorialNote2();
    SetDishTarget(true);
}

void ScStageA1::ClosedItemPanel(ItemObject* itemObj) {
    // The panel also reports other items, and can close on the soda more than once; only the first
    // such closing starts the drag demonstration.
    if (!itemObj || itemObj->itemType != ItemType::Soda || hasClosedItemPanel) return;
    hasClosedItemPanel = true;
    ShowTutorialNote3();
}

void ScStageA1::ShowTutorialNote3() {
    StopRoutine(crAnimTutorialNote3);
    crAnimTutorialNote3 = StartRoutine(DoAnimTutorialNote3());
}

void ScStageA1::HideTutorialNote3() {
    // Stopping matters even before the note is visible: a drop made within the routine's first 0.4
    // seconds would otherwise be followed by the demonstration.
    StopRoutine(crAnimTutorialNote3);
    SetActive(tutorialNote3, false);
}

eng::Routine ScStageA1::DoAnimTutorialNote3() {
    co_await eng::Wait(0.4f);
    if (RecordingVideo() || !tutorialNote3) co_return;
    SetActive(tutorialNote3, true);
    ScIndex* index = ScIndex::instance;
    auto* firstSlot = index->itemBoxBtns.empty() ? nullptr : index->itemBoxBtns[0];
    while (true) {
        SetActive(tutorialNote3_drag1, true);
        SetActive(tutorialNote3_drag2, false);
        // On a screen canvas world positions are screen pixels, so the slot's position and
        // the dish's screen point are in the same space.
        if (firstSlot) tutorialNote3->transform().SetPosition(firstSlot->transform().position());
        // The previous lap left the note over the dish at scale 0.8, so both position and scale
        // are put back before the next drag.
        tutorialNote3->transform().SetLocalScale({1, 1, 1});
        // The soda on the dish is still hidden at this point and serves only as the marker for
        // where the drag ends. Without a main camera its world x and y are used unconverted.
        if (sodaOnDish) {
            const eng::Vec3 world = sodaOnDish->transform().position();
            eng::Vec2 screen{world.x, world.y};
            if (eng::Camera* camera = eng::Camera::main()) screen = camera->WorldToScreenPoint(screen);
            eng::TweenPosition(tutorialNote3, {screen.x, screen.y, tutorialNote3->transform().position().z}, 1.2f,
                               eng::Ease::InOutQuad);
        }
        eng::TweenScale(tutorialNote3, 0.8f, 1.2f, eng::Ease::InOutQuad);
        // This wait equals the length of both tweens, so the second drag image replaces the first
        // just as the note arrives. With the half second after it, a lap takes 1.7 seconds.
        co_await eng::Wait(1.2f);
        SetActive(tutorialNote3_drag1, false);
        SetActive(tutorialNote3_drag2, true);
        co_await eng::Wait(0.5f);
    }
}

void ScStageA1::DropSoda() {
    Common::SetExperiencedNum(4);
    HideTutorialNote3();
    SetActive(sodaOnDish, true);
    if (gymnast) gymnast->AnimationDrink();
    StartRoutine(DoClear());
}

eng::Routine ScStageA1::DoClear() {
    if (stage) stage->off_btn();
    // The delay runs alongside the drink animation started in DropSoda and is not told when that
    // ends, so a change to the animation's timing has to be matched here.
    co_await eng::Wait(RecordingVideo() ? 1.1f : 1.3f);
    // The split has sunk her legs by now; drawn over the hero, she lets it roll on behind her.
    SetActive(gymnastBack, true);
    // TouchItem has already switched the outline off, so without the box the dish has no collider
    // left on.
    if (eng::BoxCollider2D* box = DishBox()) box->SetEnabled(false);
    if (stage) stage->SetStageClear({}, RecordingVideo() ? 2.5f : 0.0f);
}
