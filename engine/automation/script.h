#pragma once
#include <optional>
#include <string>
#include <vector>

#include "../core/math.h"

namespace eng {

/// Where a pointer goes: a target (object path, name, Type.field[i].sub, item:TYPE), an item
/// box slot, or a point in canvas units (1080 x 1920, origin bottom-left, y up).
struct ScriptWhere {
    enum class Kind { Target, Slot, Point };
    Kind kind = Kind::Target;
    std::string target;
    int slot = 0;
    Vec2 point;
    std::string ToString() const;
};

struct ScriptStep {
    enum class Kind { Pref, Wait, Until, Tap, Press, Move, Release, Drag, Back, Focus, Screenshot, Expect, Stage };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;               // the line as written (loop variables filled in), for messages
    double seconds = 0;             // wait, until (time-out), move and drag (duration), expect quit
    std::vector<std::string> words; // until: the event's first words; expect: what to check
    ScriptWhere from, to;           // tap/press/move: from; drag: from and to
    int finger = 0;                 // pointer steps: `finger K`, 0 to 4
    std::string key, value;         // pref; stage: the id in key
    bool focus = false;             // focus gained
    std::string file;               // screenshot
    // expect pixel X Y rrggbb [TOLERANCE]
    Vec2 pixel;
    int rgb = 0;
    int pixelTolerance = 8;
    // expect value TARGET VALUE [TOLERANCE]
    std::optional<double> tolerance;

    bool IsPointer() const {
        return kind == Kind::Tap || kind == Kind::Press || kind == Kind::Move || kind == Kind::Release || kind == Kind::Drag;
    }
};

struct Script {
    std::string file;
    std::vector<ScriptStep> steps;
    /// `# jitter: PIXELS SECONDS`: how far a seeded run may move each pointer point (canvas
    /// units, within its target) and start each pointer step early or late.
    bool hasJitter = false;
    double jitterPixels = 0;
    double jitterSeconds = 0;
};

/// The largest numbers a script may give: a wait of a day, a gesture of ten minutes.
inline constexpr double kMaxScriptSeconds = 24 * 3600;
inline constexpr double kMaxGestureSeconds = 600;
inline constexpr int kMaxFingers = 5;

/// Parses a whole script before anything runs, loops unrolled. On a malformed line, returns
/// nullopt and sets error to "FILE:LINE: message".
std::optional<Script> ParseScript(const std::string& text, const std::string& file, std::string* error);

/// Splits a line into words; "double quotes" keep spaces together.
std::vector<std::string> SplitWords(const std::string& line, std::string* error);

/// A number as scripts write it: finite, all of the word; nullopt otherwise.
std::optional<double> ParseScriptNumber(const std::string& word);

}  // namespace eng
