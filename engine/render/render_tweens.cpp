#include "render_tweens.h"

#include "../core/log.h"
#include "../text/text_mesh.h"
#include "sprite_renderer.h"

namespace eng {

namespace {

// Reaches the component through its handle, so a tween never touches a freed one.
template <class T, class Fn>
auto Guard(T* target, Fn fn) {
    Handle<Component> h = target->handle();
    return [h, fn](auto... args) {
        if (auto* c = static_cast<T*>(h.Get())) return fn(c, args...);
        return decltype(fn(static_cast<T*>(nullptr), args...))();
    };
}

template <class T>
bool Present(T* target, const char* what) {
    if (target) return true;
    Log::Error(what, ": no renderer to tween");
    return false;
}

}  // namespace

Tween TweenColor(SpriteRenderer* r, Color to, float duration, Ease ease) {
    if (!Present(r, "TweenColor")) return {};
    return TweenColor(Guard(r, [](SpriteRenderer* c) { return c ? c->color : Color(); }),
                      Guard(r, [](SpriteRenderer* c, Color v) { c->color = v; }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenAlpha(SpriteRenderer* r, float to, float duration, Ease ease) {
    if (!Present(r, "TweenAlpha")) return {};
    return TweenAlpha(Guard(r, [](SpriteRenderer* c) { return c ? c->color : Color(); }),
                      Guard(r, [](SpriteRenderer* c, Color v) { c->color = v; }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenSize(SpriteRenderer* r, Vec2 to, float duration, Ease ease) {
    if (!Present(r, "TweenSize")) return {};
    return TweenVec2(Guard(r, [](SpriteRenderer* c) { return c ? c->DrawnSize() : Vec2(); }),
                     Guard(r, [](SpriteRenderer* c, Vec2 v) { c->size = v; }), to, duration, ease)
        .SetLink(&r->gameObject());
}

Tween TweenColor(TextMesh* t, Color to, float duration, Ease ease) {
    if (!Present(t, "TweenColor")) return {};
    return TweenColor(Guard(t, [](TextMesh* c) { return c ? c->color : Color(); }),
                      Guard(t, [](TextMesh* c, Color v) { c->color = v; }), to, duration, ease)
        .SetLink(&t->gameObject());
}

Tween TweenAlpha(TextMesh* t, float to, float duration, Ease ease) {
    if (!Present(t, "TweenAlpha")) return {};
    return TweenAlpha(Guard(t, [](TextMesh* c) { return c ? c->color : Color(); }),
                      Guard(t, [](TextMesh* c, Color v) { c->color = v; }), to, duration, ease)
        .SetLink(&t->gameObject());
}

}  // namespace eng
