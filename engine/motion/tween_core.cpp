/*
 * Keeps a tween's clock and decides when it starts, which loop and moment to show, and how it
 * completes or ends; subclasses supply the picture through Capture and Render. Advance adds frame
 * time to a free-standing tween, while Seek puts a sequence child at an absolute time, backwards
 * as well as forwards. Callbacks may end the tween on the spot, so m_ended is tested again before
 * the code goes on.
 */
#include "tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "../core/object.h"

namespace eng {
namespace {
// Frame times summed in doubles drift by a few ulps; a tween due within this of its end
// finishes on that frame rather than one frame late.
constexpr double kTimeSlack = 1e-6;
}  // namespace

double TweenCore::Span() const {
    // Written this way round so that NaN counts as 0 too. It comes before the loop test, so an
    // endless tween without duration finishes at once.
    if (!(duration > 0)) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

void TweenCore::Link(GameObject* object) {
    // A second link to the same object is refused, so linkCount rises once per tween and Unlink
    // lowers it once.
    if (!object || m_ended || IsLinkedTo(object)) return;
    m_links.push_back({object, object->handle()});
    ++object->linkCount();
}

bool TweenCore::IsLinkedTo(const GameObject* object) const {
    return std::any_of(m_links.begin(), m_links.end(), [&](const LinkRef& l) { return l.object == object; });
}

void TweenCore::KillOwnedBy(const GameObject* object) {
    if (!m_ended && IsLinkedTo(object)) Kill(false);
}

void TweenCore::Advance(double dt) {
    if (m_ended || paused) return;
    if (LinkLost()) {
        End(true);
        return;
    }
    if (!m_started) {
        m_waited += dt;
        if (m_waited < delay - kTimeSlack) return;
        // Time left over from the delay is played: with a delay of 0.1 and frames of 0.06, the
        // second frame plays 0.02.
        dt = std::max(0.0, m_waited - delay);
        Start();
        if (m_ended) return;
    }
    m_elapsed += dt;
    double span = Span();
    if (m_elapsed >= span - kTimeSlack) {
        Finish();
        return;
    }
    RenderAt(m_elapsed);
    if (m_ended) return;
    Fire(onUpdate);
}

void TweenCore::Seek(double sinceInsert) {
    if (m_ended) return;
    if (LinkLost()) {
        End(true);
        return;
    }
    double local = sinceInsert - delay;
    if (local < 0) {
        // Played backwards past its start (a yoyo or restarting sequence): show the start.
        if (m_phase != Phase::Before && m_started) {
            m_elapsed = 0;
            Rewind();
        }
        m_phase = Phase::Before;
        return;
    }
    if (!m_started) {
        Start();
        if (m_ended) return;
    }
    double span = Span();
    if (local >= span) {
        // The end is already shown; without this, onComplete would fire on every frame the
        // timeline spends past this child.
        if (m_phase == Phase::After) return;
        m_phase = Phase::After;
        m_elapsed = span;
        Render(std::max(loops, 1) - 1, duration);
        if (!Fire(onUpdate)) return;
        m_completed = true;
        // Unlike Finish, this does not end the tween, so the sequence can still play it again.
        Fire(onComplete);
        return;
    }
    m_phase = Phase::Inside;
    m_elapsed = local;
    RenderAt(local);
    if (m_ended) return;
    Fire(onUpdate);
}

void TweenCore::Kill(bool complete) {
    if (complete)
        Finish();
    else
        End(false);
}

void TweenCore::Abandon() {
    if (m_ended) return;
    m_ended = true;
    Unlink();
    Ended();
}

void TweenCore::Release() {
    // The closures may hold the last handle to this tween.
    std::shared_ptr<TweenCore> keep = shared_from_this();
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    curve.reset();
}

float TweenCore::Eased(float x) const {
    // Progress is stretched over the key times: with keys from 2 to 6, x = 0.25 evaluates at 3.
    if (curve && !curve->empty())
        return curve->Evaluate(curve->startTime() + x * (curve->endTime() - curve->startTime()));
    return Evaluate(ease, x);
}

bool TweenCore::Fire(const std::function<void()>& fn) {
    if (fn) fn();
    return !m_ended;
}

void TweenCore::Start() {
    m_started = true;
    Capture();
    Fire(onStart);
}

void TweenCore::Finish() {
    if (m_ended || m_finishing) return;
    // Stops a Complete called from the callbacks below from running the ending twice.
    m_finishing = true;
    if (!m_started) {
        Start();
        if (m_ended) return;
    }
    // Looping forever, "the end" is the end of the loop playing now.
    int last = loops < 0 ? LoopAt(m_elapsed) : std::max(loops, 1) - 1;
    if (loops >= 0) m_elapsed = Span();
    Render(last, std::max(duration, 0.0));
    if (!Fire(onUpdate)) return;
    m_completed = true;
    if (!Fire(onComplete)) return;
    End(false);
}

void TweenCore::End(bool quiet) {
    if (m_ended) return;
    // Set before Ended and onKill run, so a Kill made from either returns at once.
    m_ended = true;
    Unlink();
    Ended();
    // Quiet when the linked object is already gone: a kill callback could only touch freed memory.
    if (!quiet) Fire(onKill);
}

void TweenCore::Unlink() {
    for (LinkRef& l : m_links)
        if (GameObject* o = l.life.Get()) --o->linkCount();
    m_links.clear();
}

bool TweenCore::LinkLost() const {
    return std::any_of(m_links.begin(), m_links.end(), [](const LinkRef& l) { return !l.life; });
}

void TweenCore::RenderAt(double local) {
    Render(LoopAt(local), duration > 0 ? std::clamp(local - LoopAt(local) * duration, 0.0, duration) : 0.0);
}

int TweenCore::LoopAt(double local) const {
    if (!(duration > 0)) return 0;
    double loop = std::floor(local / duration);
    // Keeps the exact end in the last loop: 3 seconds into three 1-second loops is loop 2 at its
    // full second, not the start of loop 3.
    if (loops > 0) loop = std::min(loop, double(loops - 1));
    return int(std::clamp(loop, 0.0, double(std::numeric_limits<int>::max())));
}

}  // namespace eng
