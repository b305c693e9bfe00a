#pragma once
#include <functional>
#include <memory>

#include "../core/math.h"
#include "curve.h"
#include "ease.h"
#include "tween_core.h"
#include "tween_manager.h"

namespace eng {

class GameObject;

/// A handle to a running tween. Cheap to copy; once the tween has ended (completed or
/// killed) every call on it does nothing, and a default-constructed handle is such a handle.
/// Setters return the handle, so a tween is configured in one expression:
///     eng::TweenScale(panel, 1, 0.2f, eng::Ease::OutQuart).SetDelay(0.1f).OnComplete([&] { ... });
/// Settings that shape the start (delay, relative, loops inside a sequence) must be made
/// before the tween starts, which is on the first frame after it was created.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    /// The curve replaces the ease: its keys from first to last time span the tween.
    Tween& SetEase(AnimationCurve curve);
    /// Seconds before the tween starts and reads its start value.
    Tween& SetDelay(float seconds);
    /// count: total plays (0 counts as 1), -1 for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Plays in real time, unaffected by the time scale.
    Tween& SetUpdateUnscaled(bool unscaled = true);
    /// The target is an offset from the start value (a rotation by 720 spins twice).
    Tween& SetRelative(bool relative = true);
    /// Kills the tween, without completing it, when the object is deactivated or destroyed.
    Tween& SetLink(GameObject* object);
    /// When it starts, after its delay.
    Tween& OnStart(std::function<void()> action);
    /// After every frame that changed its value, the last one included.
    Tween& OnUpdate(std::function<void()> action);
    /// Once, when it has played to its end (or Complete / Kill(true)); never after a plain Kill.
    Tween& OnComplete(std::function<void()> action);
    /// Once, when it ends for any reason, after OnComplete. Not called when the linked object
    /// was freed before the tween could hear of it.
    Tween& OnKill(std::function<void()> action);

    /// Stops where it stands; with complete, jumps to the end value and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    /// Not yet ended: waiting for its delay, playing or paused.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played since it started, all loops together (the delay not counted).
    float Elapsed() const;
    /// One loop's duration, or all loops (infinity when looping for ever).
    float Duration(bool includeLoops = false) const;

    const std::shared_ptr<TweenCore>& core() const { return m_core; }
    bool operator==(const Tween& o) const { return m_core == o.m_core; }

protected:
    TweenCore* Live() const { return m_core && !m_core->ended() ? m_core.get() : nullptr; }
    std::shared_ptr<TweenCore> m_core;
};

// Tweens of an object's transform. The tween belongs to the object: deactivating or destroying
// it kills the tween, which then never touches the object again. A null object logs an error
// and gives an ended handle.

/// World position.
Tween TweenPosition(GameObject* object, Vec3 to, float duration, Ease ease = Ease::OutQuad);
Tween TweenPositionX(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenPositionY(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenLocalPosition(GameObject* object, Vec3 to, float duration, Ease ease = Ease::OutQuad);
Tween TweenLocalPositionX(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenLocalPositionY(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
/// Local scale.
Tween TweenScale(GameObject* object, Vec3 to, float duration, Ease ease = Ease::OutQuad);
/// Local scale, all three axes to the same value.
Tween TweenScale(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenScaleX(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenScaleY(GameObject* object, float to, float duration, Ease ease = Ease::OutQuad);
/// Local rotation in degrees, turning the short way (350 to 10 passes through 0); lands on
/// `degrees` exactly.
Tween TweenLocalRotation(GameObject* object, float degrees, float duration, Ease ease = Ease::OutQuad);
/// World rotation in degrees, the short way.
Tween TweenRotation(GameObject* object, float degrees, float duration, Ease ease = Ease::OutQuad);
/// Local rotation turning the whole way from the current value, for spins (0 to 720 turns twice).
Tween TweenLocalRotationFull(GameObject* object, float degrees, float duration, Ease ease = Ease::OutQuad);
Tween TweenRotationFull(GameObject* object, float degrees, float duration, Ease ease = Ease::OutQuad);

// Tweens of any property through a getter (read once, at the start) and a setter (every
// frame). They belong to no object unless SetLink ties them to one.

Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 Ease ease = Ease::OutQuad);
Tween TweenVec2(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                Ease ease = Ease::OutQuad);
Tween TweenVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
                Ease ease = Ease::OutQuad);
Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration,
                 Ease ease = Ease::OutQuad);
/// Only the alpha of a colour moves; red, green and blue are read again every frame and kept.
Tween TweenAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float to, float duration,
                 Ease ease = Ease::OutQuad);
/// A float from a fixed start; nothing is read.
Tween TweenValue(float from, float to, float duration, std::function<void(float)> setter,
                 Ease ease = Ease::OutQuad);

/// Kills every tween tied to the object, without completing them.
void KillTweensOf(GameObject* object);

}  // namespace eng
