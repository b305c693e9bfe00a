/*
 * Turns script text into a list of typed steps, or into one error message. ParseScript goes
 * through the text line by line, SplitWords cuts each line into words, and ParseLine picks the
 * step kind from the first word and fills the fields that kind uses. The helpers report bad input
 * by throwing ParseError, which ParseScript catches and prefixes with file and line. The first bad
 * line ends the parse, so the caller gets either the full script or none.
 */
#include "script.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace eng {

namespace {

// Carries the reason alone; the helpers that throw it do not know the line number, and ParseScript
// adds it.
struct ParseError {
    std::string message;
};

// True only when the whole word is a number: from_chars stops at the first character it cannot
// use, so `1.5s` leaves ptr short of end and fails. On false, out may already hold the part that
// was read, so use it only after true.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// Same whole-word rule for integers: `2.5` stops at the dot and is refused, and a value beyond int
// sets ec.
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && ptr == end;
}

// Six hex digits, without '#': a '#' starts a comment in a script.
bool ParseHexColor(const std::string& s) {
    if (s.size() != 6) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

double NeedSeconds(const std::string& word, const char* what) {
    double v = 0;
    if (!ParseNumber(word, v) || v < 0) throw ParseError{std::string(what) + " must be a number of seconds, got \"" + word + "\""};
    return v;
}

/// Reads one WHERE at words[i], advancing i.
ScriptWhere ReadWhere(const std::vector<std::string>& w, size_t& i) {
    if (i >= w.size()) throw ParseError{"missing a target, `slot N` or `X Y`"};
    ScriptWhere where;
    double x = 0, y = 0;
    // The order of these tests decides the meaning: the word `slot` first, then anything that
    // reads as a number starts a point, and the rest is a target. An object named `7` therefore
    // cannot be reached by its bare name.
    if (w[i] == "slot") {
        if (i + 1 >= w.size() || !ParseInt(w[i + 1], where.slot) || where.slot < 0 || where.slot > 4)
            throw ParseError{"`slot` takes an item box slot number 0 to 4"};
        where.kind = ScriptWhere::Kind::Slot;
        i += 2;
    } else if (ParseNumber(w[i], x)) {
        if (i + 1 >= w.size() || !ParseNumber(w[i + 1], y)) throw ParseError{"a point is two numbers: X Y in canvas units"};
        where.kind = ScriptWhere::Kind::Point;
        where.point = {float(x), float(y)};
        i += 2;
    } else {
        where.kind = ScriptWhere::Kind::Target;
        where.target = w[i];
        i += 1;
    }
    return where;
}

// Called once a command has taken its words, so leftovers are an error: `tap A B` stops at B.
void NoMore(const std::vector<std::string>& w, size_t i) {
    if (i < w.size()) throw ParseError{"unexpected \"" + w[i] + "\""};
}

// Needs at least one word, since w[0] is read unchecked; ParseScript skips empty lines first.
ScriptStep ParseLine(const std::vector<std::string>& w) {
    ScriptStep step;
    const std::string& cmd = w[0];
    size_t i = 1;
    if (cmd == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        if (w.size() != 2) throw ParseError{"usage: wait SECONDS"};
        step.seconds = NeedSeconds(w[1], "wait");
    } else if (cmd == "until") {
        step.kind = ScriptStep::Kind::Until;
        if (w.size() < 3) throw ParseError{"usage: until EVENT WORDS... TIMEOUT"};
        // The last word is the time-out and the ones between are the event: `until page StageClear
        // 10` waits for page, StageClear with a limit of 10 seconds.
        step.seconds = NeedSeconds(w.back(), "the time-out of until");
        step.words.assign(w.begin() + 1, w.end() - 1);
    } else if (cmd == "tap" || cmd == "press") {
        step.kind = cmd == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::Press;
        step.from = ReadWhere(w, i);
        NoMore(w, i);
    } else if (cmd == "move") {
        step.kind = ScriptStep::Kind::Move;
        step.from = ReadWhere(w, i);
        step.seconds = 0.3;
        if (i < w.size()) step.seconds = NeedSeconds(w[i++], "move");
        NoMore(w, i);
    } else if (cmd == "release") {
        step.kind = ScriptStep::Kind::Release;
        NoMore(w, i);
    } else if (cmd == "drag") {
        step.kind = ScriptStep::Kind::Drag;
        // Both reads advance the same i, so their order matters. For `drag slot 2 540 960 0.5`, i
        // goes from 1 to 3 after the slot and to 5 after the point, and word 5 is the duration.
        step.from = ReadWhere(w, i);
        step.to = ReadWhere(w, i);
        step.seconds = 0.3;
        if (i < w.size()) step.seconds = NeedSeconds(w[i++], "drag");
        NoMore(w, i);
    } else if (cmd == "back") {
        step.kind = ScriptStep::Kind::Back;
        NoMore(w, i);
    } else if (cmd == "focus") {
        step.kind = ScriptStep::Kind::Focus;
        if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) throw ParseError{"usage: focus lost | focus gained"};
        step.focus = w[1] == "gained";
    } else if (cmd == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        // Five characters leave room for a name before the extension, and the size test also keeps
        // size() - 4 from wrapping on short words.
        if (w.size() != 2 || w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png")
            throw ParseError{"usage: screenshot FILE.png"};
        step.file = w[1];
    } else if (cmd == "expect") {
        step.kind = ScriptStep::Kind::Expect;
        if (w.size() < 3) throw ParseError{"usage: expect page NAME | pref KEY VALUE | active TARGET | inactive TARGET | seen WORDS... | pixel X Y rrggbb [TOLERANCE]"};
        step.words.assign(w.begin() + 1, w.end());
        const std::string& what = step.words[0];
        if (what == "pref" && step.words.size() != 3) throw ParseError{"usage: expect pref KEY VALUE"};
        if ((what == "active" || what == "inactive" || what == "page") && step.words.size() != 2)
            throw ParseError{"usage: expect " + what + " NAME"};
        // The numbers are only checked here; the step keeps them as text in words.
        if (what == "pixel") {
            // expect pixel X Y rrggbb [TOLERANCE]: a point of the last screenshot, canvas units.
            double x = 0, y = 0, tolerance = 0;
            if (step.words.size() < 4 || step.words.size() > 5 || !ParseNumber(step.words[1], x) ||
                !ParseNumber(step.words[2], y) || !ParseHexColor(step.words[3]) ||
                (step.words.size() == 5 && (!ParseNumber(step.words[4], tolerance) || tolerance < 0)))
                throw ParseError{"usage: expect pixel X Y rrggbb [TOLERANCE 0-255] (canvas units; the colour as six hex digits)"};
        }
    } else if (cmd == "pref") {
        step.kind = ScriptStep::Kind::Pref;
        if (w.size() != 3) throw ParseError{"usage: pref KEY VALUE"};
        step.key = w[1];
        step.value = w[2];
    } else {
        throw ParseError{"unknown command \"" + cmd + "\""};
    }
    return step;
}

}  // namespace

std::string ScriptWhere::ToString() const {
    std::ostringstream out;
    switch (kind) {
        case Kind::Target: out << target; break;
        case Kind::Slot: out << "slot " << slot; break;
        case Kind::Point: out << point.x << " " << point.y; break;
    }
    return out.str();
}

// Small state machine over the characters. Quotes only switch how characters are read and do not
// end a word, so `a"b c"d` is the single word `ab cd`. Words read so far are returned even when
// error is set.
std::vector<std::string> SplitWords(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    std::string current;
    bool inQuotes = false, any = false, escaped = false;
    for (char ch : line) {
        if (escaped) {
            // Inside quotes \" is a quote and \\ a backslash; any other pair stays as written,
            // so "\"a\nb\"" matches the event line of a shared text a, line break, b.
            if (ch != '"' && ch != '\\') current += '\\';
            current += ch;
            escaped = false;
        } else if (inQuotes) {
            if (ch == '\\') escaped = true;
            else if (ch == '"') inQuotes = false;
            else current += ch;
        } else if (ch == '"') {
            inQuotes = true;
            // Marks a word as begun even if nothing follows, so `""` yields an empty word; testing
            // current.empty() instead would lose it.
            any = true;
        } else if (ch == '#') {
            break;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (any) words.push_back(current);
            current.clear();
            any = false;
        } else {
            current += ch;
            any = true;
        }
    }
    if (inQuotes && error) *error = "a quote is not closed";
    if (any) words.push_back(current);
    return words;
}

std::optional<Script> ParseScript(const std::string& text, const std::string& file, std::string* error) {
    Script script;
    script.file = file;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool timeStarted = false;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number matches what an editor shows.
        ++number;
        std::string splitError;
        std::vector<std::string> words = SplitWords(line, &splitError);
        auto fail = [&](const std::string& message) {
            if (error) *error = file + ":" + std::to_string(number) + ": " + message;
            return std::nullopt;
        };
        if (!splitError.empty()) return fail(splitError);
        if (words.empty()) continue;
        try {
            ScriptStep step = ParseLine(words);
            step.line = number;
            // Finds something every time: words is not empty here, so the line holds a character
            // other than a blank.
            size_t start = line.find_first_not_of(" \t");
            step.text = line.substr(start);
            if (size_t hash = step.text.find(" #"); hash != std::string::npos) step.text.resize(hash);
            while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r')) step.text.pop_back();
            // Only wait and until set timeStarted, so a pref after either one is refused while
            // several in a row at the top pass.
            if (step.kind == ScriptStep::Kind::Pref && timeStarted)
                return fail("pref lines seed the store before the game starts: put them before the first wait or until");
            if (step.kind == ScriptStep::Kind::Wait || step.kind == ScriptStep::Kind::Until) timeStarted = true;
            script.steps.push_back(std::move(step));
        } catch (const ParseError& e) {
            return fail(e.message);
        }
    }
    return script;
}

}  // namespace eng
