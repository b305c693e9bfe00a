/*
 * Turns a UTF-8 string and a style into measured lines, and reports characters the font cannot
 * draw. LayoutText decodes to code points, splits at line feeds, wraps each paragraph with
 * BreakParagraph and measures the lines at the nominal font size. CachedLayout sits in front of
 * it, so layout and glyph check run again only after a change. The anchor functions do arithmetic
 * on the enum values and so depend on the order of TextAnchor.
 */
#include "text_layout.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "../core/log.h"
#include "../core/registry.h"
#include "utf8.h"

namespace eng {

namespace {

const bool kEnums = [] {
    RegisterEnum<TextAlignment>({{"Left", 0}, {"Center", 1}, {"Right", 2}});
    RegisterEnum<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                              {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                              {"LowerRight", 8}});
    RegisterEnum<FontWeight>({{"Regular", 0}, {"Bold", 1}});
    return true;
}();

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// May a line end before p[b]?
bool CanBreakBefore(const std::u32string& p, size_t b) {
    // The order of the tests matters: a closing mark is kept off a line start even after a space,
    // and the bracket tests precede the last one because CJK brackets themselves count as
    // break-anywhere.
    if (b == 0 || b >= p.size()) return true;
    char32_t before = p[b - 1], after = p[b];
    if (IsSpace(after)) return true;
    if (IsLineStartForbidden(after)) return false;
    if (IsSpace(before)) return true;
    if (IsLineEndForbidden(before)) return false;
    return IsBreakAnywhere(before) || IsBreakAnywhere(after);
}

float Width(TTF_Font* font, const std::u32string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, EncodeUtf8(s).c_str(), &w, &h);
    return float(w);
}

std::u32string TrimEnd(std::u32string s) {
    while (!s.empty() && IsSpace(s.back())) s.pop_back();
    return s;
}

void BreakParagraph(TTF_Font* font, const std::u32string& p, float maxWidth, std::vector<std::u32string>& out) {
    if (maxWidth <= 0) {
        out.push_back(p);
        return;
    }
    // `start` is the first code point not yet placed. For "ab cd" with room for four characters, b
    // steps back from 4 to 3, just after the space; "ab" goes out trimmed and the next line starts
    // at "cd".
    size_t start = 0;
    const size_t n = p.size();
    if (n == 0) out.push_back({});
    while (start < n) {
        int extent = 0, count = 0;
        std::string rest = EncodeUtf8(std::u32string_view(p).substr(start));
        TTF_MeasureUTF8(font, rest.c_str(), int(std::floor(maxWidth)), &extent, &count);
        // `count` is in characters, like the indexes into p, not in bytes. At least one is taken
        // even when none fits, so each pass moves forward and the loop ends.
        size_t fit = std::max<size_t>(size_t(std::max(count, 0)), 1);
        if (start + fit >= n) {
            out.push_back(TrimEnd(p.substr(start)));
            break;
        }
        size_t b = start + fit;
        while (b > start && !CanBreakBefore(p, b)) --b;
        // A line cut this way can come out wider than maxWidth.
        if (b == start) {
            // No place to break within the width: cut the word, still keeping closing marks
            // off the next line's start and opening ones off this line's end.
            b = start + fit;
            while (b < n && (IsLineStartForbidden(p[b]) || IsLineEndForbidden(p[b - 1]))) ++b;
        }
        // Spaces at the break belong to neither line: trimmed here, skipped below. Trailing spaces
        // of a paragraph therefore add no empty line.
        out.push_back(TrimEnd(p.substr(start, b - start)));
        start = b;
        while (start < n && IsSpace(p[start])) ++start;
    }
}

}  // namespace

TextAlignment AlignmentOf(TextAnchor anchor) {
    switch (int(anchor) % 3) {
        case 0: return TextAlignment::Left;
        case 1: return TextAlignment::Center;
        default: return TextAlignment::Right;
    }
}

Vec2 AnchorPoint(TextAnchor anchor) {
    int column = int(anchor) % 3, row = int(anchor) / 3;
    // Row 0 is the top and y points up, hence the subtraction: MiddleRight is 5, so column 2 and
    // row 1 give (1, 0.5).
    return {column * 0.5f, 1.0f - row * 0.5f};
}

TextLayout LayoutText(const std::string& text, const TextStyle& style) {
    TextLayout layout;
    TTF_Font* font = Fonts::Get(style.weight, int(std::lround(style.fontSize)));
    if (!font) return layout;
    layout.measured = true;
    layout.lineHeight = float(TTF_FontLineSkip(font)) * style.lineSpacing;
    std::u32string all = DecodeUtf8(text);
    std::vector<std::u32string> lines;
    size_t from = 0;
    // Runs once more after the last line feed, so "a\n" gives two lines, and an empty text gives
    // one empty line that still has a height.
    for (;;) {
        size_t nl = all.find(U'\n', from);
        std::u32string paragraph = all.substr(from, nl == std::u32string::npos ? std::u32string::npos : nl - from);
        std::erase(paragraph, U'\r');
        BreakParagraph(font, paragraph, style.maxWidth, lines);
        if (nl == std::u32string::npos) break;
        from = nl + 1;
    }
    for (const std::u32string& l : lines) {
        TextLine line{EncodeUtf8(l), Width(font, l)};
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.size.y = layout.lineHeight * float(layout.lines.size());
    return layout;
}

std::u32string MissingGlyphs(const std::string& text, FontWeight weight) {
    std::u32string missing;
    TTF_Font* font = Fonts::Get(weight, 32);
    if (!font) return missing;
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        if (!TTF_GlyphIsProvided32(font, Uint32(c)) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

bool CheckGlyphs(const std::string& text, FontWeight weight, const std::string& owner) {
    static std::set<std::string> reported;
    std::u32string missing = MissingGlyphs(text, weight);
    if (missing.empty()) return true;
    // The key leaves out owner and weight: the same text on a second object returns false again
    // but logs nothing.
    std::string key = Fonts::family() + "|" + text;
    if (reported.insert(key).second) {
        std::string list;
        for (char32_t c : missing) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            list += (list.empty() ? "" : ", ") + std::string(code) + " '" + EncodeUtf8(std::u32string(1, c)) + "'";
        }
        Log::Error("Text \"", text, "\" on ", owner, ": ", Fonts::family(), " has no glyph for ", list);
    }
    return false;
}

const TextLayout& CachedLayout::Get(const std::string& text, const TextStyle& style, const std::string& owner) {
    // m_valid makes the first call lay out even for an empty text in the default style. A new
    // TextStyle field that affects layout must be compared here too, or changing it would return
    // the old lines.
    bool same = m_valid && m_text == text && m_style.fontSize == style.fontSize && m_style.weight == style.weight &&
                m_style.lineSpacing == style.lineSpacing && m_style.maxWidth == style.maxWidth;
    if (!same) {
        m_layout = LayoutText(text, style);
        m_text = text;
        m_style = style;
        m_valid = true;
        if (m_layout.measured) CheckGlyphs(text, style.weight, owner);
    }
    return m_layout;
}

}  // namespace eng
