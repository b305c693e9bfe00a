/*
 * Puts a text block into the world as a Renderable. The cached layout gives the block's size,
 * LocalRect places it around the anchor, and both Draw and WorldBounds build on that rectangle, so
 * drawing and culling agree on where the block is.
 */
#include "text_mesh.h"

#include "../core/registry.h"
#include "text_bitmap.h"

namespace eng {

ENG_REGISTER(TextMesh, [](auto& t) {
    t.Base("Renderable")
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize).Range(kFontSize)
        .Field("color", &TextMesh::color)
        .Field("fontWeight", &TextMesh::fontWeight)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("maxWidth", &TextMesh::maxWidth).Range(kLength)
        .Field("outlineWidth", &TextMesh::outlineWidth).Range(kLength)
        .Field("outlineColor", &TextMesh::outlineColor);
});

TextStyle TextMesh::Style() const { return {fontSize, fontWeight, lineSpacing, maxWidth}; }

const TextLayout& TextMesh::layout() const {
    return m_layout.Get(text, Style(), gameObject().Path());
}

Rect TextMesh::LocalRect() const {
    const TextLayout& l = layout();
    Vec2 p = AnchorPoint(anchor);
    // Shifts the block so its anchor point falls on the origin: a 200 by 60 block gives (-100,
    // -30) for MiddleCenter and (0, -60) for UpperLeft.
    return {-p.x * l.size.x, -p.y * l.size.y, l.size.x, l.size.y};
}

void TextMesh::Draw(RenderContext& context) {
    auto* sdl = dynamic_cast<SdlRenderContext*>(&context);
    if (!sdl || text.empty()) return;
    TextBitmaps::Draw(*sdl, text, layout(), Style(), alignment, LocalRect(), context.ObjectMatrix(transform()), color,
                      outlineWidth, outlineColor);
}

bool TextMesh::WorldBounds(Rect& out) const {
    // WorldPass takes false as having no known bounds and does not cull the text.
    if (text.empty() || !layout().measured) return false;
    Affine2 m = transform().localToWorld() * Affine2{kWorldUnitsPerCanvasUnit, 0, 0, kWorldUnitsPerCanvasUnit, 0, 0};
    out = MappedBounds(m, LocalRect());
    return true;
}

}  // namespace eng
