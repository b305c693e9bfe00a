/*
 * Draws an element as a plain rectangle, a nine-slice or a stretched sprite, by turning the
 * rectangle its RectTransform last computed into a matrix for the render context.
 */
#include "image.h"

#include <algorithm>

#include "../core/registry.h"
#include "../render/sdl_context.h"
#include "rect_transform.h"

namespace eng {

namespace {
const bool kEnums = [] {
    RegisterEnum<ImageType>({{"Simple", 0}, {"Sliced", 1}});
    return true;
}();
}  // namespace

ENG_REGISTER(Image, [](auto& t) {
    t.Base("Graphic")
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect);
});

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt && sprite) rt->SetSize(sprite->size);
}

void Image::Paint(SdlRenderContext& context, float groupAlpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = DrawnColor(groupAlpha);
    // Zero alpha ends the drawing except for Multiply, which darkens by its colour.
    if (tint.a <= 0 && material != BlendMode::Multiply) return;
    Rect r = rt->rect();
    if (r.w <= 0 || r.h <= 0) return;
    const Affine2& toCanvas = transform().localToWorld();
    context.SetBlend(material);
    if (!sprite) {
        Affine2 m = toCanvas;
        context.FillPolygon({m.Apply(r.min()), m.Apply({r.x + r.w, r.y}), m.Apply(r.max()), m.Apply({r.x, r.y + r.h})}, tint);
        return;
    }
    const Sprite& s = *sprite.get();
    if (type == ImageType::Sliced && s.HasBorder()) {
        // The sprite's origin goes where its pivot falls in the rectangle. The target size is
        // passed on its own and not as a scale in the matrix.
        Vec2 at{r.x + s.pivot.x * r.w, r.y + s.pivot.y * r.h};
        context.DrawSlicedSprite(s, toCanvas * Affine2{1, 0, 0, 1, at.x, at.y}, {r.w, r.h}, tint);
        return;
    }
    Rect box = r;
    if (preserveAspect && s.size.x > 0 && s.size.y > 0) {
        // The smaller ratio keeps the whole sprite inside, centred: a 200 x 100 sprite in a 100 x
        // 100 rectangle gets k = 0.5 and a 100 x 50 box.
        float k = std::min(r.w / s.size.x, r.h / s.size.y);
        box = {r.center().x - s.size.x * k * 0.5f, r.center().y - s.size.y * k * 0.5f, s.size.x * k, s.size.y * k};
    }
    // The sprite's geometry (pivot at the origin) stretched onto the box.
    float sx = box.w / s.size.x, sy = box.h / s.size.y;
    Vec2 at{box.x + s.pivot.x * box.w, box.y + s.pivot.y * box.h};
    context.DrawSprite(s, toCanvas * Affine2{sx, 0, 0, sy, at.x, at.y}, tint);
}

}  // namespace eng
