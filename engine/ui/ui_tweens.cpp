/*
 * Builds the tweens that move, resize, recolour and fade UI elements. Each function refuses a
 * missing target first, then pairs a getter with a setter for one property and links the tween to
 * the element's object. The graphic colour and alpha tweens leave that pairing to shared helpers.
 */
#include "ui_tweens.h"

#include "../motion/component_tween.h"
#include "canvas_group.h"
#include "graphic.h"
#include "rect_transform.h"

namespace eng {

using detail::GuardComponent;

namespace {

constexpr const char* kKind = "UI element";

bool Present(const void* target, const char* what) { return detail::TweenTargetPresent(target, what, kKind); }

}  // namespace

Tween TweenAnchoredPosition(RectTransform* r, Vec2 to, float duration, Ease ease) {
    // This has to come first: the link below dereferences the pointer.
    if (!Present(r, "TweenAnchoredPosition")) return {};
    // The getter answers a null component with a zero vector, but the setter dereferences without
    // a check, so the guard must not call it with null.
    return TweenVec2(GuardComponent(r, [](RectTransform* c) { return c ? c->anchoredPosition() : Vec2(); }),
                     GuardComponent(r, [](RectTransform* c, Vec2 v) { c->SetAnchoredPosition(v); }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenAnchoredPositionX(RectTransform* r, float to, float duration, Ease ease) {
    if (!Present(r, "TweenAnchoredPositionX")) return {};
    // The setter reads y afresh at every step, so an X and a Y tween can run together on one
    // element.
    return TweenFloat(GuardComponent(r, [](RectTransform* c) { return c ? c->anchoredPosition().x : 0.0f; }),
                      GuardComponent(r, [](RectTransform* c, float v) { c->SetAnchoredPosition({v, c->anchoredPosition().y}); }),
                      to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenAnchoredPositionY(RectTransform* r, float to, float duration, Ease ease) {
    if (!Present(r, "TweenAnchoredPositionY")) return {};
    // Mirrors the X tween: x is read back at every step and only y is driven.
    return TweenFloat(GuardComponent(r, [](RectTransform* c) { return c ? c->anchoredPosition().y : 0.0f; }),
                      GuardComponent(r, [](RectTransform* c, float v) { c->SetAnchoredPosition({c->anchoredPosition().x, v}); }),
                      to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenSizeDelta(RectTransform* r, Vec2 to, float duration, Ease ease) {
    if (!Present(r, "TweenSizeDelta")) return {};
    return TweenVec2(GuardComponent(r, [](RectTransform* c) { return c ? c->sizeDelta() : Vec2(); }),
                     GuardComponent(r, [](RectTransform* c, Vec2 v) { c->SetSizeDelta(v); }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenColor(Graphic* g, Color to, float duration, Ease ease) {
    if (!Present(g, "TweenColor")) return {};
    // The member pointer tells the helper which colour of the graphic to drive.
    return detail::TweenColorOf(g, &Graphic::color, to, duration, ease);
}

Tween TweenAlpha(Graphic* g, float to, float duration, Ease ease) {
    if (!Present(g, "TweenAlpha")) return {};
    return detail::TweenAlphaOf(g, &Graphic::color, to, duration, ease);
}

Tween TweenAlpha(CanvasGroup* group, float to, float duration, Ease ease) {
    if (!Present(group, "TweenAlpha")) return {};
    // The group's alpha is a plain field of its own, so no colour is read or written here.
    return TweenFloat(GuardComponent(group, [](CanvasGroup* c) { return c ? c->alpha : 0.0f; }),
                      GuardComponent(group, [](CanvasGroup* c, float v) { c->alpha = v; }), to, duration, ease)
        .SetLink(&group->gameObject());
}

}  // namespace eng
