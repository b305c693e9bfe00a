/*
 * Holds the data of one drop rule and its refusal test, and makes the rule and the drop result
 * known to the engine's registry by name.
 */
#include "ItemDropAction.h"

#include <algorithm>
#include <string>

#include "engine/core/registry.h"

namespace {

// The constant exists for its initializer, which registers the enum names during static
// initialization without a call from elsewhere.
const bool kDropTypeNames = [] {
    eng::RegisterEnum<DropType>({{"None", 0}, {"Right", 1}, {"Ng", 2}});
    return true;
}();

}  // namespace

ENG_REGISTER_RECORD(ItemDropAction, [](auto& r) {
    r.State("action", &ItemDropAction::action)
        .State("takeDrop", &ItemDropAction::takeDrop)
        .State("rightItemType", &ItemDropAction::rightItemType)
        .State("ngItemTypes", &ItemDropAction::ngItemTypes)
        .State("autoRemove", &ItemDropAction::autoRemove);
});

std::string ToString(DropType value) {
    switch (value) {
        case DropType::None: return "None";
        case DropType::Right: return "Right";
        case DropType::Ng: return "Ng";
    }
    // A value outside the enum comes out as its number, so 7 gives "7".
    return std::to_string(int(value));
}

ItemDropAction::ItemDropAction(eng::GameObject* takeDrop, ItemType itemType, std::function<void()> action,
                               std::vector<ItemType> ngItemTypes, bool autoRemove)
    : action(std::move(action)),
      takeDrop(takeDrop),
      rightItemType(itemType),
      ngItemTypes(std::move(ngItemTypes)),
      autoRemove(autoRemove) {}

// An empty list refuses nothing.
bool ItemDropAction::Refuses(ItemType itemType) const {
    return std::find(ngItemTypes.begin(), ngItemTypes.end(), itemType) != ngItemTypes.end();
}
