/*
 * Converts between UTF-8 and code points, and classifies characters for line breaking. The three
 * predicates overlap, since CJK brackets and closing marks also lie in the break-anywhere ranges,
 * so a caller must let the two forbidden lists overrule IsBreakAnywhere.
 */
#include "utf8.h"

namespace eng {

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot
        // start a sequence. E3 81 82 has two more: 3, then 0xC1, then 0x3042.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            size_t at = i + size_t(k);
            // Past the end a zero stands in, which fails the continuation test, so a cut-off
            // sequence counts as malformed.
            unsigned char cc = at < s.size() ? static_cast<unsigned char>(s[at]) : 0;
            ok = (cc >> 6) == 2;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Skips only one byte, so decoding picks up again at the next good lead byte. A text
        // ending in E3 81 gives two U+FFFD.
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: the top bits go in the lead byte, the low six in the
            // continuation byte.
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    return out;
}

bool IsBreakAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)      // CJK radicals, punctuation, kana, ideographs
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)   // CJK compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)   // fullwidth and halfwidth forms
           || (c >= 0x20000 && c <= 0x3FFFF) // ideograph extensions
           || c == 0x2026 || c == 0x2025;    // … ‥
}

// The ellipses are here and in IsBreakAnywhere: a line may break after one but not before it.
// Straight quotes are in neither forbidden list.
bool IsLineStartForbidden(char32_t c) {
    switch (c) {
        case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'）': case U'」':
        case U'』': case U'】': case U'〕': case U'〉': case U'》': case U'ー': case U'…': case U'‥':
        case U'：': case U'；': case U'］': case U'｝': case U'〟': case U'〙': case U'〗': case U'｣':
        case U'､': case U'｡': case U'ｰ': case U'・': case U'゛': case U'゜': case U'〜': case U'～':
        case U'’': case U'”': case U'!': case U'?': case U',': case U'.': case U')': case U']': case U'}':
        case U':': case U';':
            return true;
        default:
            return false;
    }
}

bool IsLineEndForbidden(char32_t c) {
    switch (c) {
        case U'「': case U'『': case U'（': case U'【': case U'〔': case U'〈': case U'《': case U'［':
        case U'｛': case U'〝': case U'〘': case U'〖': case U'｢': case U'(': case U'[': case U'{':
        case U'‘': case U'“': case U'¡': case U'¿':
            return true;
        default:
            return false;
    }
}

}  // namespace eng
