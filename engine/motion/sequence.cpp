/*
 * Plays tweens and callbacks on one timeline. The Sequence methods place items and stretch the end
 * while the sequence is neither started nor nested. Capture then sorts the items, and Render turns
 * a loop and a time into playhead moves, which MoveTo passes on as seeks of the children and
 * callback calls. A callback can end the sequence midway, so the moves keep checking ended().
 */
#include "sequence.h"

#include <algorithm>
#include <cmath>

#include "../core/log.h"
#include "../core/runtime.h"

namespace eng {
namespace {

class SequenceCore final : public TweenCore {
public:
    // at counts seconds from the start of the timeline. An item holds either a tween or a
    // callback, and a null tween marks the callback.
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double end = 0;        // the timeline so far
    double lastStart = 0;  // where the tween added last starts, for Join

    // A sequence linked to the object dies whole; otherwise the request goes down to the children,
    // and those not tied to the object play on.
    void KillOwnedBy(const GameObject* object) override {
        if (ended()) return;
        if (IsLinkedTo(object)) {
            Kill(false);
            return;
        }
        for (Item& item : items)
            if (item.tween) item.tween->KillOwnedBy(object);
    }

    // Searches nested sequences as well, so Refusal can catch a cycle at any depth.
    bool Contains(const TweenCore* other) const override {
        return other == this ||
               std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.tween && i.tween->Contains(other); });
    }

    void Abandon() override {
        for (Item& item : items)
            if (item.tween) item.tween->Abandon();
        TweenCore::Abandon();
    }

    void Release() override {
        // Clearing the items can drop the last reference to this sequence, for instance one
        // captured by a callback; keep holds it until the method returns.
        std::shared_ptr<TweenCore> keep = shared_from_this();
        for (Item& item : items)
            if (item.tween) item.tween->Release();
        items.clear();
        TweenCore::Release();
    }

protected:
    void Capture() override {
        // Stable, so callbacks placed at the same time fire in the order they were added.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
        m_loop = 0;
        m_head = 0;
        m_fresh = true;
    }

    // Walks through the loops in between rather than jumping, so callbacks in a loop passed within
    // one long frame still fire. With a linear restarting timeline of 2 seconds, going from loop 0
    // to 0.5 seconds into loop 2 moves the playhead to 2, 0, 2, 0 and then 0.5.
    void Render(int loop, double t) override {
        double target = Position(loop, t);
        while (m_loop < loop) {
            MoveTo(Position(m_loop, duration), false);
            if (ended()) return;
            ++m_loop;
            if (loopType == LoopType::Yoyo) {
                // A forward loop may fire callbacks at 0 again. On the way back this stays false,
                // so a callback at the very end does not repeat while the playhead still stands
                // there.
                m_fresh = !IsBackward(m_loop);
            } else {
                MoveTo(0, true);  // every restart plays the timeline from its start values
                if (ended()) return;
                m_fresh = true;
            }
        }
        // Only a parent sequence playing backwards takes a nested one back through its loops.
        while (m_loop > loop) {
            MoveTo(Position(m_loop, 0), true);
            if (ended()) return;
            --m_loop;
            // The earlier loop of a restarting timeline ended at duration, so the playhead jumps
            // there; yoyo already stands where its earlier loop ended.
            if (loopType != LoopType::Yoyo) MoveTo(duration, true);
            if (ended()) return;
        }
        MoveTo(target, false);
    }

    void Rewind() override {
        MoveTo(0, true);
        m_loop = 0;
        m_fresh = true;
    }

    void Ended() override {
        for (Item& item : items)
            if (item.tween && !item.tween->ended()) item.tween->Kill(false);
    }

private:
    /// Where the timeline stands at t seconds into loop `loop`: reversed on yoyo's way back,
    /// warped by the sequence's own ease.
    double Position(int loop, double t) const {
        if (!(duration > 0)) return 0;
        double x = std::clamp(t / duration, 0.0, 1.0);
        // Reversed before easing, so the way back retraces the positions of the way out: with
        // duration 4 and t = 1, a linear timeline stands at 3.
        if (IsBackward(loop)) x = 1 - x;
        // The clamp keeps an overshooting ease such as OutBack inside the timeline.
        if (curve || ease != Ease::Linear) x = std::clamp(double(Eased(float(x))), 0.0, 1.0);
        return x * duration;
    }

    /// Moves the playhead, showing every child at its time. Forward, children go in start
    /// order and callbacks passed fire; backward they go in reverse so the earliest wins.
    void MoveTo(double to, bool quiet) {
        double from = m_head;
        if (to < from) {
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                if (ended()) return;
                if (it->tween && !it->tween->ended()) it->tween->Seek(to - it->at);
            }
            m_head = to;
            return;
        }
        // Callbacks fire in the range after from up to and including to, so one on the border of
        // two moves fires once. A fresh playhead includes from itself; otherwise a callback at 0
        // would be missed. Quiet moves leave the flag for the next audible one.
        bool inclusive = m_fresh;
        if (!quiet) m_fresh = false;
        for (size_t i = 0; i < items.size(); ++i) {
            if (ended()) return;
            Item& item = items[i];
            if (item.tween) {
                // Live children are sought even outside their span: one placed at 2 gets -0.5 when
                // the playhead goes to 1.5.
                if (!item.tween->ended()) item.tween->Seek(to - item.at);
            } else if (!quiet && (item.at > from || (inclusive && item.at >= from)) && item.at <= to) {
                // A callback that completes the sequence plays on from here, not from `from` again.
                m_head = item.at;
                if (!Fire(item.callback)) return;
            }
        }
        m_head = to;
    }

    int m_loop = 0;
    double m_head = 0;
    bool m_fresh = true;  // callbacks at the playhead itself still fire
};

// The cast is unchecked: core must be a SequenceCore or null. Null stays null, which the callers
// test.
SequenceCore* AsSequence(TweenCore* core) { return static_cast<SequenceCore*>(core); }

// A parent lays its children out when they are added, so a child sequence must be complete
// by then, and a started timeline is fixed.
const char* Frozen(const SequenceCore& seq) {
    if (seq.started()) return "the sequence has already started; build it on the frame it is created";
    if (seq.inSequence()) return "the sequence is already inside another one; fill it before adding it";
    return nullptr;
}

const char* Refusal(const SequenceCore& seq, const TweenCore* child) {
    if (const char* problem = Frozen(seq)) return problem;
    if (!child || child->ended()) return "the tween has already ended";
    if (child->started()) return "the tween has already started; add it on the frame it is created";
    if (child->inSequence()) return "the tween is already in a sequence";
    if (child->Contains(&seq)) return "a sequence cannot contain itself";
    return nullptr;
}

}  // namespace

Sequence CreateSequence() {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt || !rt->tweens) {
        Log::Error("CreateSequence: no engine runtime is running to play it");
        return {};
    }
    auto core = std::make_shared<SequenceCore>();
    core->ease = Ease::Linear;
    rt->tweens->Add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Add(double at, const Tween& tween, const char* what) {
    SequenceCore* seq = AsSequence(Live());
    if (!seq) return *this;
    TweenCore* child = tween.core().get();
    if (const char* problem = Refusal(*seq, child)) {
        Log::Error("Sequence.", what, ": ", problem);
        return *this;
    }
    // An endless loop has no finite length to lay out, so the count is settled before the span is
    // read below.
    if (child->loops < 0) {
        Log::Warn("Sequence.", what, ": a tween looping for ever plays once inside a sequence");
        child->loops = 1;
    }
    child->MarkInSequence();
    at = std::max(0.0, at);
    seq->items.push_back({at, tween.core(), nullptr});
    seq->lastStart = at;
    // The maximum matters for joined and inserted tweens: with the end at 3, one placed at 1 with
    // delay 0.5 and span 1 finishes at 2.5 and leaves the end alone.
    seq->end = std::max(seq->end, at + child->delay + child->Span());
    seq->duration = seq->end;
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* seq = AsSequence(Live())) Add(seq->end, tween, "Append");
    return *this;
}

// Starts with the tween added last, whichever method added it. After appending 2 seconds and
// joining 3, the next Append starts at 3.
Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* seq = AsSequence(Live())) Add(seq->lastStart, tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) { return Add(seconds, tween, "Insert"); }

// Leaves lastStart alone, so a Join after the gap still starts with the tween before it.
Sequence& Sequence::AppendInterval(float seconds) {
    SequenceCore* seq = AsSequence(Live());
    if (!seq || !std::isfinite(seconds) || seconds <= 0) return *this;
    if (const char* problem = Frozen(*seq)) {
        Log::Error("Sequence.AppendInterval: ", problem);
    } else {
        seq->end += seconds;
        seq->duration = seq->end;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (SequenceCore* seq = AsSequence(Live())) AddCallback(seq->end, std::move(action), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> action) {
    // NaN or infinity puts the callback at 0 instead of dropping it.
    return AddCallback(std::isfinite(seconds) ? seconds : 0.0, std::move(action), "InsertCallback");
}

Sequence& Sequence::AddCallback(double at, std::function<void()> action, const char* what) {
    SequenceCore* seq = AsSequence(Live());
    if (!seq || !action) return *this;
    if (const char* problem = Frozen(*seq)) {
        Log::Error("Sequence.", what, ": ", problem);
        return *this;
    }
    at = std::max(0.0, at);
    seq->items.push_back({at, nullptr, std::move(action)});
    // A callback beyond the end stretches the timeline, so the playhead can reach it.
    seq->end = std::max(seq->end, at);
    seq->duration = seq->end;
    return *this;
}

}  // namespace eng
