/*
 * Keeps the surface's size, pixel ratio and safe area in one shared state, and maps between its
 * pixels and the design canvas. Set and SetSafeArea write that state; the other functions work
 * from it at each call, so no derived value goes stale after a resize.
 */
#include "screen.h"

#include <algorithm>

namespace eng {

namespace {
struct State {
    int width = int(Screen::kDesignWidth);
    int height = int(Screen::kDesignHeight);
    float pixelRatio = 1;
    bool hasSafeArea = false;
    Rect safeArea;
};
State& Get() {
    static State state;
    return state;
}
}  // namespace

int Screen::width() { return Get().width; }
int Screen::height() { return Get().height; }
float Screen::pixelRatio() { return Get().pixelRatio; }

Rect Screen::safeArea() {
    const State& s = Get();
    return s.hasSafeArea ? s.safeArea : Rect(0, 0, float(s.width), float(s.height));
}

void Screen::Set(int width, int height, float pixelRatio) {
    State& s = Get();
    // At least one pixel each way, so DesignScale() stays above zero and ScreenToDesign can divide
    // by it.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
}

void Screen::SetSafeArea(Rect area) {
    State& s = Get();
    s.safeArea = area;
    // An area without width or height counts as none: safeArea() then answers the whole surface.
    s.hasSafeArea = area.w > 0 && area.h > 0;
}

float Screen::DesignScale() {
    const State& s = Get();
    // The tighter axis decides: 1080 x 2400 gives min(1, 1.25) = 1, and DesignRect leaves 240
    // pixels below and above.
    return std::min(float(s.width) / kDesignWidth, float(s.height) / kDesignHeight);
}

Rect Screen::DesignRect() {
    const State& s = Get();
    float scale = DesignScale();
    float w = kDesignWidth * scale, h = kDesignHeight * scale;
    return {(float(s.width) - w) * 0.5f, (float(s.height) - h) * 0.5f, w, h};
}

Vec2 Screen::DesignToScreen(Vec2 design) {
    Rect r = DesignRect();
    float scale = DesignScale();
    return {r.x + design.x * scale, r.y + design.y * scale};
}

Vec2 Screen::ScreenToDesign(Vec2 screen) {
    Rect r = DesignRect();
    float scale = DesignScale();
    return {(screen.x - r.x) / scale, (screen.y - r.y) / scale};
}

}  // namespace eng
