#pragma once
#include <limits>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/curve.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "game/motion/GraphicColor.h"

namespace Varnel::TweenAssistance {

/// The channels one call animates.
enum class TweenFlag {
    Color = 1,
    Scale = 2,
    Position = 4,
    Rotation = 8,
    Color_Scale = 3,
    Color_Position = 5,
    Scale_Position = 6,
    Color_Rotation = 9,
    Scale_Rotation = 10,
    Position_Rotation = 12,
    All = 15,
};
constexpr TweenFlag operator|(TweenFlag a, TweenFlag b) { return TweenFlag(int(a) | int(b)); }
constexpr bool HasFlag(TweenFlag flags, TweenFlag channel) { return (int(flags) & int(channel)) != 0; }

/// How a call eases: a standard ease, or a designed curve whose keys span the tween.
struct TweenEase {
    TweenEase(eng::Ease e) : ease(e) {}
    TweenEase(eng::AnimationCurve c) : curve(std::move(c)) {}
    eng::Ease ease = eng::Ease::OutQuad;
    std::optional<eng::AnimationCurve> curve;
};

/// An object's own start look (value 0) and end look (value 1), set in the scene, so code
/// animates it with one number: 0 start, 1 end, anything else between or beyond. Channels:
/// colour or opacity of its graphic, local scale, local position, local rotation.
///
/// Defaults left out of the scene are taken from the object when the component first acts
/// (Awake, or any call before it): the ends of scale, position and rotation from its local
/// pose (start scale a fifth of it), the colours from its graphic.
class TweenAssistance : public eng::Component {
public:
    enum class ColorType { None = 0, Alpha = 1, Color = 2 };

    bool inactiveOnAwake = true;
    bool haveColor = true;
    ColorType useColor = ColorType::None;
    float startAlpha = 0;
    float endAlpha = 1;
    eng::Color startColor = kUnsetColor;
    eng::Color endColor = kUnsetColor;
    GraphicColor maskableGraphic;
    bool useScale = false;
    eng::Vec3 startScale = kUnsetVec;
    eng::Vec3 endScale = kUnsetVec;
    bool usePosition = false;
    eng::Vec3 startPosition = kUnsetVec;
    eng::Vec3 endPosition = kUnsetVec;
    bool useRotation = false;
    /// Degrees; z is the turn, x and y are kept only as data (the world is flat).
    eng::Vec3 startEulerAngles = kUnsetVec;
    eng::Vec3 endEulerAngles = kUnsetVec;
    bool autoInactiveOnComplete = true;

    eng::Tween colorTween;
    eng::Tween scaleTween;
    eng::Tween positionTween;
    eng::Tween rotationTween;

    /// Opacity at v, v clamped to 0..1.
    float GetAlphaLeap(float v);
    /// Colour at v, v clamped to 0..1.
    eng::Color GetColorLeap(float v);
    /// Not clamped: 1.2 overshoots the end by a fifth of the way, -1 lies as far before the start.
    eng::Vec3 GetScaleLeap(float v);
    eng::Vec3 GetPositionLeap(float v);
    eng::Vec3 GetEulerAnglesLeap(float v);

    /// Each enabled channel in flag, colour, scale, position, rotation in that order, tweens
    /// to its look at endValue; duration and delay in seconds. A channel heading for exactly 0
    /// hides the object on arrival when autoInactiveOnComplete is set, after letting the other
    /// running channels land (hiding would kill them where they stand).
    void Animate(float endValue, float duration, TweenEase ease = eng::Ease::OutQuad, float delay = 0,
                 TweenFlag flag = TweenFlag::All);
    /// The same, each channel first set at once to its look at startValue.
    void Animate(float startValue, float endValue, float duration, TweenEase ease = eng::Ease::OutQuad,
                 float delay = 0, TweenFlag flag = TweenFlag::All);

    void AnimateColor(float endValue, float duration, TweenEase ease = eng::Ease::OutQuad, float delay = 0);
    void AnimateColor(float startValue, float endValue, float duration, TweenEase ease = eng::Ease::OutQuad,
                      float delay = 0);
    void AnimateScale(float endValue, float duration, TweenEase ease = eng::Ease::OutQuad, float delay = 0);
    void AnimateScale(float startValue, float endValue, float duration, TweenEase ease = eng::Ease::OutQuad,
                      float delay = 0);
    void AnimatePosition(float endValue, float duration, TweenEase ease = eng::Ease::OutQuad, float delay = 0);
    void AnimatePosition(float startValue, float endValue, float duration, TweenEase ease = eng::Ease::OutQuad,
                         float delay = 0);
    /// Turns the short way.
    void AnimateRotation(float endValue, float duration, TweenEase ease = eng::Ease::OutQuad, float delay = 0);
    void AnimateRotation(float startValue, float endValue, float duration, TweenEase ease = eng::Ease::OutQuad,
                         float delay = 0);

    /// Stops every channel where it stands; nothing completes, nothing hides.
    void Kill();
    /// Clears inactiveOnAwake and activates the object if it is not active.
    void ForceActive();
    /// Deactivates the object if autoInactiveOnComplete is set.
    void ForceInactive();

    // Authoring aids: copy the object's current look into one end.
    void InputStartColor();
    void InputEndColor();
    void InputStartScale();
    void InputEndScale();
    void InputStartPosition();
    void InputEndPosition();
    void InputStartRotation();
    void InputEndRotation();

    void Awake() override;

private:
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
    static constexpr eng::Vec3 kUnsetVec{kUnset, kUnset, kUnset};
    static constexpr eng::Color kUnsetColor{kUnset, kUnset, kUnset, kUnset};

    enum class Channel { Color, Scale, Position, Rotation };

    bool IsEnabled(Channel channel) const;
    eng::Tween& TweenOf(Channel channel);
    void AnimateChannel(Channel channel, float endValue, float duration, const TweenEase& ease, float delay);
    void AnimateChannel(Channel channel, float startValue, float endValue, float duration, const TweenEase& ease,
                        float delay);
    void SetChannelAt(Channel channel, float value);
    eng::Tween MakeTween(Channel channel, float endValue, float duration, eng::Ease ease);
    void ArrivedAtStart();
    void ResolveDefaults();
    GraphicColor Graphic();

    bool m_defaultsResolved = false;
    bool m_reportedNoGraphic = false;
};

}  // namespace Varnel::TweenAssistance

using Varnel::TweenAssistance::TweenAssistance;
using Varnel::TweenAssistance::TweenFlag;
