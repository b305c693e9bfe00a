/*
 * Gathers the recipes into one table, built on the first call and shared from then on, and finds
 * sounds in it by a linear search over the keys. If two recipes had the same key, the first would
 * win.
 */
#include "recipes.h"

#include <stdexcept>

#include "music.h"

namespace sfx {

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> all;
        AddInterfaceRecipes(all);
        AddImpactRecipes(all);
        AddPropRecipes(all);
        all.push_back({kMusicKey, &RenderMusic});
        return all;
    }();
    return recipes;
}

std::vector<std::string> SoundKeys() {
    std::vector<std::string> keys;
    for (const Recipe& r : Recipes()) keys.emplace_back(r.key);
    return keys;
}

bool IsKnownKey(std::string_view key) {
    for (const Recipe& r : Recipes())
        if (r.key == key) return true;
    return false;
}

// Calls the renderer each time; no clip is kept here.
Clip RenderSound(std::string_view key) {
    for (const Recipe& r : Recipes())
        if (r.key == key) return r.render();
    throw std::invalid_argument("unknown sound key \"" + std::string(key) + "\"");
}

}  // namespace sfx
