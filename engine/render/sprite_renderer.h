#pragma once
#include "renderable.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite at the object: native size times the object's scale, or 9-sliced at `size`.
/// Scene fields: sprite, color, flipX, flipY, drawMode ("Simple", "Sliced"), size (canvas
/// units, sliced only; default the sprite's size), material ("Normal", "Multiply",
/// "Additive"), plus sortingLayer, sortingOrder, maskInteraction.
class SpriteRenderer : public Renderable {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Canvas units; zero means the sprite's own size.
    Vec2 size;
    BlendMode material = BlendMode::Normal;

    void SetSprite(const Sprite* s) { sprite = SpriteRef(s); }
    /// The drawn size in canvas units (before the object's scale).
    Vec2 DrawnSize() const;

    void Draw(RenderContext& context) override;
    bool WorldBounds(Rect& out) const override;
    /// The drawn rectangle in the object's local canvas units.
    bool LocalRect(Rect& out) const;
};

}  // namespace eng
