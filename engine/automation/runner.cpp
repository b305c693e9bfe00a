/*
 * Carries out a script against the running game, one step at a time, and stops at the first
 * failure. BeginFrame passes the current step to StartStep, and on later frames to ContinueStep
 * while m_phase says it is unfinished. Listeners collect event lines and logged errors in between;
 * Until and Expect steps read those lines, and an error fails the run on the next frame. Locate
 * turns a step's target into a screen point for the pointer driver.
 */
#include "runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../core/log.h"
#include "targets.h"

namespace eng {

namespace {
// Matches whole words at the start of a line: "page Game" fits "page Game" and "page Game 2", but
// not "page GameOver".
bool StartsWithWords(const std::string& line, const std::vector<std::string>& words) {
    std::string prefix;
    for (size_t i = 0; i < words.size(); ++i) prefix += (i ? " " : "") + words[i];
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    return line.size() == prefix.size() || line[prefix.size()] == ' ';
}

std::string Joined(const std::vector<std::string>& words, size_t from = 0) {
    std::string s;
    for (size_t i = from; i < words.size(); ++i) s += (i > from ? " " : "") + words[i];
    return s;
}
}  // namespace

// Both callbacks capture this, so the destructor has to unhook them.
ScriptRunner::ScriptRunner(Script script) : m_script(std::move(script)) {
    m_listener = Events::AddListener([this](double, const std::string& line) { m_events.push_back(line); });
    // An error in the game is a failed scenario, not a line to scroll past.
    Log::SetErrorListener([this](const std::string& message) {
        // Keeps the first error, since later ones are often its consequences. BeginFrame turns it
        // into a failure, so that no step is cut short from inside a log call.
        if (m_pendingError.empty()) m_pendingError = message;
    });
}

ScriptRunner::~ScriptRunner() {
    Events::RemoveListener(m_listener);
    Log::SetErrorListener(nullptr);
}

// Gathers Pref steps from the whole script in script order, keeping repeated keys.
std::vector<std::pair<std::string, std::string>> ScriptRunner::PrefSeeds() const {
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const ScriptStep& s : m_script.steps)
        if (s.kind == ScriptStep::Kind::Pref) seeds.emplace_back(s.key, s.value);
    return seeds;
}

// Unscaled time keeps waits and drags at their written length when the game changes its time
// scale.
double ScriptRunner::Now() const { return Runtime::Current().time.unscaledTime; }

// The first failure stands and later ones are ignored. The step is taken from m_next, so this must
// run before BeginFrame advances it; past the last step the message names just the file.
void ScriptRunner::Fail(const std::string& message) {
    if (!m_failure.empty()) return;
    const ScriptStep* step = m_next < m_script.steps.size() ? &m_script.steps[m_next] : nullptr;
    m_failure = step ? m_script.file + ":" + std::to_string(step->line) + ": " + step->text + ": " + message
                     : m_script.file + ": " + message;
    m_finished = true;
}

void ScriptRunner::BeginFrame(double) {
    if (m_finished) return;
    if (!m_pendingError.empty()) {
        Fail("the game logged an error: " + m_pendingError);
        return;
    }
    // Several instant steps may run in one frame; timed ones hand the frame back.
    for (int guard = 0; guard < 1000 && !m_finished; ++guard) {
        if (m_next >= m_script.steps.size()) {
            // Running out of steps with no failure recorded is how a script passes.
            m_finished = true;
            return;
        }
        const ScriptStep& step = m_script.steps[m_next];
        bool done = m_phase == Phase::Ready ? StartStep(step) : ContinueStep(step);
        // A false result can mean "still running" or "failed"; m_finished tells them apart. After
        // a failure neither the phase nor m_next moves.
        if (m_finished) return;
        if (!done) return;
        m_phase = Phase::Ready;
        ++m_next;
        // A pointer event takes effect in this frame; the next one waits a frame.
        if (step.kind == ScriptStep::Kind::Press || step.kind == ScriptStep::Kind::Release ||
            step.kind == ScriptStep::Kind::Back || step.kind == ScriptStep::Kind::Tap)
            return;
    }
}

// Success implies that m_driver is set, which lets callers use it unchecked afterwards. A Point is
// converted directly, while a slot or named target must also be active, visible and on the screen,
// as it would have to be for a player.
bool ScriptRunner::Locate(const ScriptWhere& where, bool aimDrop, Vec2& screen) {
    if (!m_driver) {
        Fail("no pointer input in this run");
        return false;
    }
    if (where.kind == ScriptWhere::Kind::Point) {
        screen = m_driver->CanvasToScreen(where.point);
        return true;
    }
    GameObject* object = nullptr;
    std::string error;
    if (where.kind == ScriptWhere::Kind::Slot) {
        // A resolver supplied by the game replaces the default slot lookup.
        object = m_slotResolver ? m_slotResolver(where.slot) : TargetResolver::ResolveSlot(where.slot);
        if (!object) {
            Fail("there is no item box slot " + std::to_string(where.slot) + " in this run");
            return false;
        }
    } else {
        object = TargetResolver::Resolve(where.target, &error);
        if (!object) {
            Fail(error);
            return false;
        }
    }
    if (!object->activeInHierarchy()) {
        Fail("target " + where.ToString() + " is inactive");
        return false;
    }
    if (!TargetResolver::IsVisible(*object)) {
        Fail("target " + where.ToString() + " is hidden");
        return false;
    }
    if (!m_driver->ScreenPointOf(*object, screen)) {
        Fail("target " + where.ToString() + " has no place on the screen");
        return false;
    }
    if (aimDrop) {
        // The item box drops at a point above the finger: put that point on the target.
        std::optional<Vec2> offset = m_dropOffset ? m_dropOffset() : TargetResolver::DropOffset();
        // The offset leads from finger to drop point, so it is subtracted: for a target at (500,
        // 900) and an offset of (0, 150) the finger goes to (500, 750).
        if (offset) screen = screen - *offset;
    }
    return true;
}

// Returns true when the step is complete within this call. Otherwise it has set a phase for
// ContinueStep to resume, or has called Fail.
bool ScriptRunner::StartStep(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    m_phaseStart = Now();
    switch (step.kind) {
        case K::Pref: return true;  // applied before the game started
        case K::Wait:
            m_deadline = Now() + step.seconds;
            m_phase = Phase::Waiting;
            // Checked at once, so a wait of zero seconds costs no frame.
            return ContinueStep(step);
        case K::Until:
            m_deadline = Now() + step.seconds;
            m_phase = Phase::Until;
            // Also checked at once, because the awaited line may already have arrived during
            // earlier steps.
            return ContinueStep(step);
        case K::Tap: {
            if (m_pointerDown) { Fail("the pointer is already pressed (release it first)"); return false; }
            Vec2 at;
            if (!Locate(step.from, false, at)) return false;
            m_pointer = at;
            // The press goes out now and TapUp lifts it on the next frame, so the game sees the
            // pointer down for a frame. m_pointerDown stays false, as no other step can start in
            // between.
            m_driver->Down(0, at);
            m_phase = Phase::TapUp;
            return false;
        }
        case K::Press: {
            if (m_pointerDown) { Fail("the pointer is already pressed"); return false; }
            Vec2 at;
            if (!Locate(step.from, false, at)) return false;
            m_pointer = at;
            // Stays set across steps until a Release, which is what allows Move steps in between.
            m_pointerDown = true;
            m_driver->Down(0, at);
            return true;
        }
        case K::Move:
            if (!m_pointerDown) { Fail("move needs a pressed pointer (press first)"); return false; }
            // The start is fixed here, while the destination is looked up anew in ContinueStep.
            m_moveFrom = m_pointer;
            m_phase = Phase::Moving;
            return ContinueStep(step);
        case K::Release:
            if (!m_pointerDown) { Fail("the pointer is not pressed"); return false; }
            m_driver->Up(0, m_pointer);
            m_pointerDown = false;
            return true;
        case K::Drag: {
            if (m_pointerDown) { Fail("the pointer is already pressed"); return false; }
            Vec2 at;
            if (!Locate(step.from, false, at)) return false;
            m_pointer = m_moveFrom = at;
            m_pointerDown = true;
            m_driver->Down(0, at);
            m_phaseStart = Now();
            m_phase = Phase::DragMoving;
            // Ends the frame after the press, so the game can pick the item up before the first
            // move.
            return false;
        }
        case K::Back:
            if (!m_driver) { Fail("no key input in this run"); return false; }
            m_driver->BackKey();
            return true;
        case K::Focus:
            // Emitted before the handler runs, so lines caused by the focus change come after it.
            Events::Emit(step.focus ? "focus gained" : "focus lost");
            if (m_focus) m_focus(step.focus);
            else Runtime::Current().scenes.BroadcastFocus(step.focus);
            return true;
        case K::Screenshot: {
            std::string error = "screenshots need the renderer, which this run does not have";
            // The preset text is reported when no screenshot function is set; a failing function
            // can replace it with its own message.
            if (!m_screenshot || !m_screenshot(step.file, &error)) { Fail(error); return false; }
            Events::Emit("screenshot ", step.file);
            return true;
        }
        case K::Expect: return CheckExpect(step);
    }
    return true;
}

// Resumes the step according to m_phase and returns true once it is complete. False means another
// frame is needed, or that Fail was called.
bool ScriptRunner::ContinueStep(const ScriptStep& step) {
    const double now = Now();
    switch (m_phase) {
        case Phase::Ready: return true;
        // The small margin absorbs rounding in summed frame times, which could otherwise cost an
        // extra frame.
        case Phase::Waiting: return now + 1e-9 >= m_deadline;
        case Phase::Until: {
            for (size_t i = m_eventCursor; i < m_events.size(); ++i) {
                if (StartsWithWords(m_events[i], step.words)) {
                    // Moving past the match means a second Until for the same words needs a newer
                    // line. Without a match the cursor stays, and the lines are scanned again next
                    // frame.
                    m_eventCursor = i + 1;
                    return true;
                }
            }
            // Tested after the scan, so a line that arrives on the last frame still counts.
            if (now > m_deadline + 1e-9) {
                std::string recent;
                // Shows at most five lines: with 12 events it starts at index 7.
                size_t from = m_events.size() > 5 ? m_events.size() - 5 : 0;
                for (size_t i = from; i < m_events.size(); ++i) recent += "\n    " + m_events[i];
                Fail("not seen within " + Log::Join(step.seconds) + " s; last events:" + (recent.empty() ? " none" : recent));
            }
            return false;
        }
        case Phase::TapUp:
            // Lifts at the remembered point without locating the target again, since the press may
            // have moved or hidden it.
            m_driver->Up(0, m_pointer);
            return true;
        case Phase::Moving:
        case Phase::DragMoving: {
            // A Move step keeps its destination in from; a Drag uses from for the press and to for
            // the destination.
            const ScriptWhere& where = step.kind == ScriptStep::Kind::Drag ? step.to : step.from;
            Vec2 target;
            // Located every frame, so the pointer follows a moving target and takes in a drop
            // offset that appears once an item is carried. A target that vanishes on the way fails
            // the step.
            if (!Locate(where, true, target)) return false;
            // A duration of zero jumps to the end and avoids the division. At 0.2 s of a 0.5 s
            // move t is 0.4, so going from x 100 to 300 puts the pointer at 180.
            double t = step.seconds <= 0 ? 1.0 : std::min(1.0, (now - m_phaseStart) / step.seconds);
            m_pointer = Vec2::Lerp(m_moveFrom, target, float(t));
            m_driver->Move(0, m_pointer);
            if (t < 1.0) return false;
            if (m_phase == Phase::Moving) return true;
            m_phase = Phase::DragRelease;  // let the last move land before the finger lifts
            return false;
        }
        case Phase::DragRelease:
            m_driver->Up(0, m_pointer);
            m_pointerDown = false;
            return true;
    }
    return true;
}

// Needs the words pixel, X, Y, a hexadecimal RRGGBB and optionally a tolerance, which is 8 when
// left out. They are indexed and converted unchecked, so the script parser has to guarantee them.
bool ScriptRunner::CheckPixel(const ScriptStep& step) {
    const std::vector<std::string>& w = step.words;
    Vec2 at{std::stof(w[1]), std::stof(w[2])};
    int want = std::stoi(w[3], nullptr, 16);
    int tolerance = w.size() > 4 ? int(std::lround(std::stod(w[4]))) : 8;
    std::string error = "pixels need a renderer, which this run does not have";
    Color got;
    if (!m_pixelReader || !m_pixelReader(at, got, &error)) {
        Fail(error);
        return false;
    }
    int channels[3] = {int(std::lround(got.r * 255)), int(std::lround(got.g * 255)), int(std::lround(got.b * 255))};
    // Splits the number into bytes: ff8000 becomes 255, 128 and 0.
    int wanted[3] = {(want >> 16) & 0xff, (want >> 8) & 0xff, want & 0xff};
    for (int i = 0; i < 3; ++i) {
        // Each channel is judged by itself: with 128 wanted and a tolerance of 8, 120 to 136
        // passes and 137 fails.
        if (std::abs(channels[i] - wanted[i]) <= tolerance) continue;
        char text[96];
        std::snprintf(text, sizeof text, "the pixel at %s %s is %02x%02x%02x, not %s (tolerance %d)", w[1].c_str(),
                      w[2].c_str(), channels[0], channels[1], channels[2], w[3].c_str(), tolerance);
        Fail(text);
        return false;
    }
    return true;
}

// The first word selects the check, and the answer is given at once; nothing here waits for a
// later frame. Event checks search the whole history and leave the cursor of Until alone.
bool ScriptRunner::CheckExpect(const ScriptStep& step) {
    const std::vector<std::string>& w = step.words;
    const std::string& what = w[0];
    if (what == "pixel") return CheckPixel(step);
    if (what == "pref") {
        std::optional<std::string> value = m_prefReader ? m_prefReader(w[1]) : std::nullopt;
        if (!value) { Fail("preference " + w[1] + " is not stored"); return false; }
        // Compared as text, so "1" and "1.0" differ.
        if (*value != w[2]) { Fail("preference " + w[1] + " is " + *value + ", not " + w[2]); return false; }
        return true;
    }
    if (what == "active" || what == "inactive") {
        std::string error;
        GameObject* o = TargetResolver::Resolve(w[1], &error);
        // A target that cannot be found counts as inactive, so it satisfies "inactive" but fails
        // "active" with the resolver's message.
        bool active = o && o->activeInHierarchy();
        if (what == "active" && !o) { Fail(error); return false; }
        if (active != (what == "active")) { Fail("target " + w[1] + " is " + (active ? "active" : "inactive")); return false; }
        return true;
    }
    if (what == "seen" || what == "unseen") {
        std::vector<std::string> words(w.begin() + 1, w.end());
        bool seen = false;
        // Any line since the runner was created counts, including those an Until has already
        // passed.
        for (const std::string& e : m_events) seen = seen || StartsWithWords(e, words);
        if (seen != (what == "seen")) { Fail(Joined(words) + (seen ? " was seen" : " was never seen")); return false; }
        return true;
    }
    // Any other word: the latest event line that starts with it must read as expected
    // ("expect page Game" checks the latest "page ..." line).
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (!StartsWithWords(*it, {what})) continue;
        // The full line must be equal here, unlike the word match of "seen": "page Game 2" does
        // not satisfy "expect page Game". An older line that would fit is not considered.
        if (*it == Joined(w)) return true;
        Fail("latest is \"" + *it + "\"");
        return false;
    }
    // With no such line so far the check fails immediately; an Until step can wait for one first.
    Fail("no \"" + what + "\" event yet");
    return false;
}

}  // namespace eng
