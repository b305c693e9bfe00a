#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "../core/handle.h"
#include "curve.h"
#include "ease.h"

namespace eng {

class GameObject;

enum class LoopType {
    Restart,      // every loop plays from the start value again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop carries on from where the last one ended
};

/// The state behind a Tween handle: timing, loops, callbacks and links. What is animated
/// lives in the subclasses (a value through a setter, or the children of a sequence).
/// Internal to the motion module; game code holds Tween and Sequence handles.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;  // replaces ease when set
    double duration = 0;                          // one loop, seconds
    double delay = 0;
    int loops = 1;                                // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    bool started() const { return m_started; }
    bool ended() const { return m_ended; }
    bool completed() const { return m_completed; }
    bool inSequence() const { return m_inSequence; }
    void MarkInSequence() { m_inSequence = true; }
    /// Played seconds since the start (after the delay), all loops together.
    double elapsed() const { return m_elapsed; }
    /// All loops: infinite when looping forever, 0 when the duration is 0.
    double Span() const;

    /// Ties this tween to an object's life; counted in the object's linkCount until it ends.
    void Link(GameObject* object);
    bool IsLinkedTo(const GameObject* object) const;
    /// Kills this tween, or the parts of it, tied to the object (never completing them).
    virtual void KillOwnedBy(const GameObject* object);
    /// True when this tween or one it contains is `other` (guards sequences against cycles).
    virtual bool Contains(const TweenCore* other) const { return other == this; }

    /// One frame of a free-standing tween: delay, start, play, finish.
    void Advance(double dt);
    /// Driven by a sequence: `sinceInsert` seconds after its place in the sequence, delay included.
    void Seek(double sinceInsert);
    /// complete: jump to the end value and call OnComplete, as if it had played out.
    void Kill(bool complete);
    /// Ends without calling anything (shutdown): nothing it calls may still exist.
    virtual void Abandon();
    /// Drops every callback and setter, breaking cycles through handles they hold. Called by
    /// the owner once the tween has ended and none of its code is running.
    virtual void Release();

protected:
    /// Reads the start values, once, when the tween starts after its delay.
    virtual void Capture() {}
    /// Shows loop `loop` at `t` seconds into it (0..duration).
    virtual void Render(int loop, double t) = 0;
    /// Back to the start values, quietly: a sequence played backwards past this tween.
    virtual void Rewind() { Render(0, 0); }
    /// Sequences end their children here.
    virtual void Ended() {}
    /// Eased progress of one loop, by the curve when one is set.
    float Eased(float x) const;
    bool IsBackward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    /// Calls fn if set; false when the call ended this tween.
    bool Fire(const std::function<void()>& fn);

private:
    struct LinkRef {
        const GameObject* object;
        Handle<GameObject> life;
    };
    void Start();
    void Finish();
    void End(bool quiet);
    void Unlink();
    bool LinkLost() const;
    void RenderAt(double local);
    int LoopAt(double local) const;

    std::vector<LinkRef> m_links;
    double m_waited = 0;
    double m_elapsed = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_completed = false;
    bool m_finishing = false;
    bool m_inSequence = false;
    enum class Phase { Before, Inside, After } m_phase = Phase::Before;  // place in a sequence
};

}  // namespace eng
