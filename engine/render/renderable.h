#pragma once
#include <vector>

#include "../core/component.h"
#include "sprite.h"

namespace eng {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Where something is drawn in the frame, front to back: sorting layer, then sorting order,
/// then depth (smaller z is nearer the camera), then tree order (later is in front).
/// The pointer and the physics point test pick the front-most object by this same order.
struct RenderOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    std::vector<int> treePath;  // scene index, then sibling indices from the root down
    /// The order of an object: its own renderer, else the nearest above it, else its z.
    static RenderOrder Of(const GameObject& object);
    /// True when a is drawn over b.
    static bool InFrontOf(const RenderOrder& a, const RenderOrder& b);
};

/// What a renderer draws with. World coordinates for the world pass; the UI pass uses
/// canvas units of its canvas (the context knows which).
class RenderContext {
public:
    virtual ~RenderContext() = default;
    /// Draws a sprite whose canvas-unit geometry (pivot at the origin) is mapped by `transform`.
    virtual void DrawSprite(const Sprite& sprite, const Affine2& transform, Color tint, bool flipX = false,
                            bool flipY = false) = 0;
    /// A 9-sliced sprite stretched to `size` (canvas units) around its pivot.
    virtual void DrawSlicedSprite(const Sprite& sprite, const Affine2& transform, Vec2 size, Color tint) = 0;
    /// An untextured convex polygon and outlines (debug drawing, simple shapes).
    virtual void FillPolygon(const std::vector<Vec2>& points, Color color) = 0;
    virtual void DrawLines(const std::vector<Vec2>& points, bool closed, Color color, float widthPixels = 2) = 0;
};

/// Base of everything drawn in the world (sprites, texts, particles, skeletons).
class Renderable : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    virtual void Draw(RenderContext& context) = 0;
    /// World-space bounds, for culling and for aiming a pointer at the object.
    virtual bool WorldBounds(Rect& out) const { (void)out; return false; }
};

}  // namespace eng
