/*
 * Gives the shared enumerations their text names, for ToString and for the engine's enum registry.
 * Both draw on the same name and value tables, so a name prints exactly as it is registered. The
 * tables are kept by hand beside the enum declarations: a new enumerator needs a row here, or
 * ToString returns its number and the registry does not learn its name.
 */
#include "game/shell/Enums.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/registry.h"

namespace {

// The name views a string literal, which lives as long as the program, so the tables can be
// constexpr and own no memory.
struct EnumName {
    std::string_view name;
    int value;
};

constexpr EnumName kPageTypeNames[] = {
    {"Top", 0}, {"TopMenu", 1}, {"Game", 2}, {"GameMenu", 3}, {"StageClear", 4}, {"Mistake", 5}, {"Ending", 6},
};

constexpr EnumName kBackGroundTypeNames[] = {{"Street", 0}, {"Forest", 1}, {"Cave", 2}};

// The values have gaps, so a row is found by its value and not by its position: 21 gives
// "AppleRed", while 25 has no row and gives "25".
constexpr EnumName kItemTypeNames[] = {
    {"None", 0}, {"Banana", 10}, {"Apple", 20}, {"AppleRed", 21}, {"AppleGreen", 22},
    {"AppleDarkGreen", 23}, {"Tire1", 30}, {"Tire2", 31}, {"Shoes", 40}, {"Cone", 50},
    {"Chair", 60}, {"ChairL", 61}, {"ChairR", 62}, {"BicyclePump", 70}, {"Parasol", 80},
    {"Glass", 90}, {"Loupe", 91}, {"FlashLight", 100}, {"Drum", 110}, {"DrumStick", 111},
    {"Flour", 120}, {"Hammer", 130}, {"Map", 140}, {"Cap", 150}, {"Hat", 151},
    {"Met", 152}, {"Stick", 160}, {"FanPropeller", 170}, {"FanCover", 171}, {"Board", 180},
    {"Brush", 190}, {"Card", 200}, {"Fungus", 210}, {"Arrow", 220}, {"WaterMelon", 230},
    {"Pipe1", 240}, {"Pipe2", 241}, {"Ball", 250}, {"Ball0", 251}, {"Ball1", 252},
    {"Ball2", 253}, {"Ball3", 254}, {"Key", 260}, {"Key0", 261}, {"Key1", 262},
    {"Key2", 263}, {"Tobibako1", 270}, {"Tobibako2", 271}, {"Tobibako3", 272}, {"Tobibako4", 273},
    {"Tobibako5", 274}, {"Tobibako6", 275}, {"Mark", 280}, {"Bag", 290}, {"Pot", 300},
    {"Strawberry", 310}, {"Knife", 320}, {"Soda", 330}, {"Orange", 340}, {"RedCard", 350},
    {"Fire", 360}, {"Weight", 370}, {"Pin0", 380}, {"Pin1", 381}, {"Food", 390},
    {"Towel", 400}, {"Animal", 410}, {"Phone", 420}, {"AlphabetC", 1003}, {"AlphabetL", 1012},
    {"AlphabetP", 1016},
};

// Common uses these names as preference keys. Changing one leaves the value saved under the old
// name unread, and the player's setting or progress falls back to its default.
constexpr EnumName kSaveKeyNames[] = {
    {"ClearedStageNum", 0}, {"HasClearedStageID", 1}, {"experiencedNum", 2}, {"anPhaseNum", 3},
    {"IsSound", 4}, {"HintPermission", 5}, {"HasShownGameMenu", 8}, {"HasShownItemFromItemBox", 9},
    {"HasPushed_review", 13},
};

// N is deduced from the array, so a table can grow without a count to maintain. The first row with
// the value wins.
template <size_t N>
std::string NameOf(const EnumName (&names)[N], int value) {
    for (const EnumName& entry : names)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(value);
}

// Copies the views into strings of their own, in table order, as the list handed to the registry
// holds std::string.
template <size_t N>
std::vector<std::pair<std::string, int>> ForRegistry(const EnumName (&names)[N]) {
    std::vector<std::pair<std::string, int>> list;
    for (const EnumName& entry : names) list.emplace_back(std::string(entry.name), entry.value);
    return list;
}

// Runs the registrations during static initialisation; the bool exists only so that the lambda has
// something to initialise. The tables are constexpr and therefore ready before it runs.
const bool kRegistered = [] {
    eng::RegisterEnum<PageType>(ForRegistry(kPageTypeNames));
    eng::RegisterEnum<BackGroundType>(ForRegistry(kBackGroundTypeNames));
    eng::RegisterEnum<ItemType>(ForRegistry(kItemTypeNames));
    eng::RegisterEnum<SaveKey>(ForRegistry(kSaveKeyNames));
    return true;
}();

}  // namespace

std::string ToString(PageType value) { return NameOf(kPageTypeNames, int(value)); }
std::string ToString(BackGroundType value) { return NameOf(kBackGroundTypeNames, int(value)); }
std::string ToString(ItemType value) { return NameOf(kItemTypeNames, int(value)); }
std::string ToString(SaveKey value) { return NameOf(kSaveKeyNames, int(value)); }
