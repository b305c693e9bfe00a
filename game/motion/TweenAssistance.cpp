/*
 * Moves an object between a start look and an end look on four optional channels: colour, scale,
 * position and rotation. On each, 0 stands for the start look and 1 for the end look; the Leap
 * getters turn such a value into a concrete one, which SetChannelAt applies at once and MakeTween
 * heads for. The Animate calls lead to AnimateChannel, which keeps one tween per channel and
 * replaces the one before. Looks left unset are taken from the object itself, once, by
 * ResolveDefaults. Arriving at 0 can also deactivate the object.
 */
#include "game/motion/TweenAssistance.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace Varnel::TweenAssistance {

namespace {

// NaN marks a value that was never set. One NaN component is enough for the whole vector or colour
// to be replaced by its default.
bool IsUnset(eng::Vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
bool IsUnset(eng::Color c) { return std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b) || std::isnan(c.a); }

// v == 1 lands on the end itself, not on the lerp's rounding of it.
template <class T>
T Leap(T start, T end, float v) {
    return v == 1 ? end : T::Lerp(start, end, v);
}

}  // namespace

void TweenAssistance::Awake() {
    // The authored pose has to be read before the loop below moves the object to its start look;
    // otherwise that look would be taken for the end look as well.
    ResolveDefaults();
    if (inactiveOnAwake) gameObject().SetActive(false);
    for (Channel channel : {Channel::Color, Channel::Scale, Channel::Position, Channel::Rotation})
        if (IsEnabled(channel)) SetChannelAt(channel, 0);
}

// ---- Looks ----

float TweenAssistance::GetAlphaLeap(float v) { return startAlpha + (endAlpha - startAlpha) * eng::Clamp01(v); }

eng::Color TweenAssistance::GetColorLeap(float v) {
    ResolveDefaults();
    return Leap(startColor, endColor, eng::Clamp01(v));
}

eng::Vec3 TweenAssistance::GetScaleLeap(float v) {
    ResolveDefaults();
    return Leap(startScale, endScale, v);
}

eng::Vec3 TweenAssistance::GetPositionLeap(float v) {
    ResolveDefaults();
    return Leap(startPosition, endPosition, v);
}

eng::Vec3 TweenAssistance::GetEulerAnglesLeap(float v) {
    ResolveDefaults();
    return Leap(startEulerAngles, endEulerAngles, v);
}

// ---- Animation ----

void TweenAssistance::Animate(float endValue, float duration, TweenEase ease, float delay, TweenFlag flag) {
    // The flag only selects channels. One whose own use setting is off is still skipped in
    // AnimateChannel.
    if (HasFlag(flag, TweenFlag::Color)) AnimateChannel(Channel::Color, endValue, duration, ease, delay);
    if (HasFlag(flag, TweenFlag::Scale)) AnimateChannel(Channel::Scale, endValue, duration, ease, delay);
    if (HasFlag(flag, TweenFlag::Position)) AnimateChannel(Channel::Position, endValue, duration, ease, delay);
    if (HasFlag(flag, TweenFlag::Rotation)) AnimateChannel(Channel::Rotation, endValue, duration, ease, delay);
}

void TweenAssistance::Animate(float startValue, float endValue, float duration, TweenEase ease, float delay,
                              TweenFlag flag) {
    if (HasFlag(flag, TweenFlag::Color)) AnimateChannel(Channel::Color, startValue, endValue, duration, ease, delay);
    if (HasFlag(flag, TweenFlag::Scale)) AnimateChannel(Channel::Scale, startValue, endValue, duration, ease, delay);
    if (HasFlag(flag, TweenFlag::Position))
        AnimateChannel(Channel::Position, startValue, endValue, duration, ease, delay);
    if (HasFlag(flag, TweenFlag::Rotation))
        AnimateChannel(Channel::Rotation, startValue, endValue, duration, ease, delay);
}

void TweenAssistance::AnimateColor(float endValue, float duration, TweenEase ease, float delay) {
    AnimateChannel(Channel::Color, endValue, duration, ease, delay);
}
void TweenAssistance::AnimateColor(float startValue, float endValue, float duration, TweenEase ease, float delay) {
    AnimateChannel(Channel::Color, startValue, endValue, duration, ease, delay);
}
void TweenAssistance::AnimateScale(float endValue, float duration, TweenEase ease, float delay) {
    AnimateChannel(Channel::Scale, endValue, duration, ease, delay);
}
void TweenAssistance::AnimateScale(float startValue, float endValue, float duration, TweenEase ease, float delay) {
    AnimateChannel(Channel::Scale, startValue, endValue, duration, ease, delay);
}
void TweenAssistance::AnimatePosition(float endValue, float duration, TweenEase ease, float delay) {
    AnimateChannel(Channel::Position, endValue, duration, ease, delay);
}
void TweenAssistance::AnimatePosition(float startValue, float endValue, float duration, TweenEase ease,
                                      float delay) {
    AnimateChannel(Channel::Position, startValue, endValue, duration, ease, delay);
}
void TweenAssistance::AnimateRotation(float endValue, float duration, TweenEase ease, float delay) {
    AnimateChannel(Channel::Rotation, endValue, duration, ease, delay);
}
void TweenAssistance::AnimateRotation(float startValue, float endValue, float duration, TweenEase ease,
                                      float delay) {
    AnimateChannel(Channel::Rotation, startValue, endValue, duration, ease, delay);
}

void TweenAssistance::AnimateChannel(Channel channel, float endValue, float duration, const TweenEase& ease,
                                     float delay) {
    ResolveDefaults();
    if (!IsEnabled(channel)) return;
    // An object never active yet is created here: its Awake puts it at the start look.
    ForceActive();
    eng::Tween& tween = TweenOf(channel);
    // Two tweens on one channel would both write the same property, so the old one has to go
    // before the new one is made.
    tween.Kill();
    tween = MakeTween(channel, endValue, duration, ease.ease);
    // A curve, when given, replaces the plain ease already passed to MakeTween.
    if (ease.curve) tween.SetEase(*ease.curve);
    tween.SetDelay(delay);
    // Only an end value of exactly 0 counts as going back to the start look; a tween to 0.1 never
    // leads to hiding.
    if (endValue == 0) {
        // The callback holds a handle instead of this, since the component may be gone by the time
        // the tween completes.
        tween.OnComplete([h = handle()] {
            if (auto* self = static_cast<TweenAssistance*>(h.Get()); self && !self->isDestroyed())
                self->ArrivedAtStart();
        });
    }
}

void TweenAssistance::AnimateChannel(Channel channel, float startValue, float endValue, float duration,
                                     const TweenEase& ease, float delay) {
    ResolveDefaults();
    if (!IsEnabled(channel)) return;
    ForceActive();
    // Applied at once and not after the delay, so the object waits at startValue until the tween
    // sets off.
    SetChannelAt(channel, startValue);
    AnimateChannel(channel, endValue, duration, ease, delay);
}

eng::Tween TweenAssistance::MakeTween(Channel channel, float endValue, float duration, eng::Ease ease) {
    eng::GameObject* object = &gameObject();
    switch (channel) {
        case Channel::Scale:
            return eng::TweenScale(object, GetScaleLeap(endValue), duration, ease);
        case Channel::Position:
            return eng::TweenLocalPosition(object, GetPositionLeap(endValue), duration, ease);
        case Channel::Rotation:
            // Only z is used; x and y of the Euler angles have no effect on this channel.
            return eng::TweenLocalRotation(object, GetEulerAnglesLeap(endValue).z, duration, ease);
        case Channel::Color:
            break;
    }
    GraphicColor graphic = Graphic();
    // Graphic() has already logged the missing graphic, so the channel just gets an empty tween.
    if (!graphic) return {};
    // Both lambdas hold their own copy of the graphic, so the tween stays with the same component
    // even if maskableGraphic is looked up anew meanwhile.
    auto get = [graphic] { return graphic.color(); };
    auto set = [graphic](eng::Color c) { graphic.SetColor(c); };
    eng::Tween tween = useColor == ColorType::Alpha
                           ? eng::TweenAlpha(get, set, GetAlphaLeap(endValue), duration, ease)
                           : eng::TweenColor(get, set, GetColorLeap(endValue), duration, ease);
    // Dies with this object, as the transform channels do, and with the graphic's own.
    tween.SetLink(object);
    // get() is not null here, because an empty graphic returned above.
    tween.SetLink(&graphic.get()->gameObject());
    return tween;
}

void TweenAssistance::SetChannelAt(Channel channel, float value) {
    switch (channel) {
        case Channel::Color:
            if (GraphicColor graphic = Graphic()) {
                // Alpha mode keeps the graphic's present red, green and blue. With startAlpha 0
                // and endAlpha 0.8, a value of 0.5 gives alpha 0.4.
                graphic.SetColor(useColor == ColorType::Alpha ? graphic.color().WithAlpha(GetAlphaLeap(value))
                                                              : GetColorLeap(value));
            }
            break;
        case Channel::Scale:
            transform().SetLocalScale(GetScaleLeap(value));
            break;
        case Channel::Position:
            transform().SetLocalPosition(GetPositionLeap(value));
            break;
        case Channel::Rotation:
            transform().SetLocalRotation(GetEulerAnglesLeap(value).z);
            break;
    }
}

// The first channel to arrive decides for all of them. With scale going to 0 in 0.1 s and alpha in
// 0.3 s, the alpha is completed early, at 0.1 s, and the object is hidden then.
void TweenAssistance::ArrivedAtStart() {
    if (!autoInactiveOnComplete) return;
    // Hiding kills every tween of the object. Let the other channels land first, so the object
    // rests at the look they were heading for and the next call starts from there.
    for (eng::Tween* tween : {&colorTween, &scaleTween, &positionTween, &rotationTween}) tween->Complete();
    ForceInactive();
}

// Stops all four channels but, unlike ArrivedAtStart, does not itself hide the object.
void TweenAssistance::Kill() {
    for (eng::Tween* tween : {&colorTween, &scaleTween, &positionTween, &rotationTween}) tween->Kill();
}

void TweenAssistance::ForceActive() {
    // Activating the object for the first time runs Awake, which would hide it again if this were
    // still set.
    inactiveOnAwake = false;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

// Does nothing unless autoInactiveOnComplete is set, even when called directly as a scene handler.
void TweenAssistance::ForceInactive() {
    if (autoInactiveOnComplete) gameObject().SetActive(false);
}

// ---- Capture ----

void TweenAssistance::InputStartColor() {
    // Needed before the test below, since this is what finds the graphic and clears haveColor when
    // there is none.
    ResolveDefaults();
    if (haveColor && maskableGraphic) startColor = maskableGraphic.color();
}
void TweenAssistance::InputEndColor() {
    ResolveDefaults();
    if (haveColor && maskableGraphic) endColor = maskableGraphic.color();
}
void TweenAssistance::InputStartScale() {
    // Resolving first fixes the other unset looks from the present pose; resolved later, they
    // could pick up a pose that was only meant for this capture.
    ResolveDefaults();
    startScale = transform().localScale();
}
void TweenAssistance::InputEndScale() {
    ResolveDefaults();
    endScale = transform().localScale();
}
void TweenAssistance::InputStartPosition() {
    ResolveDefaults();
    startPosition = transform().localPosition();
}
void TweenAssistance::InputEndPosition() {
    ResolveDefaults();
    endPosition = transform().localPosition();
}
void TweenAssistance::InputStartRotation() {
    ResolveDefaults();
    // Only the z angle is captured, which is all the rotation channel uses.
    startEulerAngles = {0, 0, transform().localRotation()};
}
void TweenAssistance::InputEndRotation() {
    ResolveDefaults();
    endEulerAngles = {0, 0, transform().localRotation()};
}

// ---- Defaults ----

bool TweenAssistance::IsEnabled(Channel channel) const {
    switch (channel) {
        case Channel::Color: return useColor != ColorType::None;
        case Channel::Scale: return useScale;
        case Channel::Position: return usePosition;
        case Channel::Rotation: return useRotation;
    }
    return false;
}

eng::Tween& TweenAssistance::TweenOf(Channel channel) {
    switch (channel) {
        case Channel::Color: return colorTween;
        case Channel::Scale: return scaleTween;
        case Channel::Position: return positionTween;
        // Rotation shares the final return, so the function also has a reference to give after the
        // switch.
        case Channel::Rotation: break;
    }
    return rotationTween;
}

void TweenAssistance::ResolveDefaults() {
    // One pass only: later the object may be in the middle of an animation, and its pose would no
    // longer serve as a default.
    if (m_defaultsResolved) return;
    m_defaultsResolved = true;
    if (!maskableGraphic) maskableGraphic = GraphicColor::On(gameObject());
    // With nothing to read a colour from, the colour captures have nothing to copy.
    if (!maskableGraphic) haveColor = false;
    // With no graphic this is white, so unset colours still end up as real numbers instead of NaN.
    const eng::Color graphicColor = maskableGraphic.color();
    if (IsUnset(startColor)) startColor = graphicColor;
    if (IsUnset(endColor)) endColor = graphicColor;
    const eng::Transform& t = transform();
    // An object authored at scale 1 starts at 0.2 and ends at 1, so a value of 0.5 gives 0.6.
    if (IsUnset(startScale)) startScale = t.localScale() * 0.2f;
    if (IsUnset(endScale)) endScale = t.localScale();
    // Start and end fall back to the same position, so an enabled channel with neither set stays
    // in place. Rotation below behaves alike.
    if (IsUnset(startPosition)) startPosition = t.localPosition();
    if (IsUnset(endPosition)) endPosition = t.localPosition();
    if (IsUnset(startEulerAngles)) startEulerAngles = {0, 0, t.localRotation()};
    if (IsUnset(endEulerAngles)) endEulerAngles = {0, 0, t.localRotation()};
}

GraphicColor TweenAssistance::Graphic() {
    ResolveDefaults();
    // Looks again because the graphic may have been added after the defaults were resolved, or the
    // earlier one destroyed.
    if (!maskableGraphic) maskableGraphic = GraphicColor::On(gameObject());
    // Reported once per component, as each colour change comes through here and would repeat the
    // message.
    if (!maskableGraphic && !m_reportedNoGraphic) {
        m_reportedNoGraphic = true;
        eng::Log::Error("TweenAssistance on ", gameObject().Path(), ": useColor is ",
                        useColor == ColorType::Alpha ? "Alpha" : "Color",
                        " but nothing on the object is drawn with a colour (sprite renderer, image or text)");
    }
    return maskableGraphic;
}

// ---- Registration ----

namespace {

// The constant exists so that the enum's names are registered during static initialisation.
const bool kColorTypeNames = [] {
    eng::RegisterEnum<TweenAssistance::ColorType>({{"None", 0}, {"Alpha", 1}, {"Color", 2}});
    return true;
}();

}  // namespace

// The strings are the registered names and do not follow the members: renaming a member leaves its
// string as it was.
ENG_REGISTER(TweenAssistance, [](auto& t) {
    t.Field("inactiveOnAwake", &TweenAssistance::inactiveOnAwake)
        .Field("haveColor", &TweenAssistance::haveColor)
        .Field("useColor", &TweenAssistance::useColor)
        .Field("startAlpha", &TweenAssistance::startAlpha)
        .Field("endAlpha", &TweenAssistance::endAlpha)
        .Field("startColor", &TweenAssistance::startColor)
        .Field("endColor", &TweenAssistance::endColor)
        .Field("maskableGraphic", &TweenAssistance::maskableGraphic)
        .Field("useScale", &TweenAssistance::useScale)
        .Field("startScale", &TweenAssistance::startScale)
        .Field("endScale", &TweenAssistance::endScale)
        .Field("usePosition", &TweenAssistance::usePosition)
        .Field("startPosition", &TweenAssistance::startPosition)
        .Field("endPosition", &TweenAssistance::endPosition)
        .Field("useRotation", &TweenAssistance::useRotation)
        .Field("startEulerAngles", &TweenAssistance::startEulerAngles)
        .Field("endEulerAngles", &TweenAssistance::endEulerAngles)
        .Field("autoInactiveOnComplete", &TweenAssistance::autoInactiveOnComplete)
        .Handler("Kill", &TweenAssistance::Kill)
        .Handler("ForceActive", &TweenAssistance::ForceActive)
        .Handler("ForceInactive", &TweenAssistance::ForceInactive);
});

}  // namespace Varnel::TweenAssistance
