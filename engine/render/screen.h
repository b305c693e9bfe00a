#pragma once
#include "../core/math.h"

namespace eng {

/// The drawable surface in pixels (origin bottom-left, y up), and its safe area.
/// The window (or the headless target, 1080 x 1920) sets these; the game reads them.
class Screen {
public:
    static int width();
    static int height();
    /// Pixels of the surface per window point (2 on a high-DPI display).
    static float pixelRatio();
    /// The part of the surface not covered by notches and rounded corners, in pixels.
    static Rect safeArea();
    static void Set(int width, int height, float pixelRatio = 1);
    static void SetSafeArea(Rect area);
};

}  // namespace eng
