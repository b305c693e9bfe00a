#pragma once
#include <vector>

#include "../core/component.h"
#include "sprite.h"

namespace eng {

class Transform;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// How a drawing is put over what is already there.
enum class BlendMode {
    Normal,    // alpha blending
    Multiply,  // darkens by its colour: a red filter turns what is behind it red
    Additive,  // lightens: glows and sparks
};

/// World units per canvas unit: a 100-unit sprite is one world unit wide at scale 1.
constexpr float kWorldUnitsPerCanvasUnit = 0.01f;

/// Where something is drawn in the frame, front to back: sorting layer, then sorting order,
/// then depth (smaller z is nearer the camera), then tree order (later is in front).
/// The pointer and the physics point test pick the front-most object by this same order.
struct RenderOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    std::vector<int> treePath;  // scene index, then sibling indices from the root down
    /// The order of an object: the sorting layer and order of its own renderer, else of the
    /// nearest above it, else 0; always its own world z and place in the tree.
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
    /// A flip mirrors the picture about its pivot.
    /// For an object's own sprite pass ObjectMatrix(object's transform): it scales the
    /// canvas units into the pass's units.
    virtual void DrawSprite(const Sprite& sprite, const Affine2& transform, Color tint, bool flipX = false,
                            bool flipY = false) = 0;
    /// A 9-sliced sprite stretched to `size` (canvas units) around its pivot.
    virtual void DrawSlicedSprite(const Sprite& sprite, const Affine2& transform, Vec2 size, Color tint) = 0;
    /// An untextured convex polygon and outlines (debug drawing, simple shapes), in the pass's units.
    virtual void FillPolygon(const std::vector<Vec2>& points, Color color) = 0;
    virtual void DrawLines(const std::vector<Vec2>& points, bool closed, Color color, float widthPixels = 2) = 0;

    /// Canvas units to the pass's units: kWorldUnitsPerCanvasUnit in the world pass, 1 in UI.
    virtual float unitScale() const = 0;
    /// The object's local space in canvas units, mapped into the pass.
    Affine2 ObjectMatrix(const Transform& transform) const;
    /// Blending for the draws that follow; every renderer starts with Normal.
    virtual void SetBlend(BlendMode mode) = 0;
    /// Pixels of the target per unit of the pass (for line widths and text sharpness).
    virtual float PixelsPerUnit() const = 0;
};

/// Base of everything drawn in the world (sprites, texts, particles, skeletons).
/// Scene fields shared by all: sortingLayer, sortingOrder, maskInteraction
/// ("None", "VisibleInsideMask", "VisibleOutsideMask").
class Renderable : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    virtual void Draw(RenderContext& context) = 0;
    /// World-space bounds, for culling and for aiming a pointer at the object.
    virtual bool WorldBounds(Rect& out) const { (void)out; return false; }
};

/// Bounds of an affine-mapped local rectangle (canvas units) in world units.
Rect MappedBounds(const Affine2& toWorld, Rect local);

/// The screen point at the centre of the object's drawn bounds (its enabled renderers,
/// joined), through the main camera. False when it draws nothing or there is no camera.
bool ScreenCenterOfRenderable(GameObject& object, Vec2& out);

}  // namespace eng
