/*
 * Turns a request, such as moving a transform or fading a colour, into a TweenCore that the
 * runtime's tween manager plays, and gives back a light handle to it. The builders wrap the
 * property in a getter and a setter, put them in a ValueTween, and let Register fill in duration,
 * ease and link before handing it to the manager. When the tween starts, Capture fixes both ends
 * once; from then on Render mixes between them and pushes the result through the setter. Handle
 * and manager share the core, so settings made on the handle write straight into its fields until
 * it has ended.
 */
#include "tween.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "../core/log.h"
#include "../core/object.h"
#include "../core/runtime.h"

namespace eng {

// ---- Tween handle ----

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = Live()) {
        c->ease = ease;
        // Eased prefers a curve over the ease, so an earlier curve has to go or the new ease would
        // have no effect.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    // The ease stays stored underneath: Eased falls back to it when the curve has no keys.
    if (TweenCore* c = Live()) c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once started: Seek subtracts the delay on every call, so a later change would shift
    // a sequence child along its timeline. Negative, infinite and NaN delays become 0.
    if (TweenCore* c = Live(); c && !c->started()) c->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenCore* c = Live()) {
        // Any negative count is stored as -1 and 0 as 1, so -5 loops for ever and 0 plays once.
        // This may change while the tween plays, since Span reads it anew each time.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdateUnscaled(bool unscaled) {
    if (TweenCore* c = Live()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // ValueTween reads the flag only in Capture, when it works out the end value, so a change
    // after the start could do nothing.
    if (TweenCore* c = Live(); c && !c->started()) c->relative = relative;
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    // Links add up: a transform tween is already tied to its own object, and one set here stands
    // beside it, so losing either object ends the tween.
    if (TweenCore* c = Live()) c->Link(object);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    // Replaces an earlier callback instead of adding to it, as the other callback setters do.
    if (TweenCore* c = Live()) c->onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (TweenCore* c = Live()) c->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (TweenCore* c = Live()) c->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    if (TweenCore* c = Live()) c->onKill = std::move(action);
    return *this;
}

// From a callback run while the tween is finishing, a completing kill does nothing, because Finish
// refuses to run twice; a plain kill still ends it and skips an onComplete not yet called.
void Tween::Kill(bool complete) {
    // Hold the core: its callbacks may drop the last handle to it.
    if (std::shared_ptr<TweenCore> c = m_core; c && !c->ended()) c->Kill(complete);
}

void Tween::Pause() {
    // Advance returns at once while this is set, so a delay stops counting too.
    if (TweenCore* c = Live()) c->paused = true;
}

void Tween::Play() {
    if (TweenCore* c = Live()) c->paused = false;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const { return Live() && !m_core->paused; }

// Asks the core directly, as Elapsed and Duration do, so the answer survives the end of the tween,
// when Live gives null. It is already true inside onComplete.
bool Tween::IsComplete() const { return m_core && m_core->completed(); }

float Tween::Elapsed() const { return m_core ? float(m_core->elapsed()) : 0.0f; }

float Tween::Duration(bool includeLoops) const {
    if (!m_core) return 0;
    // An endless tween has an infinite span, and the cast to float keeps it infinite.
    return float(includeLoops ? m_core->Span() : m_core->duration);
}

// ---- Value tweens ----

namespace {

template <class T>
T Mix(T a, T b, float s) { return T::Lerp(a, b, s); }
// Not clamped: Incremental loops pass s above 1, so 0 to 10 at s = 1.5 gives 15.
template <>
float Mix(float a, float b, float s) { return a + (b - a) * s; }

template <class T>
T Add(T a, T b) { return a + b; }
// Used for relative colour tweens; alpha is added like the other channels, and nothing is clamped.
template <>
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Matters to float tweens only; Capture ignores it for the other types.
enum class AngleWay { None, Shortest };

/// Moves a value from its start (read when the tween starts) towards `target`.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T target)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_target(target) {}

    // Makes Capture skip the getter. It has to be called before the tween starts, as Capture runs
    // once.
    void FixFrom(T from) { m_from = from; m_fixedFrom = true; }
    void SetAngleWay(AngleWay way) { m_angleWay = way; }

    // The getter and setter may hold the last handle to this tween; keep makes sure there is still
    // an object for the call to the base class.
    void Release() override {
        std::shared_ptr<TweenCore> keep = shared_from_this();
        m_getter = nullptr;
        m_setter = nullptr;
        TweenCore::Release();
    }

protected:
    void Capture() override {
        if (!m_fixedFrom) m_from = m_getter();
        // An offset is added whole and never shortened, so a relative rotation by 720 keeps its
        // two turns.
        if (relative) {
            m_to = m_end = Add(m_from, m_target);
        } else {
            // m_to is where the mix heads and m_end what is shown at progress 1. They differ only
            // when an angle goes the short way: from 350 to 10 the delta is 20, so m_to is 370
            // while m_end stays 10.
            m_to = m_end = m_target;
            // The angle arithmetic works on floats, so it must not be compiled for vectors and
            // colours.
            if constexpr (std::is_same_v<T, float>)
                if (m_angleWay == AngleWay::Shortest) m_to = m_from + DeltaAngle(m_from, m_target);
        }
    }

    void Render(int loop, double t) override {
        // With no duration the loop counts as fully played, which also avoids dividing by zero.
        float x = duration > 0 ? float(t / duration) : 1.0f;
        // A backward loop flips the time before easing, so it retraces the forward motion exactly:
        // a quarter of the way in, the ease is given 0.75.
        float s = Eased(IsBackward(loop) ? 1 - x : x);
        // Loops count from 0 and each one adds a whole distance: from 0 to 10, at eased progress
        // 0.5 of loop 2, s is 2.5 and the value 25.
        if (loopType == LoopType::Incremental) s += float(loop);
        // The ends are set exactly, not through the lerp's rounding.
        m_setter(s == 1 ? m_end : s == 0 ? m_from : Mix(m_from, m_to, s));
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_target;
    T m_from{}, m_to{}, m_end{};
    bool m_fixedFrom = false;
    AngleWay m_angleWay = AngleWay::None;
};

// Negative, infinite and NaN durations become 0, which makes the tween jump to its end as soon as
// it starts, even when set to loop for ever.
float SafeDuration(float duration) { return std::isfinite(duration) && duration > 0 ? duration : 0.0f; }

// Last step of the builders. Without a runtime it logs under the builder's name and returns an
// ended handle, so the caller can still chain setters on it.
Tween Register(std::shared_ptr<TweenCore> core, float duration, Ease ease, GameObject* link, const char* what) {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt || !rt->tweens) {
        Log::Error(what, ": no engine runtime is running to play it");
        return {};
    }
    core->duration = SafeDuration(duration);
    core->ease = ease;
    if (link) core->Link(link);
    rt->tweens->Add(core);
    // Comes after Add, because the move leaves core empty.
    return Tween(std::move(core));
}

template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T to, float duration, Ease ease,
                const char* what, AngleWay way = AngleWay::None) {
    // Tested before anything is built: an empty std::function throws when called, which would
    // otherwise show up only once the tween had started.
    if (!getter || !setter) {
        Log::Error(what, ": needs both a getter and a setter");
        return {};
    }
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to);
    core->SetAngleWay(way);
    return Register(core, duration, ease, nullptr, what);
}

/// A tween of one transform property. The getter and setter go through the object's handle,
/// so even a tween that outlived its kill could not reach a freed object.
template <class T, class Get, class Set>
Tween MakeTransform(GameObject* object, T to, float duration, Ease ease, const char* what, Get get, Set set,
                    AngleWay way = AngleWay::None) {
    if (!object) {
        Log::Error(what, ": no object to tween");
        return {};
    }
    Handle<GameObject> h = object->handle();
    // For a freed object the getter gives a default value; the setter looks the object up itself
    // and then writes nothing.
    std::function<T()> getter = [h, get]() { return h ? get(h.Get()->transform()) : T{}; };
    std::function<void(T)> setter = [h, set](T v) {
        if (GameObject* o = h.Get()) set(o->transform(), v);
    };
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to);
    core->SetAngleWay(way);
    // Passing the object links the tween to it, and that link is what KillOwnedBy matches on.
    return Register(core, duration, ease, object, what);
}

}  // namespace

// ---- Builders ----

Tween TweenPosition(GameObject* object, Vec3 to, float duration, Ease ease) {
    return MakeTransform<Vec3>(object, to, duration, ease, "TweenPosition",
                               [](Transform& t) { return t.position(); },
                               [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

// Moves x alone: y and z are read afresh at each step, so other tweens or game code can move them
// at the same time.
Tween TweenPositionX(GameObject* object, float to, float duration, Ease ease) {
    return MakeTransform<float>(object, to, duration, ease, "TweenPositionX",
                                [](Transform& t) { return t.position().x; },
                                [](Transform& t, float v) { Vec3 p = t.position(); p.x = v; t.SetPosition(p); });
}

Tween TweenPositionY(GameObject* object, float to, float duration, Ease ease) {
    return MakeTransform<float>(object, to, duration, ease, "TweenPositionY",
                                [](Transform& t) { return t.position().y; },
                                [](Transform& t, float v) { Vec3 p = t.position(); p.y = v; t.SetPosition(p); });
}

Tween TweenLocalPosition(GameObject* object, Vec3 to, float duration, Ease ease) {
    return MakeTransform<Vec3>(object, to, duration, ease, "TweenLocalPosition",
                               [](Transform& t) { return t.localPosition(); },
                               [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

Tween TweenLocalPositionX(GameObject* object, float to, float duration, Ease ease) {
    return MakeTransform<float>(
        object, to, duration, ease, "TweenLocalPositionX", [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float v) { Vec3 p = t.localPosition(); p.x = v; t.SetLocalPosition(p); });
}

Tween TweenLocalPositionY(GameObject* object, float to, float duration, Ease ease) {
    return MakeTransform<float>(
        object, to, duration, ease, "TweenLocalPositionY", [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float v) { Vec3 p = t.localPosition(); p.y = v; t.SetLocalPosition(p); });
}

Tween TweenScale(GameObject* object, Vec3 to, float duration, Ease ease) {
    return MakeTransform<Vec3>(object, to, duration, ease, "TweenScale",
                               [](Transform& t) { return t.localScale(); },
                               [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

Tween TweenScale(GameObject* object, float to, float duration, Ease ease) {
    // The three axes still mix separately: from (1, 2, 1) to 2, progress 0.5 shows (1.5, 2, 1.5).
    return TweenScale(object, Vec3(to, to, to), duration, ease);
}

Tween TweenScaleX(GameObject* object, float to, float duration, Ease ease) {
    return MakeTransform<float>(object, to, duration, ease, "TweenScaleX",
                                [](Transform& t) { return t.localScale().x; },
                                [](Transform& t, float v) { Vec3 s = t.localScale(); s.x = v; t.SetLocalScale(s); });
}

Tween TweenScaleY(GameObject* object, float to, float duration, Ease ease) {
    return MakeTransform<float>(object, to, duration, ease, "TweenScaleY",
                                [](Transform& t) { return t.localScale().y; },
                                [](Transform& t, float v) { Vec3 s = t.localScale(); s.y = v; t.SetLocalScale(s); });
}

// From 90 to 300 the short way is -150, not +210, so the mix runs down towards -60 and the last
// step sets 300.
Tween TweenLocalRotation(GameObject* object, float degrees, float duration, Ease ease) {
    return MakeTransform<float>(object, degrees, duration, ease, "TweenLocalRotation",
                                [](Transform& t) { return t.localRotation(); },
                                [](Transform& t, float v) { t.SetLocalRotation(v); }, AngleWay::Shortest);
}

Tween TweenRotation(GameObject* object, float degrees, float duration, Ease ease) {
    return MakeTransform<float>(object, degrees, duration, ease, "TweenRotation",
                                [](Transform& t) { return t.rotation(); },
                                [](Transform& t, float v) { t.SetRotation(v); }, AngleWay::Shortest);
}

// Without an angle way the numbers are mixed as they stand: from 350 to 10 this turns back by 340
// degrees instead of on by 20.
Tween TweenLocalRotationFull(GameObject* object, float degrees, float duration, Ease ease) {
    return MakeTransform<float>(object, degrees, duration, ease, "TweenLocalRotationFull",
                                [](Transform& t) { return t.localRotation(); },
                                [](Transform& t, float v) { t.SetLocalRotation(v); });
}

Tween TweenRotationFull(GameObject* object, float degrees, float duration, Ease ease) {
    return MakeTransform<float>(object, degrees, duration, ease, "TweenRotationFull",
                                [](Transform& t) { return t.rotation(); },
                                [](Transform& t, float v) { t.SetRotation(v); });
}

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 Ease ease) {
    // No angle way is passed, so a float that holds an angle is mixed as a plain number.
    return MakeValue(std::move(getter), std::move(setter), to, duration, ease, "TweenFloat");
}

Tween TweenVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                Ease ease) {
    return MakeValue(std::move(getter), std::move(setter), to, duration, ease, "TweenVec2");
}

Tween TweenVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
                Ease ease) {
    return MakeValue(std::move(getter), std::move(setter), to, duration, ease, "TweenVec3");
}

Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 Ease ease) {
    return MakeValue(std::move(getter), std::move(setter), to, duration, ease, "TweenColor");
}

Tween TweenAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float to, float duration,
                 Ease ease) {
    // MakeValue's own test would not catch this: the lambdas below are never empty, even when what
    // they wrap is.
    if (!getter || !setter) {
        Log::Error("TweenAlpha: needs both a getter and a setter");
        return {};
    }
    std::function<float()> alpha = [getter]() { return getter().a; };
    // Here the getter runs at every step and not just at the start, so it has to stay valid for as
    // long as the setter.
    std::function<void(float)> setAlpha = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return MakeValue(std::move(alpha), std::move(setAlpha), to, duration, ease, "TweenAlpha");
}

Tween TweenValue(float from, float to, float duration, std::function<void(float)> setter, Ease ease) {
    if (!setter) {
        Log::Error("TweenValue: needs a setter");
        return {};
    }
    auto core = std::make_shared<ValueTween<float>>([from]() { return from; }, std::move(setter), to);
    // Fixed before Register, so the getter above is never called. SetRelative still applies: from
    // 5 with a target of 10 then ends at 15.
    core->FixFrom(from);
    return Register(core, duration, ease, nullptr, "TweenValue");
}

void KillTweensOf(GameObject* object) {
    // With no runtime there is no manager and so nothing to kill; this is no error.
    if (Runtime* rt = Runtime::TryCurrent(); rt && rt->tweens) rt->tweens->KillOwnedBy(object);
}

}  // namespace eng
