#pragma once
#include <functional>

namespace eng {

class RenderContext;
class SdlRenderContext;

/// Drawing that other modules add to every frame. Debug draws (physics outlines) get the
/// world pass's context after the world, before the screen-space UI; overlays (the UI's
/// screen canvases) draw last, in screen pixels with y up.
class RenderHooks {
public:
    using DebugDraw = std::function<void(RenderContext& world)>;
    using Overlay = std::function<void(SdlRenderContext& screen)>;
    /// Returns an id for RemoveDebugDraw.
    static int AddDebugDraw(DebugDraw draw);
    static void RemoveDebugDraw(int id);
    static void RunDebugDraws(RenderContext& world);
    /// The one screen overlay (the UI layer installs it).
    static void SetOverlay(Overlay overlay);
    static void RunOverlay(SdlRenderContext& screen);
    /// Lays the screen-space UI out again after Screen changed (the UI layer installs it).
    static void SetLayoutRefresh(std::function<void()> refresh);
    static void RefreshLayout();
};

}  // namespace eng
