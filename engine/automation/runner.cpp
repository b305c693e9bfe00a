/*
 * Plays a script against the running game, driven once a frame. BeginFrame starts the step at
 * m_next, or resumes it when m_phase says it is under way; a step that needs time returns false
 * and goes on next frame. Targets become screen points through Locate, shift a little by the
 * jitter and reach the driver as finger events. Lines the game emits collect in m_events, where
 * until steps look for them. The first failure is kept and ends the run, while GameEnded decides
 * whether a quit was expected.
 */
#include "runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../core/log.h"
#include "../input/pointer_router.h"
#include "excerpt.h"
#include "targets.h"

namespace eng {

namespace {

// Matches whole words at the start of the line: sound touch accepts "sound touch" and "sound touch
// 2" but not "sound touchy", since the prefix must be followed by a space or the line's end.
bool StartsWithWords(const std::string& line, const std::vector<std::string>& words) {
    std::string prefix;
    for (size_t i = 0; i < words.size(); ++i) prefix += (i ? " " : "") + words[i];
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    return line.size() == prefix.size() || line[prefix.size()] == ' ';
}

// Frames a finger lifted off a slot waits for the item box to start carrying.
constexpr int kLiftFrames = 3;

// Kept in a function so the game may install it from a static initialiser.
StageOpener& OpenerStorage() {
    static StageOpener opener;
    return opener;
}

}  // namespace

void ScriptRunner::SetStageOpener(StageOpener opener) { OpenerStorage() = std::move(opener); }

const StageOpener& ScriptRunner::stageOpener() { return OpenerStorage(); }

ScriptRunner::ScriptRunner(Script script) : m_script(std::move(script)) {
    m_listener = Events::AddListener([this](double, const std::string& line) { m_events.push_back(line); });
    // An error in the game is a failed scenario, not a line to scroll past.
    Log::SetErrorListener([this](const std::string& message) {
        // Only the first error is kept, as later ones are often its consequences. It is acted on
        // in BeginFrame, not here in the middle of the game's own call.
        if (m_pendingError.empty()) m_pendingError = message;
    });
}

ScriptRunner::~ScriptRunner() {
    // Both listeners capture this, so they must be gone before the members are.
    Events::RemoveListener(m_listener);
    Log::SetErrorListener(nullptr);
}

void ScriptRunner::SetSeed(std::uint64_t seed) {
    // A script without jitter settings leaves m_jitter off whatever the seed, and its points and
    // times stay exact.
    if (m_script.hasJitter) m_jitter = Jitter(seed, m_script.jitterPixels, m_script.jitterSeconds);
}

double ScriptRunner::Now() const { return Runtime::Current().time.unscaledTime; }

std::optional<Vec2> ScriptRunner::DropOffset() const { return m_dropOffset ? m_dropOffset() : TargetResolver::DropOffset(); }

void ScriptRunner::Fail(const std::string& message) {
    // The first failure wins. m_next moves on only after a step is done, so it still points at the
    // step being played; past the last step the message names the file alone.
    if (!m_failure.empty()) return;
    const ScriptStep* step = m_next < m_script.steps.size() ? &m_script.steps[m_next] : nullptr;
    m_failure = step ? m_script.file + ":" + std::to_string(step->line) + ": " + Excerpt(step->text, 120) + ": " + message
                     : m_script.file + ": " + message;
    m_finished = true;
}

void ScriptRunner::GameEnded() {
    if (m_finished) return;
    const ScriptStep* step = m_next < m_script.steps.size() ? &m_script.steps[m_next] : nullptr;
    // This is the one place where expect quit succeeds. The runner must be standing on that step
    // when the game ends; a quit during an earlier step is a failure.
    if (step && step->kind == ScriptStep::Kind::Expect && step->words[0] == "quit") {
        m_finished = true;
        return;
    }
    Fail("the game quit before the script's end (a script that means the game to quit ends with `expect quit`)");
}

void ScriptRunner::BeginFrame(double) {
    if (m_finished) return;
    // Checked before any step runs, so a game error ends the script before it sends more input.
    if (!m_pendingError.empty()) {
        Fail("the game logged an error: " + Excerpt(m_pendingError, 400));
        return;
    }
    // Several instant steps may run in one frame; timed ones hand the frame back.
    for (int guard = 0; guard < 1000 && !m_finished; ++guard) {
        if (m_next >= m_script.steps.size()) {
            m_finished = true;
            return;
        }
        const ScriptStep& step = m_script.steps[m_next];
        // Ready means the step has not begun. A false result keeps m_next and m_phase as they are,
        // and the next frame comes back through ContinueStep, or through StartStep if the phase
        // was left at Ready.
        bool done = m_phase == Phase::Ready ? StartStep(step) : ContinueStep(step);
        if (m_finished) return;
        if (!done) return;
        m_phase = Phase::Ready;
        m_delayDone = false;
        ++m_next;
        // A pointer event takes effect in this frame; the next one waits a frame.
        if (step.kind == ScriptStep::Kind::Press || step.kind == ScriptStep::Kind::Release ||
            step.kind == ScriptStep::Kind::Back || step.kind == ScriptStep::Kind::Tap)
            return;
    }
}

// Gives the screen point where the finger should go. A false return has already called Fail, so
// callers just leave. With moveEnd the target may be hidden, and the point is corrected for a
// carried item.
bool ScriptRunner::Locate(const ScriptWhere& where, bool moveEnd, Vec2& screen) {
    if (!m_driver) {
        Fail("no pointer input in this run");
        return false;
    }
    // A point is taken literally: it returns before the drop offset is applied, so the finger
    // itself goes there.
    if (where.kind == ScriptWhere::Kind::Point) {
        screen = m_driver->CanvasToScreen(where.point);
        return true;
    }
    GameObject* object = nullptr;
    std::string error;
    if (where.kind == ScriptWhere::Kind::Slot) {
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
    // A move may end over an empty drop circle, whose picture is off; a finger only goes
    // down on what the player can see.
    if (!moveEnd && !TargetResolver::IsVisible(*object)) {
        Fail("target " + where.ToString() + " is hidden");
        return false;
    }
    if (!m_driver->ScreenPointOf(*object, screen)) {
        Fail("target " + where.ToString() + " has no place on the screen");
        return false;
    }
    // The drop point is the finger plus the offset. With an offset of (0, 80) and a target at
    // (200, 300) the finger goes to (200, 220).
    if (moveEnd) {
        // The item box drops at a point above the finger: put that point on the target.
        if (std::optional<Vec2> offset = DropOffset()) screen = screen - *offset;
    }
    return true;
}

// Moves a touch-down point within the jitter's reach, accepting only points that hit the same
// object as the aim, so a seed cannot make a press miss or land on a neighbour.
Vec2 ScriptRunner::JitterDown(Vec2 aim) {
    if (!m_jitter.on()) return aim;
    // Subtracting two converted points cancels the canvas origin: x going from 40 to 240 over 100
    // canvas units gives 2 screen pixels per unit.
    const float scale = (m_driver->CanvasToScreen({100, 0}) - m_driver->CanvasToScreen({0, 0})).x / 100;
    GameObject* reached = m_driver->ObjectAt(aim, false);
    return m_jitter.Near(aim, scale, [&](Vec2 p) { return m_driver->ObjectAt(p, false) == reached; });
}

// Draws the jitter of a move's end once and keeps it as an offset from the target, not as a fixed
// point, so the finger can still follow a target that moves. m_endCarried records whether an item
// was being carried, because ContinueMove draws again when that changes.
void ScriptRunner::ChooseMoveEnd(const ScriptWhere& where) {
    std::optional<Vec2> offset = DropOffset();
    m_endChosen = true;
    m_endCarried = offset.has_value();
    m_endOffset = {};
    if (!m_jitter.on()) return;
    Vec2 aim;
    if (!Locate(where, true, aim)) return;
    const float scale = (m_driver->CanvasToScreen({100, 0}) - m_driver->CanvasToScreen({0, 0})).x / 100;
    // A carried item lands where the box's ray meets the world under its drop point.
    const Vec2 lift = offset.value_or(Vec2{});
    // What counts is the object under the drop point, not under the finger, so the lift is added
    // to both the aim and each candidate before they are compared.
    GameObject* reached = m_driver->ObjectAt(aim + lift, m_endCarried);
    Vec2 end = m_jitter.Near(aim, scale, [&](Vec2 p) { return m_driver->ObjectAt(p + lift, m_endCarried) == reached; });
    m_endOffset = end - aim;
}

// Returns true only when the step has to be put off. A zero or negative draw starts it at once,
// since it cannot start in the past. m_delayDone limits a step to one draw, and m_delayTaken skips
// the draw when the wait before it already included one.
bool ScriptRunner::Draw(double& delay) {
    delay = 0;
    if (!m_jitter.on() || m_delayDone) return false;
    m_delayDone = true;
    if (m_delayTaken) {
        m_delayTaken = false;
        return false;
    }
    delay = m_jitter.NextDelay();
    return delay > 0;
}

bool ScriptRunner::StartStep(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    m_phaseStart = Now();
    switch (step.kind) {
        case K::Pref: return true;  // applied before the game started
        case K::Wait: {
            m_deadline = Now() + step.seconds;
            // A player's next touch comes a little early or late: the wait before it says when.
            if (m_jitter.on() && m_next + 1 < m_script.steps.size() && m_script.steps[m_next + 1].IsPointer()) {
                // A wait of 0.5 s with a draw of -0.1 ends after 0.4 s. The max keeps a short wait
                // from ending before it began.
                m_deadline = std::max(Now(), m_deadline + m_jitter.NextDelay());
                m_delayTaken = true;
            }
            m_phase = Phase::Waiting;
            // Checked at once, so a wait of zero seconds costs no frame.
            return ContinueStep(step);
        }
        case K::Until:
            m_deadline = Now() + step.seconds;
            m_phase = Phase::Until;
            return ContinueStep(step);
        case K::Tap:
        case K::Press:
        case K::Move:
        case K::Release:
        case K::Drag: {
            double delay = 0;
            if (Draw(delay)) {
                m_deadline = Now() + delay;
                m_phase = Phase::Delay;
                return false;
            }
            return StartPointerStep(step);
        }
        case K::Back:
            if (!m_driver) { Fail("no key input in this run"); return false; }
            m_driver->BackKey();
            return true;
        case K::Focus:
            Events::Emit(step.focus ? "focus gained" : "focus lost");
            // An installed focus handler replaces the broadcast to the scenes; it does not run in
            // addition to it.
            if (m_focus) m_focus(step.focus);
            else Runtime::Current().scenes.BroadcastFocus(step.focus);
            return true;
        case K::Screenshot: {
            std::string error = "screenshots need the renderer, which this run does not have";
            if (!m_screenshot || !m_screenshot(step.file, &error)) { Fail(error); return false; }
            Events::Emit("screenshot ", step.file);
            return true;
        }
        case K::Expect:
            if (step.words[0] == "quit") {
                // Success arrives through GameEnded; the Quit phase itself can only time out.
                m_deadline = Now() + step.seconds;
                m_phase = Phase::Quit;
                return false;
            }
            return CheckExpect(step);
        case K::Stage:
            m_phase = Phase::StageTop;
            // A stage step has 20 seconds in all, counted from here.
            m_deadline = Now() + 20;
            return ContinueStage(step);
    }
    return true;
}

bool ScriptRunner::StartPointerStep(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    Finger& finger = m_fingers[size_t(step.finger)];
    const std::string name = step.finger ? "finger " + std::to_string(step.finger) : std::string("the pointer");
    // Set again because the step may have been delayed. Otherwise a 1 s move held back by 0.1 s
    // would begin a tenth of the way along.
    m_phaseStart = Now();
    switch (step.kind) {
        case K::Tap:
        case K::Press: {
            if (finger.down) { Fail(name + " is already pressed (release it first)"); return false; }
            Vec2 at;
            if (!Locate(step.from, false, at)) return false;
            finger.at = JitterDown(at);
            m_driver->Down(step.finger, finger.at);
            // The finger goes up on the next frame, so the game sees it down for one. finger.down
            // stays false because a tap leaves nothing held for a later step to release.
            if (step.kind == K::Tap) {
                m_phase = Phase::TapUp;
                return false;
            }
            finger.down = true;
            finger.onSlot = step.from.kind == ScriptWhere::Kind::Slot;
            return true;
        }
        case K::Move:
            if (!finger.down) { Fail("move needs a pressed " + (step.finger ? name : std::string("pointer")) + " (press first)"); return false; }
            m_moveFrom = finger.at;
            m_endChosen = false;
            m_liftFrames = 0;
            // Lifting is needed only when the finger still rests on a slot, heads for a target and
            // nothing is carried yet. Otherwise the move starts in this same frame.
            m_phase = finger.onSlot && step.from.kind != ScriptWhere::Kind::Point && !DropOffset() ? Phase::Lifting : Phase::Moving;
            return ContinueStep(step);
        case K::Release:
            if (!finger.down) { Fail(name + " is not pressed"); return false; }
            m_driver->Up(step.finger, finger.at);
            finger.down = finger.onSlot = false;
            return true;
        case K::Drag: {
            if (finger.down) { Fail(name + " is already pressed"); return false; }
            Vec2 at;
            if (!Locate(step.from, false, at)) return false;
            // Both are set: finger.at is where the finger is now, m_moveFrom the fixed start that
            // ContinueMove interpolates from.
            finger.at = m_moveFrom = JitterDown(at);
            finger.down = true;
            finger.onSlot = step.from.kind == ScriptWhere::Kind::Slot;
            m_driver->Down(step.finger, finger.at);
            m_endChosen = false;
            m_liftFrames = 0;
            m_phase = finger.onSlot && step.to.kind != ScriptWhere::Kind::Point ? Phase::Lifting : Phase::DragMoving;
            // The first move waits a frame, so the press reaches the game on its own.
            return false;
        }
        default: return true;
    }
}

bool ScriptRunner::ContinueStep(const ScriptStep& step) {
    const double now = Now();
    Finger& finger = m_fingers[size_t(step.finger)];
    switch (m_phase) {
        case Phase::Ready: return true;
        case Phase::Delay:
            // The small margin absorbs rounding in summed frame times, which could otherwise cost
            // one more frame.
            if (now + 1e-9 < m_deadline) return false;
            m_phase = Phase::Ready;
            return StartPointerStep(step);
        case Phase::Waiting: return now + 1e-9 >= m_deadline;
        case Phase::Until: {
            if (step.words[0] == "value") {
                std::string why = ValueMismatch(step.words[1], step.words[2], std::nullopt);
                if (why.empty()) return true;
                // Tested after the value, so a value that comes right on the very frame of the
                // deadline still passes.
                if (now > m_deadline + 1e-9) Fail("not so within " + Log::Join(step.seconds) + " s: " + why);
                return false;
            }
            // The search starts after the last match, so one event cannot satisfy two steps. With
            // events a, b, a, waiting for b and then for a finds the last a; the first was passed
            // over. An event that came before this step began still counts if the cursor has not
            // passed it.
            for (size_t i = m_eventCursor; i < m_events.size(); ++i) {
                if (StartsWithWords(m_events[i], step.words)) {
                    m_eventCursor = i + 1;
                    return true;
                }
            }
            if (now > m_deadline + 1e-9) {
                std::string recent;
                size_t from = m_events.size() > 5 ? m_events.size() - 5 : 0;
                for (size_t i = from; i < m_events.size(); ++i) recent += "\n    " + Excerpt(m_events[i], 160);
                Fail("not seen within " + Log::Join(step.seconds) + " s; last events:" + (recent.empty() ? " none" : recent));
            }
            return false;
        }
        case Phase::TapUp:
            m_driver->Up(step.finger, finger.at);
            return true;
        case Phase::Lifting: {
            // Off a slot toward a target, the finger first lifts the item past the drag
            // threshold, so the box carries it from the move's first frame and the whole move
            // aims the drop point. A move to a point goes where the finger is told.
            if (m_liftFrames++ == 0) {
                // The extra 2 puts the finger clearly past the threshold instead of exactly on it.
                finger.at.y += PointerRouter::DragThreshold() + 2;
                m_driver->Move(step.finger, finger.at);
                return false;
            }
            // Goes on as soon as an offset shows that the item is carried. If none appears, the
            // second and third calls wait and the fourth starts the move anyway, so a slot that
            // gives no item cannot hang the script.
            if (!DropOffset() && m_liftFrames <= kLiftFrames) return false;
            finger.onSlot = false;
            m_moveFrom = finger.at;
            // The clock and the start point are reset, so the frames spent lifting do not shorten
            // the move.
            m_phaseStart = now;
            m_phase = step.kind == ScriptStep::Kind::Drag ? Phase::DragMoving : Phase::Moving;
            return ContinueMove(step);
        }
        case Phase::Moving:
        case Phase::DragMoving: return ContinueMove(step);
        case Phase::DragRelease:
            m_driver->Up(step.finger, finger.at);
            finger.down = finger.onSlot = false;
            return true;
        case Phase::Quit:
            // The step never completes from here; it stays until the game ends or the time runs
            // out.
            if (now > m_deadline + 1e-9) Fail("the game did not quit within " + Log::Join(step.seconds) + " s");
            return false;
        case Phase::StageTop:
        case Phase::StageScroll:
        case Phase::StageSettle:
        case Phase::StageTapUp:
        case Phase::StageLoad: return ContinueStage(step);
    }
    return true;
}

// Advances a move or a drag by one frame. The target is located again each time, so the finger
// follows one that moves, and the step fails if it becomes inactive on the way.
bool ScriptRunner::ContinueMove(const ScriptStep& step) {
    Finger& finger = m_fingers[size_t(step.finger)];
    const ScriptWhere& where = step.kind == ScriptStep::Kind::Drag ? step.to : step.from;
    Vec2 target;
    if (!Locate(where, true, target)) return false;
    // Chosen once the carry is known, so a jittered end stays on the target either way.
    if (!m_endChosen || m_endCarried != DropOffset().has_value()) ChooseMoveEnd(where);
    // ChooseMoveEnd returns nothing, so its failure shows only in m_finished.
    if (m_finished) return false;
    target = target + m_endOffset;
    // A quarter of the way in time is a quarter in distance: 0.5 s into a 2 s move from x 100 to
    // 300 gives t = 0.25 and x = 150. A length of zero jumps straight to the end and avoids the
    // division.
    double t = step.seconds <= 0 ? 1.0 : std::min(1.0, (Now() - m_phaseStart) / step.seconds);
    finger.at = Vec2::Lerp(m_moveFrom, target, float(t));
    m_driver->Move(step.finger, finger.at);
    if (t < 1.0) return false;
    // A plain move leaves the finger pressed for the steps that follow. Clearing onSlot keeps a
    // second move from lifting again.
    if (m_phase == Phase::Moving) {
        finger.onSlot = false;
        return true;
    }
    m_phase = Phase::DragRelease;  // let the last move land before the finger lifts
    return false;
}

}  // namespace eng
