/*
 * Keeps the window's position, size and full-screen state in the preferences between runs. Size
 * and position are checked as separate pairs on loading, so a bad value in one pair leaves that
 * pair at its defaults and does not cost the other.
 */
#include "window_state.h"

#include <climits>

#include "engine/platform/prefs.h"

namespace rollwick {

namespace {
constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kFullscreen = "WindowFullscreen";
constexpr int kMaxSide = 16384;
}  // namespace

eng::WindowPlacement LoadWindowPlacement() {
    eng::WindowPlacement placement;
    const int width = eng::Prefs::GetInt(kWidth, 0), height = eng::Prefs::GetInt(kHeight, 0);
    if (width >= eng::Window::kMinWidth && height >= eng::Window::kMinHeight && width <= kMaxSide && height <= kMaxSide) {
        placement.width = width;
        placement.height = height;
    }
    const int x = eng::Prefs::GetInt(kX, INT_MIN), y = eng::Prefs::GetInt(kY, INT_MIN);
    // A missing coordinate reads as INT_MIN and falls outside this range. Negative values are
    // kept, since a screen can lie left of or above the main one.
    if (x > -kMaxSide && x < kMaxSide && y > -kMaxSide && y < kMaxSide) {
        placement.x = x;
        placement.y = y;
    }
    // Only a stored 1 counts; a missing or different value means windowed.
    placement.fullscreen = eng::Prefs::GetInt(kFullscreen, 0) == 1;
    return placement;
}

void SaveWindowPlacement(const eng::WindowPlacement& placement) {
    // A centred window that was never moved has no place of its own to keep.
    if (placement.x != int(SDL_WINDOWPOS_CENTERED) && placement.y != int(SDL_WINDOWPOS_CENTERED)) {
        eng::Prefs::SetInt(kX, placement.x);
        eng::Prefs::SetInt(kY, placement.y);
    }
    eng::Prefs::SetInt(kWidth, placement.width);
    eng::Prefs::SetInt(kHeight, placement.height);
    eng::Prefs::SetInt(kFullscreen, placement.fullscreen ? 1 : 0);
}

}  // namespace rollwick
