/*
 * Draws one sprite from its scene fields, plain or 9-sliced, and reports the area it covers.
 * DrawnSize feeds both sides: Draw hands it to the sliced path, and LocalRect builds from it the
 * rectangle that WorldBounds maps into the world.
 */
#include "sprite_renderer.h"

#include "../core/registry.h"

namespace eng {

namespace {
const bool kEnums = [] {
    RegisterEnum<SpriteDrawMode>({{"Simple", 0}, {"Sliced", 1}});
    return true;
}();
}  // namespace

ENG_REGISTER(SpriteRenderer, [](auto& t) {
    t.Base("Renderable")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size).Range(kLength)
        .Field("material", &SpriteRenderer::material);
});

Vec2 SpriteRenderer::DrawnSize() const {
    if (!sprite) return {};
    // One non-zero component is enough for size to be taken as it stands: {200, 0} is not filled
    // in from the sprite.
    if (drawMode == SpriteDrawMode::Sliced && (size.x != 0 || size.y != 0)) return size;
    return sprite->size;
}

bool SpriteRenderer::LocalRect(Rect& out) const {
    if (!sprite) return false;
    Vec2 s = DrawnSize();
    // Pivot 0.25 and width 100 give x -25; flipX turns that into -(-25 + 100) = -75, so the
    // rectangle spans -75 to 25.
    out = {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
    // Flips mirror about the pivot.
    if (flipX) out.x = -(out.x + out.w);
    if (flipY) out.y = -(out.y + out.h);
    return true;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    context.SetBlend(material);
    Affine2 m = context.ObjectMatrix(transform());
    if (drawMode == SpriteDrawMode::Sliced) {
        // DrawSlicedSprite takes no flip flags, so the mirror goes into the matrix.
        if (flipX || flipY) m = m * Affine2{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
        context.DrawSlicedSprite(*sprite.get(), m, DrawnSize(), color);
    } else {
        context.DrawSprite(*sprite.get(), m, color, flipX, flipY);
    }
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    Rect local;
    if (!LocalRect(local)) return false;
    Affine2 m = transform().localToWorld() * Affine2{kWorldUnitsPerCanvasUnit, 0, 0, kWorldUnitsPerCanvasUnit, 0, 0};
    out = MappedBounds(m, local);
    return true;
}

}  // namespace eng
