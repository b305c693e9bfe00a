#include "ui_tweens.h"

#include "../core/log.h"
#include "canvas_group.h"
#include "graphic.h"
#include "rect_transform.h"

namespace eng {

namespace {

// Reaches the component through its handle, so a tween never touches a freed one.
template <class T, class Fn>
auto Guard(T* target, Fn fn) {
    Handle<Component> h = target->handle();
    return [h, fn](auto... args) {
        if (auto* c = dynamic_cast<T*>(h.Get())) return fn(c, args...);
        return decltype(fn(static_cast<T*>(nullptr), args...))();
    };
}

template <class T>
bool Present(T* target, const char* what) {
    if (target) return true;
    Log::Error(what, ": no UI element to tween");
    return false;
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform* r, Vec2 to, float duration, Ease ease) {
    if (!Present(r, "TweenAnchoredPosition")) return {};
    return TweenVec2(Guard(r, [](RectTransform* c) { return c ? c->anchoredPosition() : Vec2(); }),
                     Guard(r, [](RectTransform* c, Vec2 v) { c->SetAnchoredPosition(v); }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenAnchoredPositionX(RectTransform* r, float to, float duration, Ease ease) {
    if (!Present(r, "TweenAnchoredPositionX")) return {};
    return TweenFloat(Guard(r, [](RectTransform* c) { return c ? c->anchoredPosition().x : 0.0f; }),
                      Guard(r, [](RectTransform* c, float v) { c->SetAnchoredPosition({v, c->anchoredPosition().y}); }),
                      to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenAnchoredPositionY(RectTransform* r, float to, float duration, Ease ease) {
    if (!Present(r, "TweenAnchoredPositionY")) return {};
    return TweenFloat(Guard(r, [](RectTransform* c) { return c ? c->anchoredPosition().y : 0.0f; }),
                      Guard(r, [](RectTransform* c, float v) { c->SetAnchoredPosition({c->anchoredPosition().x, v}); }),
                      to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenSizeDelta(RectTransform* r, Vec2 to, float duration, Ease ease) {
    if (!Present(r, "TweenSizeDelta")) return {};
    return TweenVec2(Guard(r, [](RectTransform* c) { return c ? c->sizeDelta() : Vec2(); }),
                     Guard(r, [](RectTransform* c, Vec2 v) { c->SetSizeDelta(v); }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenColor(Graphic* g, Color to, float duration, Ease ease) {
    if (!Present(g, "TweenColor")) return {};
    return TweenColor(Guard(g, [](Graphic* c) { return c ? c->color : Color(); }),
                      Guard(g, [](Graphic* c, Color v) { c->color = v; }), to, duration, ease)
        .SetLink(&g->gameObject());
}

Tween TweenAlpha(Graphic* g, float to, float duration, Ease ease) {
    if (!Present(g, "TweenAlpha")) return {};
    return TweenAlpha(Guard(g, [](Graphic* c) { return c ? c->color : Color(); }),
                      Guard(g, [](Graphic* c, Color v) { c->color = v; }), to, duration, ease)
        .SetLink(&g->gameObject());
}

Tween TweenAlpha(CanvasGroup* group, float to, float duration, Ease ease) {
    if (!Present(group, "TweenAlpha")) return {};
    return TweenFloat(Guard(group, [](CanvasGroup* c) { return c ? c->alpha : 0.0f; }),
                      Guard(group, [](CanvasGroup* c, float v) { c->alpha = v; }), to, duration, ease)
        .SetLink(&group->gameObject());
}

}  // namespace eng
