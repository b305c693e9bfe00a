/*
 * Shows one slot's item enlarged, using one routine to grow the panel and another to shrink it.
 * Both share m_routine, so starting either stops the one before. itemBoxIndex and isNewItem, set
 * before opening, decide where the panel grows from and whether the slot pops its item in at the
 * end. The item is looked up in the running stage's controller when needed, not stored. Init has
 * to run first, since it fetches the backdrop and installs the hook that pick-ups use.
 */
#include "ItemPanel.h"

#include <algorithm>

#include "ItemBoxBtn.h"
#include "ItemController.h"
#include "ItemObject.h"
#include "RunningStage.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(ItemPanel, [](auto& t) {
    t.Field("itemImg", &ItemPanel::itemImg)
        .Field("ttlTx", &ItemPanel::ttlTx)
        .Field("itemPanelTf", &ItemPanel::itemPanelTf)
        .Field("minItemSize", &ItemPanel::minItemSize)
        .Field("maxItemSize", &ItemPanel::maxItemSize)
        .Handler("touch_ok", &ItemPanel::touch_ok)
        .Handler("OpenItemPanel", &ItemPanel::OpenItemPanel)
        .Handler("CloseItemPanel", &ItemPanel::CloseItemPanel)
        .State("whiteBase", &ItemPanel::whiteBase)
        .State("openAction", &ItemPanel::openAction)
        .State("closedAction", &ItemPanel::closedAction)
        .State("itemBoxIndex", &ItemPanel::itemBoxIndex)
        .State("isOpen", &ItemPanel::isOpen)
        .State("isNewItem", &ItemPanel::isNewItem)
        .State("isBtnAvailable", &ItemPanel::isBtnAvailable);
});

namespace {

constexpr float kNewItemOpenTime = 0.15f;
constexpr float kSlotOpenTime = 0.18f;
constexpr float kCloseTime = 0.18f;
// Where the open panel rests: a little below the middle, clear of the title bar.
constexpr eng::Vec3 kOpenPosition{0, -85, 0};

// The panel whose Init ran last, and so the one the static hook points to.
ItemPanel* s_hookOwner = nullptr;

void ShowBackdrop(eng::Image* backdrop, bool show) {
    if (backdrop) backdrop->gameObject().SetActive(show);
}

// A fade of the backdrop still running from the last close would fight the new one.
void FadeBackdrop(eng::Image* backdrop, float alpha, float duration, eng::Ease ease) {
    if (!backdrop) return;
    eng::KillTweensOf(&backdrop->gameObject());
    eng::TweenAlpha(backdrop, alpha, duration, ease);
}

}  // namespace

void ItemPanel::Init() {
    if (!itemPanelTf) itemPanelTf = GetComponent<eng::RectTransform>();
    whiteBase = ScIndex::instance ? ScIndex::instance->whiteBase : nullptr;
    if (!whiteBase) eng::Log::Warn("ItemPanel: the main controller has no whiteBase; the panel opens without a backdrop");
    if (ttlTx) ttlTx->text = DataWord::nameItem.data();
    // A pick-up in the running stage opens this panel.
    s_hookOwner = this;
    // The lambda holds a bare pointer to this panel, so OnDestroy has to remove it.
    ItemController::openNewItemPanelHook = [this](int index) { OpenNewItemPanel(index); };
    gameObject().SetActive(false);
}

// If another panel has run Init since, the hook is that panel's and must stay.
void ItemPanel::OnDestroy() {
    if (s_hookOwner != this) return;
    s_hookOwner = nullptr;
    ItemController::openNewItemPanelHook = nullptr;
}

// Drops only the stage's callbacks and the picture. It does not close the panel; EndPanel does
// that.
void ItemPanel::SetEmpty() {
    openAction = nullptr;
    closedAction = nullptr;
    if (itemImg) itemImg->sprite = eng::SpriteRef();
}

void ItemPanel::OpenNewItemPanel(int index) {
    itemBoxIndex = index;
    isNewItem = true;
    Open();
}

void ItemPanel::OpenItemPanel(int index) {
    isNewItem = false;
    itemBoxIndex = index;
    // The first look from the box is worth remembering only once the item box lessons are over.
    if (!Common::hasShown_item_fromItemBox && ScIndex::instance &&
        ScIndex::instance->playingStage > Define::itemBoxLessonStageMaxN)
        Common::ShowItemFromItemBox();
    Open();
}

void ItemPanel::Open() {
    // Lets a close that is finishing notice that its closedAction opened the panel again.
    ++m_openings;
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoOpenItemPanel());
}

// Only the button is held back while the panel grows; a direct CloseItemPanel call can cut the
// growth short.
void ItemPanel::touch_ok() {
    if (isBtnAvailable) CloseItemPanel();
}

void ItemPanel::CloseItemPanel() {
    if (!gameObject().activeInHierarchy()) return;
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoCloseItemPanel());
}

// Skips closedAction and the slot's pop-in, which belong to DoCloseItemPanel.
void ItemPanel::EndPanel() {
    if (ScIndex::instance) ScIndex::instance->whiteBaseAction = nullptr;
    isBtnAvailable = false;
    isOpen = false;
    ShowBackdrop(whiteBase, false);
    gameObject().SetActive(false);
}

// With the default boxes, 100 x 150 gives ratios 1/3 and 1/2; the larger one sets the scale to 2,
// for 200 x 300. 1320 x 450 gives 0.5 and 1; the smaller one wins, for 660 x 225. 200 x 400 is
// small in one direction only and stays at 1. A size of zero or less also returns 1, which avoids
// a division by zero.
float ItemPanel::FitItemScale(eng::Vec2 size) const {
    if (size.x <= 0 || size.y <= 0) return 1;
    if (size.x < minItemSize.x && size.y < minItemSize.y)
        return 1 / std::max(size.x / minItemSize.x, size.y / minItemSize.y);
    if (size.x > maxItemSize.x || size.y > maxItemSize.y) {
        const float rx = maxItemSize.x / size.x;
        const float ry = maxItemSize.y / size.y;
        eng::Log::Info("itemSize shrink : (", rx, ", ", ry, ")");
        return std::min(rx, ry);
    }
    return 1;
}

// Null covers three cases alike: no running controller, an index outside the box, and an empty
// slot.
ItemObject* ItemPanel::ShownItem() const {
    ItemController* controller = RunningStage::Items();
    if (!controller || itemBoxIndex < 0 || itemBoxIndex >= int(controller->itemBoxObjs.size())) return nullptr;
    return controller->itemBoxObjs[size_t(itemBoxIndex)];
}

void ItemPanel::ShowItem(ItemObject* item) {
    if (!itemImg) return;
    itemImg->sprite = item ? item->itemSp : eng::SpriteRef();
    if (!itemImg->sprite) {
        eng::Log::Warn("ItemPanel: slot ", itemBoxIndex, " holds no item picture to show");
        itemImg->gameObject().SetActive(false);
        return;
    }
    // Needed after an earlier opening without a picture, which switched the image object off.
    itemImg->gameObject().SetActive(true);
    // The rectangle takes the sprite's own size, the same size the scale below is computed from.
    itemImg->SetNativeSize();
    const eng::Vec2 size = itemImg->sprite->size;
    eng::Log::Info("itemSize : (", size.x, ", ", size.y, ")");
    const float scale = FitItemScale(size);
    itemImg->transform().SetLocalScale({scale, scale, 1});
}

const eng::GameObject* ItemPanel::SlotButton() const {
    ScIndex* index = ScIndex::instance;
    if (!index || itemBoxIndex < 0 || itemBoxIndex >= int(index->itemBoxBtns.size())) return nullptr;
    ItemBoxBtn* slot = index->itemBoxBtns[size_t(itemBoxIndex)];
    return slot ? &slot->gameObject() : nullptr;
}

eng::GameObject* ItemPanel::Panel() const { return itemPanelTf ? &itemPanelTf->gameObject() : &gameObject(); }

eng::Routine ItemPanel::DoOpenItemPanel() {
    isOpen = true;
    SoundSe::Play("open");
    ItemObject* item = ShownItem();
    // Runs before the picture is set, so a sprite the stage changes on the item here is the one
    // shown.
    if (openAction) openAction(item);
    ShowItem(item);
    ShowBackdrop(whiteBase, true);
    isBtnAvailable = false;

    eng::GameObject* panel = Panel();
    // Tweens left from a close that was cut short would pull against the new ones.
    eng::KillTweensOf(panel);
    const eng::GameObject* slot = isNewItem ? nullptr : SlotButton();
    // Set as a world position, because the slot button and the panel need not share a parent.
    if (slot) panel->transform().SetPosition(slot->transform().position());
    else panel->transform().SetLocalPosition({0, 0, 0});

    const float d = isNewItem ? kNewItemOpenTime : kSlotOpenTime;
    // The fade has to start from fully clear, whatever alpha the last use left.
    if (whiteBase) whiteBase->color = eng::Color(1, 1, 1, 0);
    FadeBackdrop(whiteBase, Define::whiteBaseAlpha, d, eng::Ease::OutQuad);
    panel->transform().SetLocalScale({0, 0, 1});
    eng::TweenScale(panel, 1, d, eng::Ease::OutQuart);
    eng::TweenLocalPosition(panel, kOpenPosition, d, eng::Ease::OutQuart);
    co_await eng::Wait(d);

    // Installed only after the wait, so a tap on the backdrop cannot close a panel that is still
    // growing.
    if (ScIndex::instance) ScIndex::instance->whiteBaseAction = [this] { CloseItemPanel(); };
    isBtnAvailable = true;
}

eng::Routine ItemPanel::DoCloseItemPanel() {
    // Both ways for the player to close go first, so a second tap during the shrink does not start
    // another close.
    if (ScIndex::instance) ScIndex::instance->whiteBaseAction = nullptr;
    isBtnAvailable = false;
    SoundSe::Play("close");

    eng::GameObject* panel = Panel();
    eng::KillTweensOf(panel);
    FadeBackdrop(whiteBase, 0, kCloseTime, eng::Ease::InQuad);
    eng::TweenScale(panel, 0, kCloseTime, eng::Ease::InQuad);
    // Into the slot, so a new item visibly travels into the box.
    if (const eng::GameObject* slot = SlotButton())
        eng::TweenPosition(panel, slot->transform().position(), kCloseTime, eng::Ease::InQuart);
    co_await eng::Wait(kCloseTime);

    // Copied before closedAction, which may reopen the panel and overwrite the members. If slot 1
    // is closing and the callback opens slot 3, the pop-in still goes to slot 1.
    const int slot = itemBoxIndex;
    const bool wasNewItem = isNewItem;
    const int openings = m_openings;
    if (closedAction) closedAction(ShownItem());
    if (wasNewItem) {
        if (possessItemHook) possessItemHook(slot);
        else eng::Log::Warn("ItemPanel: no item box to pop slot ", slot, " in");
    }
    // A stage may open the panel again from closedAction: that one stays.
    if (m_openings == openings) EndPanel();
}
