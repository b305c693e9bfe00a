#pragma once
#include <string>

#include "../text/text_layout.h"
#include "graphic.h"

namespace eng {

enum class TextOverflow { Wrap, Overflow };

/// A UI text in the element's rectangle: wrapped to its width (or not), the block placed by
/// `alignment` (UpperLeft ... LowerRight), lines aligned the same way. Sizes are canvas units.
/// Scene fields: text, fontSize, fontWeight ("Regular", "Bold"), alignment, lineSpacing,
/// horizontalOverflow ("Wrap", "Overflow"), outlineWidth, outlineColor, plus color,
/// raycastTarget, material.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    FontWeight fontWeight = FontWeight::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    TextOverflow horizontalOverflow = TextOverflow::Wrap;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    Text() { color = Color(0.2f, 0.2f, 0.2f, 1); }

    /// The text laid out for the current rectangle.
    const TextLayout& layout() const;
    /// The block's size: what the text needs (for fitting the rectangle to it).
    Vec2 preferredSize() const { return layout().size; }
    /// The block in local units.
    Rect BlockRect() const;

    void Paint(SdlRenderContext& context, float groupAlpha) override;

private:
    TextStyle Style() const;
    mutable CachedLayout m_layout;
};

}  // namespace eng
