#pragma once
#include <vector>

#include "../core/component.h"
#include "../core/math.h"

namespace eng {

/// An orthographic camera looking down -z. World units; orthographicSize is half the visible
/// height (9.6 shows 19.2 units). Screen points are pixels, origin bottom-left, y up;
/// viewport points are 0..1 over the camera's viewport rect. The camera looks from its
/// object's world position; its rotation is not used.
/// Scene fields: orthographicSize, backgroundColor, depth.
class Camera : public Component {
public:
    float orthographicSize = 9.6f;
    Color backgroundColor{0, 0, 0, 1};
    /// Normalised part of the screen the camera draws into (letterboxing changes it).
    Rect viewport{0, 0, 1, 1};
    int depth = 0;

    /// The enabled camera on an object tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    float aspect() const;
    /// The world rectangle the camera sees.
    Rect WorldRect() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// Pixel rectangle of the viewport on the screen.
    Rect PixelRect() const;

    /// A ray from the screen point into the scene: in 2D, the world point it passes through.
    struct Ray {
        Vec3 origin;
        Vec3 direction{0, 0, 1};
    };
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& all();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
