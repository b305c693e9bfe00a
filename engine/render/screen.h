#pragma once
#include "../core/math.h"

namespace eng {

/// The drawable surface in pixels (origin bottom-left, y up), and its safe area.
/// The window (or the headless target, 1080 x 1920) sets these; the game reads them.
class Screen {
public:
    /// The design every layout starts from: a 1080 x 1920 portrait canvas.
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    static int width();
    static int height();
    /// Pixels of the surface per window point (2 on a high-DPI display).
    static float pixelRatio();
    /// The part of the surface not covered by notches and rounded corners, in pixels.
    static Rect safeArea();
    static void Set(int width, int height, float pixelRatio = 1);
    static void SetSafeArea(Rect area);

    /// The largest 9:16 rectangle centred on the surface, in pixels: where the 1080 x 1920
    /// design shows when it is fitted whole.
    static Rect DesignRect();
    /// Design canvas units (origin bottom-left, y up) to pixels of the fitted design, and back.
    static Vec2 DesignToScreen(Vec2 design);
    static Vec2 ScreenToDesign(Vec2 screen);
    /// Pixels per design unit of the fitted design (1 on the 1080 x 1920 headless target).
    static float DesignScale();
};

}  // namespace eng
