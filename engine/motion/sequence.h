#pragma once
#include <functional>

#include "tween.h"

namespace eng {

/// A timeline of tweens and callbacks, itself played like one tween: delay, loops (a Yoyo
/// sequence plays its children backwards on odd loops; Incremental acts as Restart), ease of
/// the whole timeline (Linear by default), callbacks, kill.
///
/// Tweens added to a sequence are driven by it, no longer by the manager; add them on the
/// frame they are created, with their own delay, loops and ease already set (a child looping
/// for ever plays once). Each child reads its start value when the timeline reaches it.
/// Callbacks run when the timeline passes them going forward. Killing a child's object kills
/// only that child; SetLink the sequence to end it all with an object.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// At the end of the timeline.
    Sequence& Append(const Tween& tween);
    /// At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the start; the timeline grows if it ends later.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float seconds, std::function<void()> action);

    // The Tween setters, returning the sequence.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetEase(AnimationCurve curve) { Tween::SetEase(std::move(curve)); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) { Tween::SetLoops(count, type); return *this; }
    Sequence& SetUpdateUnscaled(bool unscaled = true) { Tween::SetUpdateUnscaled(unscaled); return *this; }
    Sequence& SetLink(GameObject* object) { Tween::SetLink(object); return *this; }
    Sequence& OnStart(std::function<void()> action) { Tween::OnStart(std::move(action)); return *this; }
    Sequence& OnUpdate(std::function<void()> action) { Tween::OnUpdate(std::move(action)); return *this; }
    Sequence& OnComplete(std::function<void()> action) { Tween::OnComplete(std::move(action)); return *this; }
    Sequence& OnKill(std::function<void()> action) { Tween::OnKill(std::move(action)); return *this; }

private:
    friend Sequence CreateSequence();
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
    Sequence& Add(double at, const Tween& tween, const char* what);
    Sequence& AddCallback(double at, std::function<void()> action, const char* what);
};

/// A new, empty sequence owned by the current runtime's manager; it starts on the next frame.
Sequence CreateSequence();

}  // namespace eng
