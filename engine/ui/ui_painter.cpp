/*
 * Paints a canvas's objects depth first, so children land over parents and later siblings over
 * earlier ones. Alpha is passed down by value, while the clip is shared state that each mask
 * narrows for its children and then restores. Install connects this to the renderer's overlay and
 * layout hooks.
 */
#include "ui_painter.h"

#include <algorithm>
#include <cmath>

#include "../render/render_hooks.h"
#include "../render/sdl_context.h"
#include "canvas.h"
#include "canvas_group.h"
#include "graphic.h"
#include "rect_transform.h"

namespace eng {

namespace {

struct Painter {
    SdlRenderContext& context;
    bool clipped = false;
    SDL_Rect clip{};

    void Apply() { context.SetClip(clipped ? &clip : nullptr); }

    SDL_Rect PixelsOf(const RectTransform& rt) const {
        Rect b = MappedBounds(context.passToPixels() * rt.transform().localToWorld(), rt.rect());
        // Edges are rounded, not the size, so masks that touch share a pixel edge: 10.4 to 20.6
        // becomes 10 to 21.
        int x0 = int(std::floor(b.x + 0.5f)), y0 = int(std::floor(b.y + 0.5f));
        int x1 = int(std::floor(b.x + b.w + 0.5f)), y1 = int(std::floor(b.y + b.h + 0.5f));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void Paint(GameObject& o, float alpha) {
        if (!o.activeInHierarchy()) return;
        if (auto* group = o.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
        // Alphas multiply downwards, so a subtree faded to nothing is skipped whole.
        if (alpha <= 0) return;
        for (const auto& c : o.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->isActiveAndEnabled()) g->Paint(context, alpha);
        }
        bool pushed = false;
        bool savedClipped = clipped;
        SDL_Rect saved = clip;
        auto* mask = o.GetComponent<RectMask>();
        auto* rt = o.GetComponent<RectTransform>();
        if (mask && mask->enabled() && rt) {
            SDL_Rect mine = PixelsOf(*rt);
            if (clipped) {
                SDL_Rect both{};
                // Nested masks can only narrow the clip. Without an overlap the result is emptied,
                // and the size check below ends the branch.
                if (!SDL_IntersectRect(&clip, &mine, &both)) both = {0, 0, 0, 0};
                mine = both;
            }
            // Returning here needs no restoring, as the clip has not been touched yet.
            if (mine.w <= 0 || mine.h <= 0) return;  // nothing under it can show
            clip = mine;
            clipped = true;
            pushed = true;
            Apply();
        }
        // Walks a copy of the child list, so a change to the list while painting does not break
        // the loop.
        for (Transform* child : std::vector<Transform*>(o.transform().children())) Paint(child->gameObject(), alpha);
        if (pushed) {
            // Later siblings must draw under the outer clip again.
            clipped = savedClipped;
            clip = saved;
            Apply();
        }
    }
};

}  // namespace

// The overlay is there from the start, so a renderer made before any canvas still draws them.
static const bool kInstalled = (UiPainter::Install(), true);

void UiPainter::PaintCanvas(SdlRenderContext& context, Canvas& canvas) {
    Painter painter{context};
    float alpha = 1;
    // Starts above the canvas, because Paint multiplies in the canvas's own group; starting at the
    // canvas would count it twice.
    for (GameObject* p = canvas.gameObject().parent(); p; p = p->parent())
        if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
    painter.Paint(canvas.gameObject(), alpha);
    // Leaves no clip or blend mode behind for whatever draws next.
    context.SetClip(nullptr);
    context.SetBlend(BlendMode::Normal);
}

void UiPainter::Install() {
    // Repeated calls set the hooks only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    RenderHooks::SetOverlay([](SdlRenderContext& screen) {
        for (Canvas* c : Canvas::ScreenCanvases()) {
            // Fitted before painting, so the frame is drawn with the current layout.
            c->Fit();
            PaintCanvas(screen, *c);
        }
    });
    RenderHooks::SetLayoutRefresh([] { Canvas::FitAll(); });
}

}  // namespace eng
