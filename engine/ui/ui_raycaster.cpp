/*
 * Finds the UI elements under a screen point by walking each root canvas in the same order as the
 * painter, and gives each hit a number that grows with drawing order. It also answers where an
 * element is on screen and whether an object shows anything. Hits are appended to the caller's
 * list, not sorted here.
 */
#include "ui_raycaster.h"

#include "../render/renderable.h"
#include "../render/sprite_renderer.h"
#include "canvas.h"
#include "canvas_group.h"
#include "graphic.h"
#include "rect_transform.h"

namespace eng {

namespace {

struct Walker {
    Vec2 screen;
    int base;
    int sequence = 0;
    std::vector<const RectTransform*> masks;
    std::vector<PointerHit>& out;

    bool InsideMasks() const {
        // The point is tested in each mask's own local units, and one miss is enough to rule it
        // out.
        for (const RectTransform* m : masks)
            if (!m->rect().Contains(m->ScreenToLocal(screen))) return false;
        return true;
    }

    void Visit(GameObject& o) {
        if (!o.activeInHierarchy()) return;
        // Ends the whole branch: a blocking group further down cannot bring it back.
        if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
        // Counts objects that are not hit too, so a later object has a higher number whatever lies
        // under the pointer.
        ++sequence;
        for (const auto& c : o.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
            RectTransform* rt = graphic->rectTransform();
            if (!rt || !graphic->HitLocal(rt->ScreenToLocal(screen)) || !InsideMasks()) continue;
            PointerHit hit;
            hit.object = &o;
            hit.uiOrder = base + sequence;
            hit.order = RenderOrder::Of(o);
            out.push_back(hit);
            // One hit per object, even when several of its graphics are under the point.
            break;
        }
        bool masked = false;
        if (auto* m = o.GetComponent<RectMask>(); m && m->enabled())
            if (auto* rt = o.GetComponent<RectTransform>()) {
                // Pushed after the object's own graphics were tested, since a mask limits what is
                // under it and not the element itself.
                masks.push_back(rt);
                masked = true;
            }
        for (Transform* child : o.transform().children()) Visit(child->gameObject());
        if (masked) masks.pop_back();
    }
};

const bool kRegistered = [] {
    // Get builds its instance on first use, so registering during static initialisation does not
    // depend on the order of files.
    PointerHitProvider::Register(&UiRaycaster::Get());
    return true;
}();

}  // namespace

UiRaycaster& UiRaycaster::Get() {
    static UiRaycaster raycaster;
    return raycaster;
}

void UiRaycaster::Raycast(Vec2 screen, std::vector<PointerHit>& out) {
    // Screen canvases come in drawing order, each above the last; world canvases sit below
    // all of them.
    int rank = 0;
    for (Canvas* c : Canvas::RootCanvases()) {
        bool onScreen = c->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
        // Screen canvases start at 2000000, 3000000 and so on, world ones at 0. The bands stay
        // apart as long as a canvas has fewer than a million objects visited.
        Walker walker{screen, onScreen ? (++rank + 1) * 1000000 : 0, 0, {}, out};
        walker.Visit(c->gameObject());
    }
}

bool UiRaycaster::ScreenCenterOf(GameObject& object, Vec2& out) {
    auto* rt = object.GetComponent<RectTransform>();
    // On failure out is left as it was.
    if (!rt || !rt->canvas()) return false;
    out = rt->ScreenCenter();
    return true;
}

bool IsRenderedVisible(GameObject& object) {
    bool any = false;
    for (const auto& c : object.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            any = true;
            if (g->isActiveAndEnabled() && g->color.a * CanvasGroup::AlphaAt(object) > 0) return true;
        } else if (auto* r = dynamic_cast<Renderable*>(c.get())) {
            // A canvas is a Renderable too, but does not count as something the object shows.
            if (dynamic_cast<Canvas*>(r)) continue;
            any = true;
            if (!r->isActiveAndEnabled()) continue;
            auto* s = dynamic_cast<SpriteRenderer*>(r);
            // Renderables other than sprites have no colour checked here, so being enabled is
            // enough.
            if (!s || s->color.a > 0) return true;
        }
    }
    // An object with nothing to draw counts as visible; one whose drawing parts are all disabled
    // or transparent does not.
    return !any;
}

}  // namespace eng
