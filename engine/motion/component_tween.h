#pragma once
#include "../core/component.h"
#include "../core/log.h"
#include "tween.h"

namespace eng::detail {

// Reaches the component through its handle, so a tween never touches a freed one.
template <class T, class Fn>
auto GuardComponent(T* target, Fn fn) {
    Handle<Component> h = target->handle();
    return [h, fn](auto... args) {
        if (auto* c = dynamic_cast<T*>(h.Get())) return fn(c, args...);
        return decltype(fn(static_cast<T*>(nullptr), args...))();
    };
}

// A null target logs an error: the caller gets an ended handle instead of a crash.
inline bool TweenTargetPresent(const void* target, const char* what, const char* kind) {
    if (target) return true;
    Log::Error(what, ": no ", kind, " to tween");
    return false;
}

// The colour member of a component, alpha included or alone; the tween belongs to its object.
template <class T>
Tween TweenColorOf(T* c, Color T::*member, Color to, float duration, Ease ease) {
    return TweenColor(GuardComponent(c, [member](T* t) { return t ? t->*member : Color(); }),
                      GuardComponent(c, [member](T* t, Color v) { t->*member = v; }), to, duration, ease)
        .SetLink(&c->gameObject());
}

template <class T>
Tween TweenAlphaOf(T* c, Color T::*member, float to, float duration, Ease ease) {
    return TweenAlpha(GuardComponent(c, [member](T* t) { return t ? t->*member : Color(); }),
                      GuardComponent(c, [member](T* t, Color v) { t->*member = v; }), to, duration, ease)
        .SetLink(&c->gameObject());
}

}  // namespace eng::detail
