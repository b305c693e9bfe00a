#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/shell/Enums.h"

namespace eng {
class GameObject;
}

// What a drop test decided: nothing registered for the target decided (the item is not used),
// the target took the item, or it refused it visibly.
enum class DropType { None = 0, Right = 1, Ng = 2 };

std::string ToString(DropType value);

// One drop target a stage registered: the object an item may be dropped on, the item it takes
// and the items it refuses.
class ItemDropAction {
public:
    static constexpr bool kIsRecord = true;
    // Run when the right item is dropped; may be empty.
    std::function<void()> action;
    // Found by the item box's ray cast, so it carries a 2D collider.
    eng::GameObject* takeDrop = nullptr;
    ItemType rightItemType = ItemType::None;
    // Items the target refuses with the cross; empty when the stage named none.
    std::vector<ItemType> ngItemTypes;
    // After an accepted drop every action of this target goes.
    bool autoRemove = false;

    ItemDropAction(eng::GameObject* takeDrop, ItemType itemType, std::function<void()> action,
                   std::vector<ItemType> ngItemTypes = {}, bool autoRemove = false);

    bool Refuses(ItemType itemType) const;
};
