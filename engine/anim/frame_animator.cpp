/*
 * Runs a state machine over lists of sprite frames. Awake checks the data as a whole, and only if
 * it holds together does it enter a state; otherwise m_current stays -1, Advance returns at once
 * and Play refuses. From then on Advance moves m_time on and either hands over to Enter or lets
 * ShowFrame turn the time into a frame index. Frames reach the screen through Show, which
 * ShowFrame calls only when the index changes. The other methods index states by m_current and
 * divide by the frame count without further checks, so they rely on Validate having passed.
 */
#include "frame_animator.h"

#include <cmath>

#include "../core/log.h"
#include "../core/registry.h"
#include "../core/time.h"
#include "../render/sprite_renderer.h"

namespace eng {

ENG_REGISTER_RECORD(FrameState, [](auto& r) {
    r.Field("name", &FrameState::name)
        .Field("frames", &FrameState::frames)
        .Field("frameRate", &FrameState::frameRate)
        .Field("loop", &FrameState::loop);
});

ENG_REGISTER_RECORD(FrameTransition, [](auto& r) {
    r.Field("from", &FrameTransition::from)
        .Field("to", &FrameTransition::to)
        .Field("trigger", &FrameTransition::trigger)
        .Field("hasExitTime", &FrameTransition::hasExitTime)
        .Field("exitTime", &FrameTransition::exitTime);
});

ENG_REGISTER(FrameAnimator, [](auto& t) {
    t.Field("states", &FrameAnimator::states)
        .Field("transitions", &FrameAnimator::transitions)
        .Field("defaultState", &FrameAnimator::defaultState)
        .Field("speed", &FrameAnimator::speed)
        .Handler("SetTrigger", &FrameAnimator::SetTrigger);
});

namespace {
bool IsAnyState(const std::string& from) { return from.empty() || from == "*"; }
}  // namespace

int FrameAnimator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Scene data can only be checked as a whole once every field is read: here, at Awake.
bool FrameAnimator::Validate() {
    // Failures are logged and the checks go on, so one run reports every problem in the data.
    const std::string where = gameObject().Path() + ": FrameAnimator: ";
    bool ok = true;
    auto fail = [&](const std::string& what) {
        Log::Error(where, what);
        ok = false;
    };
    for (size_t i = 0; i < states.size(); ++i) {
        const FrameState& s = states[i];
        std::string at = "states[" + std::to_string(i) + "]";
        // FindState returns the first match, so a state that gets back another index than its own
        // repeats an earlier name.
        if (s.name.empty()) fail(at + ": a state needs a name");
        else if (FindState(s.name) != int(i)) fail(at + ": a second state named \"" + s.name + "\"");
        if (s.frames.empty()) fail(at + " (" + s.name + "): a state needs at least one frame");
        // Written as a negated comparison so that NaN is rejected too.
        if (!(s.frameRate > 0)) fail(at + " (" + s.name + "): frameRate must be above 0");
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const FrameTransition& t = transitions[i];
        std::string at = "transitions[" + std::to_string(i) + "]: ";
        if (!IsAnyState(t.from) && FindState(t.from) < 0) fail(at + "unknown state \"" + t.from + "\"");
        if (FindState(t.to) < 0) fail(at + "unknown state \"" + t.to + "\"");
        if (t.trigger.empty() && !t.hasExitTime) fail(at + "needs a trigger or an exit time");
    }
    if (!defaultState.empty() && FindState(defaultState) < 0) fail("unknown defaultState \"" + defaultState + "\"");
    return ok;
}

void FrameAnimator::Awake() {
    m_valid = Validate();
    if (m_valid && !states.empty() && m_current < 0) Enter(defaultState.empty() ? 0 : FindState(defaultState));
}

void FrameAnimator::Update() { Advance(Time::deltaTime()); }

// A name no transition uses is refused, since nothing could ever use it up. Triggers are a set:
// setting one twice before it is taken counts once.
void FrameAnimator::SetTrigger(const std::string& trigger) {
    bool used = false;
    for (const FrameTransition& t : transitions) used = used || t.trigger == trigger;
    if (!used) {
        Log::Error(gameObject().Path(), ": FrameAnimator: no transition takes trigger \"", trigger, "\"");
        return;
    }
    m_triggers.insert(trigger);
}

void FrameAnimator::ResetTrigger(const std::string& trigger) { m_triggers.erase(trigger); }

bool FrameAnimator::Play(const std::string& state) {
    int i = FindState(state);
    if (i < 0 || !m_valid) {
        Log::Error(gameObject().Path(), ": FrameAnimator: cannot play unknown state \"", state, "\"");
        return false;
    }
    Enter(i);
    return true;
}

const std::string& FrameAnimator::CurrentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return m_current >= 0 ? states[size_t(m_current)].name : kNone;
}

float FrameAnimator::normalizedTime() const {
    if (m_current < 0) return 0;
    const FrameState& s = states[size_t(m_current)];
    // With 6 frames at 12 per second, 0.5 s gives 0.5 * 12 / 6 = 1, one full pass. The value keeps
    // growing past 1 for held states too, so an exit time above 1 adds a wait on the last frame.
    return m_time * s.frameRate / float(s.frames.size());
}

const Sprite* FrameAnimator::currentSprite() const {
    if (m_current < 0 || m_frame < 0) return nullptr;
    return states[size_t(m_current)].frames[size_t(m_frame)].get();
}

bool FrameAnimator::Ready(const FrameTransition& t) const {
    if (!t.trigger.empty() && !m_triggers.count(t.trigger)) return false;
    return !t.hasExitTime || normalizedTime() >= t.exitTime;
}

void FrameAnimator::Advance(float dt) {
    if (m_current < 0) return;
    m_time += dt * speed;
    const FrameTransition* taken = nullptr;
    for (const FrameTransition& t : transitions)
        if (!taken && IsAnyState(t.from) && Ready(t)) taken = &t;
    for (const FrameTransition& t : transitions)
        if (!taken && t.from == states[size_t(m_current)].name && Ready(t)) taken = &t;
    if (taken) {
        // Used up before Enter runs the listeners, so a listener that sets the same trigger again
        // keeps it for the next step.
        if (!taken->trigger.empty()) m_triggers.erase(taken->trigger);
        Enter(FindState(taken->to));
        return;
    }
    ShowFrame();
}

// Needs a valid index. Time left over from the previous state is dropped.
void FrameAnimator::Enter(int state) {
    m_current = state;
    m_time = 0;
    // No frame has index -1, so ShowFrame shows the first frame even if frame 0 was already up.
    m_frame = -1;
    ShowFrame();
    // Comes last, so listeners see the new state and its frame, and may call Play themselves.
    onStateStart.Invoke(states[size_t(state)].name);
}

void FrameAnimator::ShowFrame() {
    const FrameState& s = states[size_t(m_current)];
    const int count = int(s.frames.size());
    if (count == 0) return;
    int frame = int(std::floor(m_time * s.frameRate));
    // For 4 frames at 12 per second, 0.5 s gives index 6: a loop shows 6 % 4 = 2, a held state
    // shows 3.
    frame = s.loop ? frame % count : std::min(frame, count - 1);
    // A negative speed can take the time below 0, and % keeps the sign in C++.
    if (frame < 0) frame = 0;
    if (frame == m_frame) return;
    m_frame = frame;
    Show(s.frames[size_t(frame)].get());
}

void FrameAnimator::Show(const Sprite* sprite) {
    if (applySprite) {
        applySprite(sprite);
        return;
    }
    if (!m_lookedForRenderer) {
        // Set whether or not a renderer is found, so the search happens once; a renderer added
        // later is not picked up.
        m_lookedForRenderer = true;
        if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) m_renderer = r->handle();
    }
    // The cast holds because m_renderer is only ever filled from a SpriteRenderer.
    if (auto* r = static_cast<SpriteRenderer*>(m_renderer.Get())) r->SetSprite(sprite);
}

}  // namespace eng
