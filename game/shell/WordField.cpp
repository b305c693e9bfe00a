/*
 * Turns a scene file's object of texts into a Word, refusing unknown, non-text and missing
 * languages. The Word is assigned after all checks, so a refused value leaves the target
 * unchanged.
 */
#include "game/shell/WordField.h"

#include <nlohmann/json.hpp>

void eng::FieldCodec<Word>::Read(Word& out, const Json& v, LoadContext&) {
    if (!v.is_object()) ThrowExpected("a text in five languages {\"en\", \"ja\", \"zh\", \"es\", \"ko\"}", v);
    // Listed in the order of the Word constructor's parameters, so an index here is also the
    // argument's position.
    static constexpr const char* kKeys[] = {"en", "ja", "zh", "es", "ko"};
    std::string texts[5];
    for (auto& [key, value] : v.items()) {
        if (!key.empty() && key[0] == '_') continue;
        int index = -1;
        for (int i = 0; i < 5; ++i)
            if (key == kKeys[i]) index = i;
        if (index < 0) throw FieldError("unknown language \"" + key + "\" (en, ja, zh, es, ko)");
        if (!value.is_string()) throw FieldError(key + ": expected a text, got " + JsonTypeName(value));
        texts[index] = value.get<std::string>();
    }
    for (int i = 0; i < 5; ++i)
        if (!v.contains(kKeys[i])) throw FieldError(std::string("the text in \"") + kKeys[i] + "\" is missing");
    out = Word(texts[0], texts[1], texts[2], texts[3], texts[4]);
}
