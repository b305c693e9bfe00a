/*
 * Turns a scene's JSON value into a layer bit set: an integer is taken as raw bits, names are
 * looked up one by one, and an empty list leaves a mask that matches nothing.
 */
#include "layer_mask.h"

#include <nlohmann/json.hpp>

namespace eng {

void FieldCodec<LayerMask>::Read(LayerMask& out, const Json& v, LoadContext&) {
    if (v.is_number_integer()) {
        // Keeps the low 32 bits, so -1 becomes 0xffffffff, every bit set.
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

}  // namespace eng
