#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "synth.h"

namespace sfx {

inline constexpr std::string_view kMusicKey = "bgm0";

/// How one sound of the game is made: its key (the file is `<key>.wav`) and its renderer.
struct Recipe {
    std::string_view key;
    Clip (*render)();
};

/// Every sound the game plays: the effects in a fixed order, then the music.
const std::vector<Recipe>& Recipes();
std::vector<std::string> SoundKeys();
bool IsKnownKey(std::string_view key);
/// Throws std::invalid_argument naming the key when no recipe has it.
Clip RenderSound(std::string_view key);

// Each recipe file adds its own group of sounds.
void AddInterfaceRecipes(std::vector<Recipe>& out);
void AddImpactRecipes(std::vector<Recipe>& out);
void AddPropRecipes(std::vector<Recipe>& out);

}  // namespace sfx
