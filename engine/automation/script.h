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
    enum class Kind { Pref, Wait, Until, Tap, Press, Move, Release, Drag, Back, Focus, Screenshot, Expect };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;               // the line as written, for messages
    double seconds = 0;             // wait, until (time-out), move and drag (duration)
    std::vector<std::string> words; // until: the event's first words; expect: what to check
    ScriptWhere from, to;           // tap/press/move: from; drag: from and to
    std::string key, value;         // pref
    bool focus = false;             // focus gained
    std::string file;               // screenshot
};

struct Script {
    std::string file;
    std::vector<ScriptStep> steps;
};

/// Parses a whole script before anything runs. On a malformed line, returns nullopt and
/// sets error to "FILE:LINE: message".
std::optional<Script> ParseScript(const std::string& text, const std::string& file, std::string* error);

/// Splits a line into words; "double quotes" keep spaces together.
std::vector<std::string> SplitWords(const std::string& line, std::string* error);

}  // namespace eng
