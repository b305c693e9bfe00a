#pragma once
#include <string>

#include "../render/renderable.h"
#include "text_layout.h"

namespace eng {

/// A text in the world, drawn with the sprites. Sizes are canvas units (a 100-unit font is
/// one world unit tall at scale 1), like sprites.
/// Scene fields: text, fontSize, color, fontWeight ("Regular", "Bold"), anchor (where the
/// object's position is on the block: "UpperLeft" ... "LowerRight", default "MiddleCenter"),
/// alignment ("Left", "Center", "Right"), lineSpacing, maxWidth (0: no wrapping),
/// outlineWidth, outlineColor, plus sortingLayer, sortingOrder, maskInteraction.
class TextMesh : public Renderable {
public:
    std::string text;
    float fontSize = 60;
    Color color = Color::White();
    FontWeight fontWeight = FontWeight::Regular;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;
    float maxWidth = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    /// The current text laid out (measured again after any field changed).
    const TextLayout& layout() const;
    /// The block in the object's local canvas units.
    Rect LocalRect() const;

    void Draw(RenderContext& context) override;
    bool WorldBounds(Rect& out) const override;

private:
    TextStyle Style() const;
    mutable CachedLayout m_layout;
};

}  // namespace eng
