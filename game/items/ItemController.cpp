/*
 * Keeps one stage's item slots and its list of drop targets. A pick-up takes the first empty slot,
 * is stored there, and is then shown through a static hook that gets only the slot number, so the
 * array must be filled before the hook runs. StartDrag and EndDrag bracket a carry and tell the
 * stage about it. HitDrop walks the registered actions and, when one accepts the item, empties the
 * slot before the stage's callback runs.
 */
#include "ItemController.h"

#include "ItemObject.h"
#include "RunningStage.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/DataWord.h"
#include "game/shell/SoundSe.h"

// Scene bindings name the item by its path; code passes the item itself.
ENG_REGISTER(ItemController, [](auto& t) {
    // touch_item is overloaded, so the cast is needed to choose the path version for scene
    // bindings.
    t.Handler("touch_item", static_cast<void (ItemController::*)(const std::string&)>(&ItemController::touch_item))
        .State("itemBoxObjs", &ItemController::itemBoxObjs)
        .State("dragBtnIndex", &ItemController::dragBtnIndex)
        .State("dragingImg", &ItemController::dragingImg)
        .State("isDraging", &ItemController::isDraging)
        .State("dropActions", &ItemController::dropActions)
        .State("dragStartAction", &ItemController::dragStartAction)
        .State("dragEndAction", &ItemController::dragEndAction)
        .State("touchAction", &ItemController::touchAction)
        .State("isVacantItemBox", &ItemController::isVacantItemBox)
        .State("vacantItemBoxIndex", &ItemController::vacantItemBoxIndex)
        .State("dragingItemObj", &ItemController::dragingItemObj);
});

// Scans upward from slot 0, so a gap is refilled before later slots: with slots 0 and 2 taken the
// result is 1.
int ItemController::vacantItemBoxIndex() const {
    for (size_t i = 0; i < itemBoxObjs.size(); ++i)
        if (!itemBoxObjs[i]) return int(i);
    return -1;
}

// Looks the slot up on each call instead of keeping a pointer from the drag start, so it turns
// null as soon as HitDrop empties the slot. The range check matters because StartDrag stores its
// index unchecked.
ItemObject* ItemController::dragingItemObj() const {
    if (dragBtnIndex < 0 || dragBtnIndex >= int(itemBoxObjs.size())) return nullptr;
    return itemBoxObjs[size_t(dragBtnIndex)];
}

// Appends at the end, so an earlier action on the same target is asked first in HitDrop.
void ItemController::AddAction(eng::GameObject* takeDrop, ItemType itemType, std::function<void()> action,
                               std::vector<ItemType> ngItemTypes, bool autoRemove) {
    dropActions.emplace_back(takeDrop, itemType, std::move(action), std::move(ngItemTypes), autoRemove);
}

void ItemController::RemoveAction(eng::GameObject* takeDrop) {
    std::erase_if(dropActions, [takeDrop](const ItemDropAction& a) { return a.takeDrop == takeDrop; });
}

// Every check comes before the first change, so a rejected pick-up leaves the scene object and the
// slots as they were.
void ItemController::touch_item(ItemObject* itemObj, bool btnShow) {
    if (!RunningStage::IsInteractable()) return;
    if (!itemObj) {
        eng::Log::Error("ItemController.touch_item on ", gameObject().Path(), ": no item given");
        return;
    }
    const int slot = vacantItemBoxIndex();
    if (slot < 0) {
        // The object stays where it is, so the player can take it once a slot is free.
        const std::string text = DataWord::errorItemFull.data();
        if (openMessagePanelHook)
            openMessagePanelHook(text);
        else
            eng::Log::Warn("No message panel to say \"", text, "\"");
        return;
    }
    if (!btnShow) itemObj->gameObject().SetActive(false);
    // Stored before touchAction and the panel hook: both may look into the box, and the hook is
    // told only the slot number.
    itemBoxObjs[size_t(slot)] = itemObj;
    if (touchAction) touchAction(itemObj);
    // The panel plays its own sound; the slot pops the item in when it closes.
    if (openNewItemPanelHook)
        openNewItemPanelHook(slot);
    else
        eng::Log::Warn("No item panel to show ", ToString(itemObj->itemType), " picked up into slot ", slot);
}

// The ItemObject must sit on the very object the path names; children are not searched. The
// pick-up itself, with its checks, is left to the other overload, which hides the object here.
void ItemController::touch_item(const std::string& itemPath) {
    eng::Transform* found = transform().Find(itemPath);
    ItemObject* itemObj = found ? found->gameObject().GetComponent<ItemObject>() : nullptr;
    if (!itemObj) {
        eng::Log::Error("ItemController.touch_item('", itemPath, "') on ", gameObject().Path(),
                        found ? ": the object has no ItemObject" : ": no such object under the stage root");
        return;
    }
    touch_item(itemObj, false);
}

void ItemController::QuickAddItem(ItemObject* itemObj, eng::Vec3 startWorldPos, float angleZ) {
    const int slot = vacantItemBoxIndex();
    // The caller promises a free slot; a full box must not lose the item or write past it.
    if (slot < 0) {
        eng::Log::Error("ItemController.QuickAddItem on ", gameObject().Path(), ": the item box is full");
        return;
    }
    itemBoxObjs[size_t(slot)] = itemObj;
    // Only x and y enter the screen conversion; the depth is dropped.
    eng::Vec2 screenPoint{startWorldPos.x, startWorldPos.y};
    if (eng::Camera* camera = eng::Camera::main())
        screenPoint = camera->WorldToScreenPoint(screenPoint);
    else
        eng::Log::Warn("QuickAddItem: no main camera, the fly-in starts at the world point itself");
    if (movePossessItemHook)
        movePossessItemHook(slot, screenPoint, angleZ);
    else
        eng::Log::Warn("No item box button to fly slot ", slot, " in");
}

// Guards the writes that take an index from outside. The operation name only serves the log line.
bool ItemController::IsSlot(int index, const char* operation) const {
    if (index >= 0 && index < int(itemBoxObjs.size())) return true;
    eng::Log::Error("ItemController.", operation, " on ", gameObject().Path(), ": no slot ", index, " (0 to ",
                    itemBoxObjs.size() - 1, ")");
    return false;
}

// Overwrites whatever the slot held. Passing null leaves the slot vacant, just as RemoveItem does.
void ItemController::AddItem(int index, ItemObject* itemObj) {
    if (IsSlot(index, "AddItem")) itemBoxObjs[size_t(index)] = itemObj;
}

// The other slots do not move up, so each item keeps the index of its box button.
void ItemController::RemoveItem(int index) {
    if (IsSlot(index, "RemoveItem")) itemBoxObjs[size_t(index)] = nullptr;
}

// The index is set before the callback because dragingItemObj reads it to find the item handed
// over.
void ItemController::StartDrag(int btnIndex, eng::RectTransform* tf) {
    isDraging = true;
    dragBtnIndex = btnIndex;
    dragingImg = tf;
    if (dragStartAction) dragStartAction(dragingItemObj());
}

void ItemController::EndDrag() {
    isDraging = false;
    // After an accepted drop the slot is already empty: the stage hears of nothing carried.
    if (dragEndAction) dragEndAction(dragingItemObj());
}

// An action that neither takes nor refuses the item passes the question on. If the first action on
// a target takes A and the second takes B, dropping B skips the first and is accepted by the
// second, unless the first lists B as refused.
DropType ItemController::HitDrop(eng::GameObject* takeDrop, ItemType itemType, int index) {
    if (!takeDrop) return DropType::None;
    for (const ItemDropAction& dropAction : dropActions) {
        if (dropAction.takeDrop != takeDrop) continue;
        if (dropAction.rightItemType == itemType) {
            SoundSe::Play("drop");
            RemoveItem(index);
            // RemoveAction may erase this very action: keep its callback first.
            std::function<void()> action = dropAction.action;
            if (dropAction.autoRemove) RemoveAction(takeDrop);
            // The callback already sees the slot empty.
            if (action) action();
            return DropType::Right;
        }
        // Tested after the match, so an item that is both right and listed as refused is accepted.
        // A refusal ends the search, even if a later action would take the item.
        if (dropAction.Refuses(itemType)) return DropType::Ng;
    }
    return DropType::None;
}
