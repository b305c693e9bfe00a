/*
 * Keeps one process-wide table of layer names, filled with five built-in ones on first use, and
 * translates between names and indices; Define overwrites a slot and ignores an index out of
 * range.
 */
#include "layers.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& names = Names();
    // Unnamed slots are skipped, so an empty name gives -1 rather than index 3.
    for (int i = 0; i < kCount; ++i)
        if (!names[size_t(i)].empty() && names[size_t(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[size_t(layer)] : std::string();
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[size_t(layer)] = std::move(name);
}

}  // namespace eng
