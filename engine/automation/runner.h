#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../core/runtime.h"
#include "../input/pointer.h"
#include "script.h"

namespace eng {

/// Plays a script like a player: at the start of each frame it performs the next steps
/// until one has to wait for game time, an event line, or the pointer to arrive.
class ScriptRunner : public Subsystem {
public:
    explicit ScriptRunner(Script script);
    ~ScriptRunner() override;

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

    /// The `pref KEY VALUE` lines at the top, to seed the store before the game starts.
    std::vector<std::pair<std::string, std::string>> PrefSeeds() const;

    void BeginFrame(double dt) override;

    bool finished() const { return m_finished; }
    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }

private:
    enum class Phase { Ready, Waiting, Until, TapUp, Moving, DragMoving, DragRelease };
    bool StartStep(const ScriptStep& step);   // false: the step keeps running over frames
    bool ContinueStep(const ScriptStep& step);
    bool Locate(const ScriptWhere& where, bool aimDrop, Vec2& screen);
    bool CheckExpect(const ScriptStep& step);
    bool CheckPixel(const ScriptStep& step);
    void Fail(const std::string& message);
    double Now() const;

    Script m_script;
    size_t m_next = 0;
    Phase m_phase = Phase::Ready;
    double m_phaseStart = 0;
    double m_deadline = 0;
    Vec2 m_pointer;
    Vec2 m_moveFrom;
    bool m_pointerDown = false;
    size_t m_eventCursor = 0;
    std::vector<std::string> m_events;
    int m_listener = 0;
    bool m_finished = false;
    std::string m_failure;
    std::string m_pendingError;

    PointerDriver* m_driver = nullptr;
    std::function<GameObject*(int)> m_slotResolver;
    std::function<std::optional<Vec2>()> m_dropOffset;
    std::function<bool(const std::string&, std::string*)> m_screenshot;
    std::function<bool(Vec2, Color&, std::string*)> m_pixelReader;
    std::function<std::optional<std::string>(const std::string&)> m_prefReader;
    std::function<void(bool)> m_focus;
};

}  // namespace eng
