/*
 * Makes arbitrary bytes printable in one short line. Excerpt walks the text one character at a
 * time, and SequenceLength tells it how many bytes the next one takes, or that the byte has to be
 * escaped. The limit counts input characters, so an escape four letters wide still counts as one.
 */
#include "excerpt.h"

#include <cstdio>

namespace eng {

namespace {

// Length of the UTF-8 sequence that starts at text[i], or 0 when it is not a valid one.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte's top bits give the length: 0xc3 is 110 00011, so two bytes. A stray
    // continuation byte such as 0x80 gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    // Overlong forms and surrogates are not text either.
    if (length == 2 && lead < 0xc2) return 0;
    if (length == 3 && lead == 0xe0 && byte(i + 1) < 0xa0) return 0;
    if (length == 3 && lead == 0xed && byte(i + 1) >= 0xa0) return 0;
    if (length == 4 && (lead > 0xf4 || (lead == 0xf0 && byte(i + 1) < 0x90) || (lead == 0xf4 && byte(i + 1) >= 0x90)))
        return 0;
    return length;
}

}  // namespace

std::string Excerpt(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size();) {
        // Tested only while input remains, so a text of exactly maxChars gets no dots.
        if (chars == maxChars) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t length = SequenceLength(text, i);
        if (length == 1 && c >= 0x20 && c != 0x7f) {
            out += char(c);
        } else if (c == '\n' || c == '\t') {
            out += c == '\n' ? "\\n" : "\\t";
        } else if (length > 1) {
            out.append(text.substr(i, length));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
        // A bad byte advances by one only: c3 28 gives \xc3 and then a plain bracket.
        i += length ? length : 1;
        ++chars;
    }
    return out;
}

}  // namespace eng
