#pragma once
#include <string>
#include <string_view>

namespace eng {

/// 32 named layers. Physics maps them to collision categories; queries take masks of them.
class Layers {
public:
    static constexpr int kCount = 32;
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
    static unsigned Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    static constexpr unsigned kAll = 0xffffffffu;
};

}  // namespace eng
