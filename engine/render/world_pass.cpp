/*
 * Draws the scene renderers from back to front. CollectItems walks the active object trees and
 * sorts what it finds; Draw then goes through the list once, skipping what lies outside the
 * camera. Unmasked renderers are drawn directly, while neighbours with the same mask interaction
 * form a run drawn between the compositor's BeginRun and EndRun. A run ends at the first different
 * interaction, since reaching past it would break the sort order.
 */
#include "world_pass.h"

#include <algorithm>
#include <cmath>

#include "../core/runtime.h"
#include "camera.h"
#include "mask_compositor.h"
#include "sdl_context.h"
#include "sprite_mask.h"

namespace eng {

namespace {

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// An inactive object cuts off its whole subtree. The number goes up once per active object, so
// renderers on one object share it and the stable sort keeps them in component order.
void Walk(GameObject& object, int& sequence, std::vector<WorldPass::Item>& out) {
    if (!object.activeInHierarchy()) return;
    ++sequence;
    for (const auto& c : object.components()) {
        auto* r = dynamic_cast<Renderable*>(c.get());
        if (r && r->isActiveAndEnabled())
            out.push_back({r, r->sortingLayer, r->sortingOrder, object.transform().position().z, sequence});
    }
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), sequence, out);
}

}  // namespace

void WorldPass::CollectItems(std::vector<Item>& out) {
    out.clear();
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return;
    int sequence = 0;
    for (const auto& scene : rt->scenes.scenes())
        for (GameObject* root : scene->roots()) Walk(*root, sequence, out);
    // Back to front: the last one drawn is the one RenderOrder::InFrontOf puts on top.
    std::stable_sort(out.begin(), out.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // A larger z lies farther back: with equal layer and order, z 3 is drawn before z 1 and
        // can be covered by it.
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
}

void WorldPass::Collect(std::vector<Renderable*>& out) {
    std::vector<Item> items;
    CollectItems(items);
    out.clear();
    for (const Item& i : items) out.push_back(i.renderer);
}

Affine2 WorldPass::WorldToPixels(const Camera& camera, int height) {
    Rect world = camera.WorldRect();
    Rect pixels = camera.PixelRect();
    float sx = pixels.w / world.w, sy = pixels.h / world.h;
    // The negative y scale turns world y up into pixel y down. With a world rect of (-8, -4.5, 16,
    // 9), a pixel rect of (0, 0, 1600, 900) and height 900, both scales are 100 and the offsets
    // 800 and 450, so the world origin lands at (800, 450).
    return {sx, 0, 0, -sy, pixels.x - world.x * sx, float(height) - pixels.y + world.y * sy};
}

void WorldPass::Draw(SdlRenderContext& context, const Camera& camera, MaskCompositor& masks, int width, int height) {
    CollectItems(m_items);
    m_drawn = 0;
    const Rect view = camera.WorldRect();
    std::vector<SpriteMask*> activeMasks;
    for (SpriteMask* m : SpriteMask::all())
        if (m->isActiveAndEnabled() && m->sprite) activeMasks.push_back(m);

    const Affine2 toPixels = context.passToPixels();
    auto pixelBounds = [&](Renderable* r, SDL_Rect& out) {
        Rect b;
        if (!r->WorldBounds(b)) return false;
        Rect p = MappedBounds(toPixels, b);
        // Pads for rounding and soft edges: x 10.6 and width 5.2 become 8 and 10, covering 8 to 18
        // around the real 10.6 to 15.8.
        out = {int(std::floor(p.x)) - 2, int(std::floor(p.y)) - 2, int(std::ceil(p.w)) + 4, int(std::ceil(p.h)) + 4};
        return true;
    };
    auto visible = [&](Renderable* r) {
        Rect b;
        // A renderer that reports no bounds cannot be culled, so it counts as visible.
        return !r->WorldBounds(b) || Overlaps(b, view);
    };
    auto drawOne = [&](Renderable* r) {
        context.SetBlend(BlendMode::Normal);
        r->Draw(context);
        ++m_drawn;
    };

    for (size_t i = 0; i < m_items.size();) {
        Renderable* r = m_items[i].renderer;
        const MaskInteraction interaction = r->maskInteraction;
        if (interaction == MaskInteraction::None || (activeMasks.empty() && interaction == MaskInteraction::VisibleOutsideMask)) {
            if (visible(r)) drawOne(r);
            ++i;
            continue;
        }
        // A run: the following renderers with the same interaction go through the mask together.
        size_t end = i;
        while (end < m_items.size() && m_items[end].renderer->maskInteraction == interaction) ++end;
        // Visible inside no mask, or nothing of the run on screen: nothing shows.
        m_run.clear();
        SDL_Rect bounds{0, 0, 0, 0};
        for (size_t k = i; k < end && !activeMasks.empty(); ++k) {
            Renderable* m = m_items[k].renderer;
            if (!visible(m)) continue;
            SDL_Rect b;
            if (!pixelBounds(m, b)) b = {0, 0, width, height};
            // SDL_UnionRect ignores an empty rectangle, so the zero start value does not stretch
            // the bounds to the origin.
            SDL_UnionRect(&bounds, &b, &bounds);
            m_run.push_back(m);
        }
        i = end;
        if (m_run.empty()) continue;
        if (context.signing()) {
            // What a cut run shows depends on the shapes as much as on what is in it.
            context.Mix(interaction);
            for (SpriteMask* mask : activeMasks) mask->DrawShape(context);
            for (Renderable* m : m_run) drawOne(m);
            context.Mix(interaction);
            continue;
        }
        // The bounds come first, so the compositor clears and cuts only that much.
        masks.BeginRun(context, interaction, activeMasks, bounds);
        for (Renderable* m : m_run) drawOne(m);
        masks.EndRun(context, interaction, activeMasks, bounds);
    }
}

}  // namespace eng
