#pragma once
#include "engine/core/registry.h"
#include "game/shell/Word.h"

// A Word in a scene file: {"en": "...", "ja": "...", "zh": "...", "es": "...", "ko": "..."}.
// Every language is written out, so a text the player reads is never missing a translation.
template <>
struct eng::FieldCodec<Word> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static void Read(Word& out, const Json& v, LoadContext&);
    static FieldView View(Word& v) { return FieldView::Text(v.data()); }
};
