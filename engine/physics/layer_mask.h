#pragma once
#include <string>

#include "../core/layers.h"
#include "../core/registry.h"

namespace eng {

/// A set of layers for queries and scene fields. A scene writes a number (the bits), a
/// layer name, or a list of names: "groundLayer": ["Default", "Ground"].
struct LayerMask {
    unsigned value = Layers::kAll;

    constexpr LayerMask() = default;
    constexpr LayerMask(unsigned bits) : value(bits) {}
    constexpr operator unsigned() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < Layers::kCount && (value >> layer) & 1u; }

    /// The mask of the named layers; an unknown name gives 0 for that name.
    static LayerMask GetMask(std::initializer_list<std::string_view> names) {
        unsigned bits = 0;
        for (std::string_view n : names) bits |= Layers::Mask(Layers::NameToLayer(n));
        return {bits};
    }
};

template <>
struct FieldCodec<LayerMask> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static void Read(LayerMask& out, const Json& v, LoadContext&);
    static FieldView View(LayerMask& v) { return FieldView::Text(std::to_string(v.value)); }
};

}  // namespace eng
