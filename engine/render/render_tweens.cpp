/*
 * Builds tweens that animate renderer properties by handing member pointers or accessors to the
 * shared component tween helpers. Each function checks its target first and returns an empty
 * handle if that check fails.
 */
#include "render_tweens.h"

#include "../motion/component_tween.h"
#include "../text/text_mesh.h"
#include "sprite_renderer.h"

namespace eng {

using detail::GuardComponent;
using detail::TweenAlphaOf;
using detail::TweenColorOf;

namespace {
constexpr const char* kKind = "renderer";
}

Tween TweenColor(SpriteRenderer* r, Color to, float duration, Ease ease) {
    if (!detail::TweenTargetPresent(r, "TweenColor", kKind)) return {};
    return TweenColorOf(r, &SpriteRenderer::color, to, duration, ease);
}

Tween TweenAlpha(SpriteRenderer* r, float to, float duration, Ease ease) {
    if (!detail::TweenTargetPresent(r, "TweenAlpha", kKind)) return {};
    return TweenAlphaOf(r, &SpriteRenderer::color, to, duration, ease);
}

Tween TweenSize(SpriteRenderer* r, Vec2 to, float duration, Ease ease) {
    if (!detail::TweenTargetPresent(r, "TweenSize", kKind)) return {};
    // Starts from the size actually drawn but writes to `size`. The link to the game object is set
    // here by hand, and it dereferences r, so the presence check has to come before it.
    return TweenVec2(GuardComponent(r, [](SpriteRenderer* c) { return c ? c->DrawnSize() : Vec2(); }),
                     GuardComponent(r, [](SpriteRenderer* c, Vec2 v) { c->size = v; }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenColor(TextMesh* t, Color to, float duration, Ease ease) {
    if (!detail::TweenTargetPresent(t, "TweenColor", kKind)) return {};
    return TweenColorOf(t, &TextMesh::color, to, duration, ease);
}

Tween TweenAlpha(TextMesh* t, float to, float duration, Ease ease) {
    if (!detail::TweenTargetPresent(t, "TweenAlpha", kKind)) return {};
    return TweenAlphaOf(t, &TextMesh::color, to, duration, ease);
}

}  // namespace eng
