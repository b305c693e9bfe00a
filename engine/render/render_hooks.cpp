/*
 * Keeps one process-wide set of drawing callbacks, which modules install and the frame code runs
 * at fixed points. An overlay or layout refresh that isn't set is skipped.
 */
#include "render_hooks.h"

#include <utility>
#include <vector>

namespace eng {

namespace {
struct Hooks {
    std::vector<std::pair<int, RenderHooks::DebugDraw>> debug;
    RenderHooks::Overlay overlay;
    std::function<void()> refresh;
    int next = 1;
};
Hooks& Get() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

int RenderHooks::AddDebugDraw(DebugDraw draw) {
    Hooks& h = Get();
    h.debug.emplace_back(h.next, std::move(draw));
    return h.next++;
}

void RenderHooks::RemoveDebugDraw(int id) {
    std::erase_if(Get().debug, [id](const auto& p) { return p.first == id; });
}

void RenderHooks::RunDebugDraws(RenderContext& world) {
    // Iterates over a copy, so a callback may add or remove debug draws while running; such
    // changes take effect from the next call.
    for (auto& [id, draw] : std::vector<std::pair<int, DebugDraw>>(Get().debug)) draw(world);
}

void RenderHooks::SetOverlay(Overlay overlay) { Get().overlay = std::move(overlay); }

void RenderHooks::RunOverlay(SdlRenderContext& screen) {
    if (Get().overlay) Get().overlay(screen);
}

void RenderHooks::SetLayoutRefresh(std::function<void()> refresh) { Get().refresh = std::move(refresh); }

void RenderHooks::RefreshLayout() {
    if (Get().refresh) Get().refresh();
}

}  // namespace eng
