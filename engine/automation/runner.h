#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../core/runtime.h"
#include "../input/pointer.h"
#include "jitter.h"
#include "script.h"

namespace eng {

struct FieldView;

/// What `stage ID` asks of the game. The game installs it once, from a static initialiser,
/// so it is there before the store is seeded.
struct StageOpener {
    using Prefs = std::vector<std::pair<std::string, std::string>>;
    /// The stored progress that opens stage id on the top page; false with a message for an
    /// id the game does not have.
    std::function<bool(const std::string& id, Prefs& prefs, std::string* error)> progress;
    /// The top page is shown and takes taps.
    std::function<bool()> topReady;
    /// The top page's ball that opens stage id; null with a message when there is none.
    std::function<GameObject*(const std::string& id, std::string* error)> ball;
    /// Stage id is on screen and waits for the player: its input is on, or a tutorial note
    /// waits for its OK.
    std::function<bool(const std::string& id)> stageReady;
};

/// Plays a script like a player: at the start of each frame it performs the next steps
/// until one has to wait for game time, an event line, or a pointer to arrive.
class ScriptRunner : public Subsystem {
public:
    explicit ScriptRunner(Script script);
    ~ScriptRunner() override;

    static void SetStageOpener(StageOpener opener);
    static const StageOpener& stageOpener();

    void SetPointerDriver(PointerDriver* driver) { m_driver = driver; }
    /// The game's item box: the object of slot n.
    void SetSlotResolver(std::function<GameObject*(int)> fn) { m_slotResolver = std::move(fn); }
    /// While the pointer carries an item, the screen offset from the finger to the drop point.
    void SetDropOffset(std::function<std::optional<Vec2>()> fn) { m_dropOffset = std::move(fn); }
    /// Saves a frame; returns false with a message when it cannot.
    void SetScreenshot(std::function<bool(const std::string& file, std::string* error)> fn) { m_screenshot = std::move(fn); }
    /// Reads a pixel of the last screenshot at a point in canvas units (1080 x 1920, origin
    /// bottom-left), for `expect pixel`; false with a message when it cannot.
    void SetPixelReader(std::function<bool(Vec2 design, Color& out, std::string* error)> fn) { m_pixelReader = std::move(fn); }
    /// Reads a stored preference as text; nullopt when absent.
    void SetPrefReader(std::function<std::optional<std::string>(const std::string&)> fn) { m_prefReader = std::move(fn); }
    void SetFocusHandler(std::function<void(bool)> fn) { m_focus = std::move(fn); }
    /// A seeded run plays the script's `# jitter:` player; without a seed nothing moves.
    void SetSeed(std::uint64_t seed);

    /// What to store before the game starts: the progress each `stage` line needs, then the
    /// `pref KEY VALUE` lines, which win. Nullopt with "FILE:LINE: ..." for an unknown stage.
    std::optional<StageOpener::Prefs> PrefSeeds(std::string* error) const;

    void BeginFrame(double dt) override;
    /// The game has ended (it quit, or its loop stopped): a pass only at `expect quit`.
    void GameEnded();

    bool finished() const { return m_finished; }
    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }

private:
    enum class Phase {
        Ready, Delay, Waiting, Until, TapUp, Lifting, Moving, DragMoving, DragRelease, Quit,
        StageTop, StageScroll, StageSettle, StageTapUp, StageLoad
    };
    struct Finger {
        bool down = false;
        Vec2 at;
        bool onSlot = false;  // pressed on an item box slot and not moved yet
    };

    bool StartStep(const ScriptStep& step);   // false: the step keeps running over frames
    bool StartPointerStep(const ScriptStep& step);
    bool ContinueStep(const ScriptStep& step);
    bool ContinueMove(const ScriptStep& step);
    bool ContinueStage(const ScriptStep& step);
    bool Locate(const ScriptWhere& where, bool moveEnd, Vec2& screen);
    // A jittered point for a pointer going down: one that reaches what the aim reaches.
    Vec2 JitterDown(Vec2 aim);
    void ChooseMoveEnd(const ScriptWhere& where);
    bool CheckExpect(const ScriptStep& step);
    bool CheckPixel(const ScriptStep& step);
    bool CheckValue(const ScriptStep& step);
    // Empty when the target reads as expected, else why not.
    std::string ValueMismatch(const std::string& target, const std::string& expected, std::optional<double> tolerance);
    bool CheckText(const ScriptStep& step);
    void Fail(const std::string& message);
    double Now() const;
    std::optional<Vec2> DropOffset() const;
    bool Draw(double& delay);

    Script m_script;
    size_t m_next = 0;
    Phase m_phase = Phase::Ready;
    double m_phaseStart = 0;
    double m_deadline = 0;
    std::array<Finger, kMaxFingers> m_fingers;
    Vec2 m_moveFrom;
    // Where the current move ends, off the target's centre by the jitter (screen pixels), and
    // whether that was chosen for a carried item.
    Vec2 m_endOffset;
    bool m_endChosen = false;
    bool m_endCarried = false;
    int m_liftFrames = 0;
    // The start of the next pointer step was already moved by the wait before it.
    bool m_delayTaken = false;
    bool m_delayDone = false;
    size_t m_eventCursor = 0;
    std::vector<std::string> m_events;
    int m_listener = 0;
    bool m_finished = false;
    std::string m_failure;
    std::string m_pendingError;
    Jitter m_jitter;
    // `stage ID`: the ball, where it was last frame, how long it has stood still, the drags so far.
    GameObject* m_ball = nullptr;
    Vec2 m_ballAt;
    int m_ballStill = 0;
    int m_scrolls = 0;

    PointerDriver* m_driver = nullptr;
    std::function<GameObject*(int)> m_slotResolver;
    std::function<std::optional<Vec2>()> m_dropOffset;
    std::function<bool(const std::string&, std::string*)> m_screenshot;
    std::function<bool(Vec2, Color&, std::string*)> m_pixelReader;
    std::function<std::optional<std::string>(const std::string&)> m_prefReader;
    std::function<void(bool)> m_focus;
};

}  // namespace eng
