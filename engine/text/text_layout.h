#pragma once
#include <string>
#include <vector>

#include "../core/math.h"
#include "fonts.h"

namespace eng {

/// How the lines of a block line up.
enum class TextAlignment { Left, Center, Right };
/// Where a block sits on its reference point or in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// The line alignment that goes with an anchor (UpperRight aligns right...).
TextAlignment AlignmentOf(TextAnchor anchor);
/// The anchor's point in a unit square: (0, 1) for UpperLeft, (0.5, 0.5) for MiddleCenter.
Vec2 AnchorPoint(TextAnchor anchor);

struct TextStyle {
    float fontSize = 40;                  // canvas units (pixels at the design size)
    FontWeight weight = FontWeight::Regular;
    float lineSpacing = 1;                // times the font's own line height
    float maxWidth = 0;                   // wrap width in canvas units; 0: break only at "\n"
};

struct TextLine {
    std::string text;
    float width = 0;                      // canvas units
};

/// A text broken into lines and measured, in canvas units at the nominal font size, so a
/// layout is the same on every screen and in headless runs.
struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Vec2 size;                            // widest line by lines x lineHeight
    bool measured = false;                // false when no font is available
};

/// Breaks at "\n", and when maxWidth is set: at spaces, between CJK characters, never
/// before a closing mark or after an opening one (IsLineStartForbidden, IsLineEndForbidden).
/// A word longer than the width breaks where it must.
TextLayout LayoutText(const std::string& text, const TextStyle& style);

/// Code points of the text that the font cannot draw (line breaks are not counted).
std::u32string MissingGlyphs(const std::string& text, FontWeight weight);
/// Logs an error naming the text and the missing characters, once per text; false then.
/// `owner` says where the text is (an object path).
bool CheckGlyphs(const std::string& text, FontWeight weight, const std::string& owner);

/// A text's layout, made again only when the text or its style changes; a new text is
/// checked against the font (CheckGlyphs) then.
class CachedLayout {
public:
    const TextLayout& Get(const std::string& text, const TextStyle& style, const std::string& owner);

private:
    TextLayout m_layout;
    std::string m_text;
    TextStyle m_style;
    bool m_valid = false;
};

}  // namespace eng
