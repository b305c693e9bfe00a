/*
 * Settles what lies in front of what and where renderers appear. RenderOrder::Of gathers an
 * object's sorting keys and InFrontOf compares them from the most to the least significant. The
 * bounds helpers turn local rectangles into world boxes and join them into one screen point.
 */
#include "renderable.h"

#include <algorithm>
#include <cmath>

#include "../core/registry.h"
#include "../core/runtime.h"
#include "camera.h"

namespace eng {

namespace {
const bool kEnums = [] {
    RegisterEnum<MaskInteraction>({{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    RegisterEnum<BlendMode>({{"Normal", 0}, {"Multiply", 1}, {"Additive", 2}});
    return true;
}();

// Collected from the object up to its root, then reversed so that comparison starts at the scene.
// A second child of the third root in the first scene gives [0, 2, 1]. Without a runtime the scene
// index is 0.
std::vector<int> TreePath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->transform().GetSiblingIndex());
    int sceneIndex = 0;
    if (Runtime* rt = Runtime::TryCurrent()) {
        const auto& scenes = rt->scenes.scenes();
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].get() == object.scene()) sceneIndex = int(i);
    }
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

ENG_REGISTER(Renderable, [](auto& t) {
    t.Field("sortingLayer", &Renderable::sortingLayer)
        .Field("sortingOrder", &Renderable::sortingOrder)
        .Field("maskInteraction", &Renderable::maskInteraction);
});

RenderOrder RenderOrder::Of(const GameObject& object) {
    RenderOrder order;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Renderable* r = o->GetComponent<Renderable>()) {
            order.sortingLayer = r->sortingLayer;
            order.sortingOrder = r->sortingOrder;
            break;
        }
    }
    order.depth = object.transform().position().z;
    order.treePath = TreePath(object);
    return order;
}

// A strict order: equal keys give false both ways. In the tree comparison a prefix sorts first, so
// [0, 2] lies behind its child [0, 2, 1].
bool RenderOrder::InFrontOf(const RenderOrder& a, const RenderOrder& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth < b.depth;
    // A child is drawn after its parent, a later sibling after an earlier one.
    return std::lexicographical_compare(b.treePath.begin(), b.treePath.end(), a.treePath.begin(), a.treePath.end());
}

Affine2 RenderContext::ObjectMatrix(const Transform& transform) const {
    float s = unitScale();
    // The unit scale is on the right, so it applies to the point before the object's own
    // transform.
    return transform.localToWorld() * Affine2{s, 0, 0, s, 0, 0};
}

Rect MappedBounds(const Affine2& m, Rect local) {
    // All four corners are needed because rotation can make any of them the extreme: a unit square
    // turned by 45 degrees has bounds about 1.41 wide.
    Vec2 corners[4] = {m.Apply(local.min()), m.Apply({local.x + local.w, local.y}), m.Apply(local.max()),
                       m.Apply({local.x, local.y + local.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool ScreenCenterOfRenderable(GameObject& object, Vec2& out) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    bool any = false;
    Rect all;
    for (Renderable* r : object.GetComponents<Renderable>()) {
        Rect b;
        if (!r->isActiveAndEnabled() || !r->WorldBounds(b)) continue;
        // The first bounds are taken as they are; joining them with the default Rect would mix in
        // an area that nothing draws.
        if (!any) {
            all = b;
        } else {
            Vec2 lo{std::min(all.x, b.x), std::min(all.y, b.y)};
            Vec2 hi{std::max(all.x + all.w, b.x + b.w), std::max(all.y + all.h, b.y + b.h)};
            all = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
        any = true;
    }
    if (!any) return false;
    out = camera->WorldToScreenPoint(all.center());
    return true;
}

}  // namespace eng

