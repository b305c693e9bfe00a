/*
 * Fills a fixed rectangle with a sprite repeated sideways, for a strip in the world and for one in
 * the UI. Each component works out its frame, its number of tiles and a matrix, sets the blend
 * mode, then hands over to DrawScrolledSprite, which cuts the picture into pieces and draws them
 * from left to right. The scroll position is just the x offset held by the component; nothing here
 * advances it, so the motion comes from whoever sets it.
 */
#include "game/stage/ScrollTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/render/sdl_context.h"
#include "engine/ui/rect_transform.h"
#include "game/motion/GraphicColor.h"

ENG_REGISTER(ScrollTextureRenderer, [](auto& t) {
    t.Base("Renderable")
        .Field("sprite", &ScrollTextureRenderer::sprite)
        .Field("color", &ScrollTextureRenderer::color)
        .Field("tiling", &ScrollTextureRenderer::tiling)
        .Range(eng::kCount)
        .Field("offset", &ScrollTextureRenderer::offset)
        .Field("pivot", &ScrollTextureRenderer::pivot)
        .Field("material", &ScrollTextureRenderer::material);
});

ENG_REGISTER(ScrollTextureImage, [](auto& t) {
    t.Base("Graphic")
        .Field("sprite", &ScrollTextureImage::sprite)
        .Field("tileWidth", &ScrollTextureImage::tileWidth)
        .Field("offset", &ScrollTextureImage::offset);
});

namespace {
// Initialising this constant is what makes both colours known to GraphicColor. The && runs the
// second registration only when the first returns true.
const bool kColors = Varnel::TweenAssistance::GraphicColor::Register(&ScrollTextureRenderer::color) &&
                     Varnel::TweenAssistance::GraphicColor::Register(&ScrollTextureImage::color);

// More pieces than this means a frame tiled absurdly finely; draw no more.
constexpr int kMaxPieces = 512;
// The quad's side in canvas units: one world unit.
constexpr float kQuad = 1 / eng::kWorldUnitsPerCanvasUnit;
// A pivot of (0.5, 0.5) puts the object's origin at the quad's centre, and (0, 0) at the corner
// where x and y start.
constexpr eng::Rect QuadFrame(eng::Vec2 pivot) { return {-pivot.x * kQuad, -pivot.y * kQuad, kQuad, kQuad}; }
}  // namespace

void DrawScrolledSprite(eng::RenderContext& context, const eng::Sprite& sprite, const eng::Affine2& toPass,
                        eng::Rect frame, float tilesAcross, float offsetTiles, eng::Color tint) {
    // Written as !(tilesAcross > 0) so that NaN is refused along with zero and negatives. The
    // sizes checked here are divided by further down.
    if (!(tilesAcross > 0) || frame.w <= 0 || frame.h <= 0 || sprite.size.x <= 0 || sprite.size.y <= 0) return;
    if (!std::isfinite(offsetTiles)) offsetTiles = 0;
    const float tileW = frame.w / tilesAcross;
    // Keeps only the fraction, so 2.25 and -0.75 both start a quarter into the picture. With a
    // frame 300 wide, two tiles and offset 0.25, a tile is 150 wide and the pieces are 112.5, 150
    // and 37.5.
    float f0 = offsetTiles - std::floor(offsetTiles);
    float x = frame.x;
    float remaining = frame.w;
    // The limit is relative to the tile's width, so a remainder left by float rounding does not
    // become an extra sliver.
    for (int piece = 0; piece < kMaxPieces && remaining > tileW * 1e-5f; ++piece) {
        float w = std::min((1 - f0) * tileW, remaining);
        float f1 = std::min(1.0f, f0 + w / tileW);
        eng::Sprite cut = sprite;
        cut.uv.x = sprite.uv.x + f0 * sprite.uv.w;
        cut.uv.w = (f1 - f0) * sprite.uv.w;
        // The size shrinks with the uv range, so cut tiles are stretched exactly as much as whole
        // ones.
        cut.size = {(f1 - f0) * sprite.size.x, sprite.size.y};
        cut.pivot = {0, 0};
        // A tiny negative offset can round f0 up to 1. That piece has no width; it is skipped and
        // the next one starts at 0.
        if (cut.size.x > 0) {
            eng::Affine2 place{w / cut.size.x, 0, 0, frame.h / sprite.size.y, x, frame.y};
            context.DrawSprite(cut, toPass * place, tint);
        }
        x += w;
        remaining -= w;
        f0 = 0;
    }
}

void ScrollTextureRenderer::Draw(eng::RenderContext& context) {
    if (!sprite) return;
    context.SetBlend(material);
    DrawScrolledSprite(context, *sprite.get(), context.ObjectMatrix(transform()), QuadFrame(pivot), tiling.x, offset.x,
                       color);
}

bool ScrollTextureRenderer::WorldBounds(eng::Rect& out) const {
    if (!sprite) return false;
    // The canvas-to-world factor cancels the one in kQuad, leaving a square of one world unit
    // under the object's own transform.
    eng::Affine2 m = transform().localToWorld() *
                     eng::Affine2{eng::kWorldUnitsPerCanvasUnit, 0, 0, eng::kWorldUnitsPerCanvasUnit, 0, 0};
    out = eng::MappedBounds(m, QuadFrame(pivot));
    return true;
}

void ScrollTextureImage::Paint(eng::SdlRenderContext& context, float groupAlpha) {
    eng::RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    eng::Color tint = DrawnColor(groupAlpha);
    if (tint.a <= 0 && material != eng::BlendMode::Multiply) return;
    eng::Rect r = rt->rect();
    if (r.w <= 0 || r.h <= 0) return;
    const eng::Sprite& s = *sprite.get();
    // Without a tileWidth the sprite keeps its proportions: a 200 by 50 sprite in a rectangle 100
    // high gives tiles 400 wide, so a width of 1000 holds 2.5 of them.
    float tile = tileWidth > 0 ? tileWidth : s.size.x * (r.h / s.size.y);
    context.SetBlend(material);
    DrawScrolledSprite(context, s, transform().localToWorld(), r, r.w / tile, offset.x, tint);
}
