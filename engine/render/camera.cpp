/*
 * Converts points between world units, viewport fractions and screen pixels, and keeps the list of
 * enabled cameras. WorldRect and PixelRect describe the same view in world units and in pixels;
 * the viewport conversions scale by one or the other, and world-to-screen and back chain two of
 * them. The rectangles are worked out on each call, so a changed screen size, viewport or position
 * counts at once.
 */
#include "camera.h"

#include <algorithm>

#include "../core/registry.h"
#include "screen.h"

namespace eng {

namespace {
// A function-local static is built on first use, whatever the order of static initialisation. It
// holds plain pointers and owns no camera.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

ENG_REGISTER(Camera, [](auto& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Range(kLength)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
});

const std::vector<Camera*>& Camera::all() { return Enabled(); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    // Null when no listed camera is active and enabled.
    return first;
}

void Camera::OnEnable() {
    // Enabling a camera already listed keeps its old place, so the order main() falls back on does
    // not change.
    auto& all = Enabled();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Rect Camera::PixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
    Rect p = PixelRect();
    // A viewport of no height gives 1 instead of a division by zero.
    return p.h > 0 ? p.w / p.h : 1.0f;
}

Rect Camera::WorldRect() const {
    Vec2 centre = transform().position().xy();
    // With orthographicSize 9.6 on a full 1080 x 1920 viewport, h is 19.2, the aspect 0.5625 and w
    // 10.8.
    float h = orthographicSize * 2, w = h * aspect();
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    Rect r = WorldRect();
    return {(world.x - r.x) / r.w, (world.y - r.y) / r.h};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 v) const {
    Rect r = WorldRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 v) const {
    Rect p = PixelRect();
    return {p.x + v.x * p.w, p.y + v.y * p.h};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    Rect p = PixelRect();
    return {(screen.x - p.x) / p.w, (screen.y - p.y) / p.h};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera::Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Ray ray;
    ray.origin = Vec3(ScreenToWorldPoint(screen), transform().position().z);
    ray.direction = {0, 0, 1};
    return ray;
}

}  // namespace eng
