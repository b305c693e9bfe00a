#pragma once
#include "engine/core/math.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

// Strips whose picture slides sideways inside a fixed frame: the chapter backgrounds scroll
// their textures, not their objects, so the hero seems to travel while the frame stays put.
// The sprite must tile horizontally (its left and right edges meet).
//
// offset.x is in tiles: 0.25 shows the picture a quarter tile further left. tiling.x is how many
// tiles span the frame; the picture always fills the frame's height.

// A world strip: a quad one world unit square, sized by the object's scale, like a textured quad
// mesh. Under a container scaled 0.01, scale (6880, 228) is a strip 6880 canvas units wide.
// Scene fields: sprite, color, tiling, offset, pivot (normalised, default centre), material.
class ScrollTextureRenderer : public eng::Renderable {
public:
    eng::SpriteRef sprite;
    eng::Color color = eng::Color::White();
    eng::Vec2 tiling{1, 1};
    eng::Vec2 offset;
    eng::Vec2 pivot{0.5f, 0.5f};
    eng::BlendMode material = eng::BlendMode::Normal;

    void SetTextureOffsetX(float x) { offset.x = x; }

    void Draw(eng::RenderContext& context) override;
    bool WorldBounds(eng::Rect& out) const override;
};

// A UI strip filling its element's rectangle; one tile is tileWidth canvas units wide
// (0: the sprite's width scaled to the rectangle's height).
// Scene fields: sprite, tileWidth, offset, plus color, raycastTarget, material.
class ScrollTextureImage : public eng::Graphic {
public:
    eng::SpriteRef sprite;
    float tileWidth = 0;
    eng::Vec2 offset;

    void SetTextureOffsetX(float x) { offset.x = x; }

    void Paint(eng::SdlRenderContext& context, float groupAlpha) override;
};

// Draws the tiles of `sprite` across `frame` (units of `toPass`), shifted left by offsetTiles
// tiles, tilesAcross tiles to the frame's width. One draw per visible piece of a tile.
void DrawScrolledSprite(eng::RenderContext& context, const eng::Sprite& sprite, const eng::Affine2& toPass,
                        eng::Rect frame, float tilesAcross, float offsetTiles, eng::Color tint);
