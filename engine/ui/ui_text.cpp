/*
 * Lays out, places and paints a UI text. Style gathers what shapes the layout, layout() asks the
 * cache for the result under that style, and BlockRect turns the laid-out size into a position.
 * Paint brings these together with the faded colours.
 */
#include "ui_text.h"

#include "../core/registry.h"
#include "../text/text_bitmap.h"
#include "rect_transform.h"

namespace eng {

namespace {
const bool kEnums = [] {
    RegisterEnum<TextOverflow>({{"Wrap", 0}, {"Overflow", 1}});
    return true;
}();
}  // namespace

ENG_REGISTER(Text, [](auto& t) {
    t.Base("Graphic")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize).Range(kFontSize)
        .Field("fontWeight", &Text::fontWeight)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("outlineWidth", &Text::outlineWidth).Range(kLength)
        .Field("outlineColor", &Text::outlineColor);
});

TextStyle Text::Style() const {
    RectTransform* rt = rectTransform();
    // Only Wrap with a RectTransform passes the rectangle's width; otherwise the width is 0.
    float width = horizontalOverflow == TextOverflow::Wrap && rt ? rt->rect().w : 0;
    return {fontSize, fontWeight, lineSpacing, width};
}

const TextLayout& Text::layout() const {
    return m_layout.Get(text, Style(), gameObject().Path());
}

Rect Text::BlockRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Vec2 size = layout().size;
    Vec2 p = AnchorPoint(alignment);
    // The anchor shares out the spare space: at 0.5, a 60-wide block in a 100-wide rectangle
    // starts 20 in. A larger block gets a negative share and sticks out.
    return {r.x + p.x * (r.w - size.x), r.y + p.y * (r.h - size.y), size.x, size.y};
}

void Text::Paint(SdlRenderContext& context, float groupAlpha) {
    if (text.empty()) return;
    Color fill = DrawnColor(groupAlpha);
    Color rim = outlineColor;
    // The outline keeps its own colour; only its alpha follows the state tint and the groups.
    rim.a *= stateTint().a * groupAlpha;
    TextBitmaps::Draw(context, text, layout(), Style(), AlignmentOf(alignment), BlockRect(), transform().localToWorld(),
                      fill, outlineWidth, rim);
}

}  // namespace eng
