/*
 * Carries out `stage ID` in two parts. Before the game starts, PrefSeeds gathers the stored values
 * the script needs; during play, ContinueStage advances the step frame by frame. It waits for the
 * top page, lets the ball come to rest, then either taps it or drags the row and waits for rest
 * again, and after the tap waits until the stage is ready. The phase, the deadline and the ball's
 * last position live in the runner's members between frames.
 */
#include <algorithm>
#include <charconv>

#include "../core/log.h"
#include "../core/object.h"
#include "excerpt.h"
#include "runner.h"
#include "targets.h"

namespace eng {

namespace {

// The stage select scrolls by drags of this part of the screen's width, at most this often,
// before a ball out of reach fails the step.
constexpr float kScrollSpan = 0.4f;
// Seconds one drag takes from press to release.
constexpr double kScrollSeconds = 0.35;
constexpr int kMaxScrolls = 12;
// Frames the ball must stand still (pixels it may still drift) before the finger goes down.
constexpr int kStillFrames = 3;
constexpr float kStillPixels = 0.5f;
// Time limits in seconds. The deadline for the top page must be set before StageTop is entered, as
// that phase only reads it; the other two are started below.
constexpr double kTopSeconds = 20;
constexpr double kSettleSeconds = 10;
constexpr double kLoadSeconds = 30;

// The entire string must be a number that fits an int: "12" and "-3" pass, while "", "1.5", "12 "
// and an overflowing value give nullopt.
std::optional<int> WholeNumber(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// A later value for a key replaces the earlier one, except that progress only grows: of two
// numbers from `stage` lines the higher one stays.
void Put(StageOpener::Prefs& prefs, const std::string& key, const std::string& value, bool keepHigher) {
    for (auto& [k, v] : prefs) {
        if (k != key) continue;
        std::optional<int> old = WholeNumber(v), now = WholeNumber(value);
        // With keepHigher, 10 stays when 9 arrives, because they compare as numbers and not as
        // text. If either side is not a whole number, the later value wins.
        if (!keepHigher || !old || !now || *now > *old) v = value;
        return;
    }
    prefs.emplace_back(key, value);
}

}  // namespace

// An unknown stage discards everything gathered so far, so the caller gets either the full set or
// none.
std::optional<StageOpener::Prefs> ScriptRunner::PrefSeeds(std::string* error) const {
    StageOpener::Prefs prefs;
    const StageOpener& opener = stageOpener();
    for (const ScriptStep& s : m_script.steps) {
        if (s.kind != ScriptStep::Kind::Stage) continue;
        std::string why = "this game has no stages to open";
        StageOpener::Prefs needed;
        if (!opener.progress || !opener.progress(s.key, needed, &why)) {
            if (error) *error = m_script.file + ":" + std::to_string(s.line) + ": " + Excerpt(s.text) + ": " + why;
            return std::nullopt;
        }
        for (auto& [key, value] : needed) Put(prefs, key, value, true);
    }
    // A second pass, so `pref` lines win wherever they stand in the script, even with a lower
    // number: a stage that needs 7 and a `pref` of 2 store 2.
    for (const ScriptStep& s : m_script.steps)
        if (s.kind == ScriptStep::Kind::Pref) Put(prefs, s.key, s.value, false);
    return prefs;
}

// Returns true once the stage waits for the player. False means either still running or failed,
// and Fail tells the two apart.
bool ScriptRunner::ContinueStage(const ScriptStep& step) {
    const StageOpener& opener = stageOpener();
    if (!opener.topReady || !opener.ball || !opener.stageReady) {
        Fail("this run has no stage opener: the game installs it");
        return false;
    }
    if (!m_driver) {
        Fail("no pointer input in this run");
        return false;
    }
    const double now = Now();
    const std::string& id = step.key;
    Finger& finger = m_fingers[0];
    // The canvas corners in screen pixels; the margins and drag lengths below are fractions of
    // this area.
    const Vec2 low = m_driver->CanvasToScreen({0, 0});
    const Vec2 high = m_driver->CanvasToScreen({1080, 1920});
    const float width = high.x - low.x;
    const float height = high.y - low.y;
    switch (m_phase) {
        case Phase::StageTop: {
            if (!opener.topReady()) {
                if (now > m_deadline) Fail("the top page did not show within " + Log::Join(kTopSeconds) + " s");
                return false;
            }
            std::string why;
            m_ball = opener.ball(id, &why);
            if (!m_ball) {
                Fail(why);
                return false;
            }
            // The step uses finger 0 itself, so an earlier step must not have left it pressed.
            if (finger.down) {
                Fail("the pointer is pressed: release it before opening a stage");
                return false;
            }
            m_ballStill = 0;
            m_scrolls = 0;
            m_deadline = now + kSettleSeconds;
            m_phase = Phase::StageSettle;
            return false;
        }
        case Phase::StageSettle: {
            Vec2 at;
            const bool placed = m_ball->activeInHierarchy() && m_driver->ScreenPointOf(*m_ball, at);
            // The order matters: the still count rises only when the ball is placed, the page is
            // ready and the ball has hardly moved, and the third such frame goes on. Drift is
            // measured from the previous frame, not from where the ball first stopped.
            if (!placed || !opener.topReady() || (at - m_ballAt).Length() > kStillPixels || ++m_ballStill < kStillFrames) {
                if (!placed || (at - m_ballAt).Length() > kStillPixels) m_ballStill = 0;
                m_ballAt = at;
                if (now > m_deadline) Fail("the ball of stage " + Excerpt(id) + " did not come to rest on the top page");
                return false;
            }
            // The ball's centre must keep 6% of the width from either side: with a width of 1000
            // from 0, x has to lie between 60 and 940.
            const bool onScreen = at.x >= low.x + 0.06f * width && at.x <= high.x - 0.06f * width && at.y >= low.y && at.y <= high.y;
            GameObject* hit = m_driver->ObjectAt(at, false);
            // The tap may land on a child of the ball. If something else is hit there, the row is
            // dragged instead.
            const bool reaches = hit && (hit == m_ball || hit->transform().IsChildOf(&m_ball->transform()));
            if (onScreen && reaches && TargetResolver::IsVisible(*m_ball)) {
                // Kept in the finger so that the release in StageTapUp happens at the very point
                // of the press.
                finger.at = JitterDown(at);
                m_driver->Down(0, finger.at);
                m_phase = Phase::StageTapUp;
                return false;
            }
            if (++m_scrolls > kMaxScrolls) {
                Fail("the ball of stage " + Excerpt(id) + " stays out of reach after " + std::to_string(kMaxScrolls) +
                     " drags of the stage select");
                return false;
            }
            // Drag the row toward the ball: a ball to the right comes in with a drag to the left.
            const float direction = at.x > low.x + width / 2 ? -1.0f : 1.0f;
            // Drags at the ball's height, but keeps 15% of the height away from the top and
            // bottom.
            const float y = std::clamp(at.y, low.y + 0.15f * height, high.y - 0.15f * height);
            // The drag is centred on the screen: with a width of 1000 and a ball on the right, it
            // starts at x 700 and ends at 300.
            m_moveFrom = {low.x + width / 2 - direction * kScrollSpan / 2 * width, y};
            // Borrowed from the move steps to hold the drag's full length; it is cleared after the
            // release so a later move does not inherit it.
            m_endOffset = {direction * kScrollSpan * width, 0};
            finger.at = m_moveFrom;
            m_driver->Down(0, finger.at);
            m_phaseStart = now;
            m_phase = Phase::StageScroll;
            return false;
        }
        case Phase::StageScroll: {
            // Progress follows elapsed time and is capped at 1, so the drag ends at the same point
            // whatever the frame rate.
            const double t = std::min(1.0, (now - m_phaseStart) / kScrollSeconds);
            finger.at = Vec2::Lerp(m_moveFrom, m_moveFrom + m_endOffset, float(t));
            m_driver->Move(0, finger.at);
            if (t < 1.0) return false;
            m_driver->Up(0, finger.at);
            m_endOffset = {};
            // The ball has to prove itself still again after each drag, with a fresh time limit,
            // because its position has changed.
            m_ballStill = 0;
            m_deadline = now + kSettleSeconds;
            m_phase = Phase::StageSettle;
            return false;
        }
        // The release comes in a later call than the press, so the game gets to see the finger
        // down.
        case Phase::StageTapUp:
            m_driver->Up(0, finger.at);
            m_deadline = now + kLoadSeconds;
            m_phase = Phase::StageLoad;
            return false;
        case Phase::StageLoad:
            if (opener.stageReady(id)) {
                // The opening's events are behind the player now: an `until` waits for new ones.
                m_eventCursor = m_events.size();
                return true;
            }
            if (now > m_deadline) Fail("stage " + Excerpt(id) + " did not wait for the player within " + Log::Join(kLoadSeconds) + " s");
            return false;
        default: return true;
    }
}

}  // namespace eng
