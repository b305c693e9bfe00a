#pragma once
#include <vector>

#include "../render/renderable.h"

namespace eng {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

/// The root of a UI tree. A screen-space canvas scales the reference design (1080 x 1920)
/// to the screen, matching its width, its height or a blend of both (matchWidthOrHeight 0
/// to 1, in log space): its rectangle is the screen in canvas units, and its elements' world
/// positions are screen pixels. Screen-space canvases draw over the world, lowest
/// sortingOrder first; a world-space canvas draws with the sprites at its place in the
/// world's order (its object's transform, sizeDelta its size).
/// Scene fields: renderMode ("ScreenSpaceOverlay", "WorldSpace"), referenceResolution,
/// matchWidthOrHeight (default 1: the design height always fits), fixedSize, sortingOrder,
/// sortingLayer.
class Canvas : public Renderable {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 1;
    /// A root screen canvas with a fixed size (both > 0) keeps that rectangle, centred on the
    /// screen, instead of spanning the screen: the design stays whole on screens of other
    /// shapes, and what lies outside it is drawn but not laid out.
    Vec2 fixedSize{0, 0};
    /// Multiplies a root screen canvas's fitted scale, about the screen centre (a screen
    /// narrower than the design shrinks it to fit the width).
    float contentScale = 1;

    /// Screen pixels per canvas unit of a screen-space canvas (contentScale included).
    float scaleFactor() const;
    /// The canvas rectangle's size in canvas units.
    Vec2 CanvasSize() const;
    /// Not under another canvas.
    bool isRootCanvas() const;
    /// The canvas's world space (its elements' transforms) to screen pixels: the identity on
    /// screen, the main camera's projection in the world.
    Affine2 CanvasToScreen() const;
    /// Places the canvas on the screen and lays out its tree.
    void Fit();

    static const std::vector<Canvas*>& all();
    /// Enabled root canvases of the screen, in drawing order (sortingOrder, then tree order).
    static std::vector<Canvas*> ScreenCanvases();
    /// Every enabled root canvas, screen ones first in drawing order, then world ones.
    static std::vector<Canvas*> RootCanvases();
    /// Fits every root canvas (the screen size changed).
    static void FitAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(RenderContext& context) override;
    bool WorldBounds(Rect& out) const override;
};

}  // namespace eng
