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
    static void Read(LayerMask& out, const Json& v, LoadContext&) {
        if (v.is_number_integer()) {
            out.value = unsigned(v.get<long long>() & 0xffffffffll);
            return;
        }
        auto layerOf = [](const Json& name) {
            if (!name.is_string()) ThrowExpected("a layer name", name);
            int layer = Layers::NameToLayer(name.get<std::string>());
            if (layer < 0) throw FieldError("unknown layer \"" + name.get<std::string>() + "\"");
            return Layers::Mask(layer);
        };
        if (v.is_string()) {
            out.value = layerOf(v);
            return;
        }
        if (!v.is_array()) ThrowExpected("a layer name, a list of names or a number", v);
        out.value = 0;
        for (const Json& name : v) out.value |= layerOf(name);
    }
    static FieldView View(LayerMask& v) { return FieldView::Text(std::to_string(v.value)); }
};

}  // namespace eng
