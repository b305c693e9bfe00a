#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ItemDropAction.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/shell/Define.h"

namespace eng {
class RectTransform;
}
class ItemObject;

// The running stage's item box contents and its drop targets. One sits on every stage root,
// next to ScStage, so each stage load starts with an empty box; nothing of it is stored.
class ItemController : public eng::Component {
public:
    // Slot i holds the item shown in box button i, or nothing.
    std::array<ItemObject*, Define::maxitemBox> itemBoxObjs{};
    // Slot of the item being dragged; kept after the drag ends.
    int dragBtnIndex = 0;
    // The picture following the finger; stages read its world position while it is carried.
    eng::RectTransform* dragingImg = nullptr;
    bool isDraging = false;
    // In registration order, which decides between actions on the same target.
    std::vector<ItemDropAction> dropActions;
    std::function<void(ItemObject*)> dragStartAction;
    std::function<void(ItemObject*)> dragEndAction;
    std::function<void(ItemObject*)> touchAction;

    // Where a pick-up goes on screen. The item panel, the box buttons and the message panel
    // live in the main scene and install these when they start; unset, the box still fills
    // and a warning says what was not shown.
    static inline std::function<void(int index)> openNewItemPanelHook;
    static inline std::function<void(int index, eng::Vec2 screenPoint, float angleZ)> movePossessItemHook;
    static inline std::function<void(const std::string& text)> openMessagePanelHook;

    bool isVacantItemBox() const { return vacantItemBoxIndex() >= 0; }
    // The first empty slot, -1 when the box is full.
    int vacantItemBoxIndex() const;
    // The content of slot dragBtnIndex, null when it is empty.
    ItemObject* dragingItemObj() const;

    // No duplicate check: a target may have one action per item it takes.
    void AddAction(eng::GameObject* takeDrop, ItemType itemType, std::function<void()> action = nullptr,
                   std::vector<ItemType> ngItemTypes = {}, bool autoRemove = false);
    // Every action on takeDrop goes; the others keep their order.
    void RemoveAction(eng::GameObject* takeDrop);

    // Picks the item up into the first empty slot and opens the item panel; btnShow leaves the
    // scene object visible. Ignored while the stage is not interactable; a full box says so.
    void touch_item(ItemObject* itemObj, bool btnShow = false);
    // Scene binding: the item object by its path from the stage root ("StageBox/Lamp/Key").
    void touch_item(const std::string& itemPath);
    // Flies the item into the first empty slot from a world position, rotated angleZ degrees:
    // no panel, no sound, no touchAction, no input gate. The caller hides the scene object.
    void QuickAddItem(ItemObject* itemObj, eng::Vec3 startWorldPos, float angleZ);
    // Set or clear one slot, with nothing shown.
    void AddItem(int index, ItemObject* itemObj);
    void RemoveItem(int index);

    // Called by the item box.
    void StartDrag(int btnIndex, eng::RectTransform* tf);
    void EndDrag();
    // The dragged item of slot index was released over takeDrop: the first action on that
    // target that takes or refuses the item decides.
    DropType HitDrop(eng::GameObject* takeDrop, ItemType itemType, int index);

private:
    bool IsSlot(int index, const char* operation) const;
};
