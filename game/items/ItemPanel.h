#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class ItemObject;

// One item of the box shown enlarged under the title "Item". A new pick-up grows out of the
// middle of the screen and shrinks into its slot, which then pops the item in; an item
// opened from its slot grows out of that slot and goes back into it.
class ItemPanel : public eng::Component {
public:
    // Scene-configured.
    eng::Image* itemImg = nullptr;
    eng::Text* ttlTx = nullptr;
    // The panel itself, scaled and moved by the routines (the root's rectangle when unset).
    eng::RectTransform* itemPanelTf = nullptr;
    // The main controller's rear backdrop, taken at Init.
    eng::Image* whiteBase = nullptr;
    // The item picture is fitted between these boxes.
    eng::Vec2 minItemSize{300, 300};
    eng::Vec2 maxItemSize{660, 450};

    // Hooks of the running stage; cleared when it unloads.
    std::function<void(ItemObject*)> openAction;
    std::function<void(ItemObject*)> closedAction;

    int itemBoxIndex = 0;
    // Read by the main controller's back key.
    bool isOpen = false;
    bool isNewItem = true;
    // The OK button and the backdrop may close the panel (not while it is still growing).
    bool isBtnAvailable = false;

    // The slot's pop-in after a new item's panel has closed. The item box installs it; until
    // it does, a warning says the slot was not filled.
    static inline std::function<void(int index)> possessItemHook;

    // At game start.
    void Init();
    // When a stage unloads.
    void SetEmpty();
    // Right after a pick-up into slot index.
    void OpenNewItemPanel(int index);
    // A tap on the filled slot index.
    void OpenItemPanel(int index);
    void touch_ok();
    void CloseItemPanel();
    // Hidden at once, nothing left installed.
    void EndPanel();

    // The scale that fits a picture of this native size between minItemSize and maxItemSize:
    // enlarged until its relatively larger side reaches the minimum when it is smaller in both
    // directions, shrunk into the maximum when it is larger in either, else 1.
    float FitItemScale(eng::Vec2 size) const;

    void OnDestroy() override;

private:
    eng::Routine DoOpenItemPanel();
    eng::Routine DoCloseItemPanel();
    void Open();
    // The item in slot itemBoxIndex of the running stage, or null.
    ItemObject* ShownItem() const;
    void ShowItem(ItemObject* item);
    // The slot's box button; null when the main scene has no such slot.
    const eng::GameObject* SlotButton() const;
    eng::GameObject* Panel() const;

    eng::RoutineHandle m_routine;
    int m_openings = 0;
};
