/*
 * Turns the text of an automation script into a list of typed steps, or into a single error that
 * names the file and line. ParseScript goes over the source three times: for the jitter header, to
 * unroll the loops into plain lines, and to parse each of those lines into a step. The loop stage
 * works on text, so a line is split into words again once its variables are filled in. The helpers
 * throw ParseError with a bare message, and ParseScript catches it and adds the position, which it
 * must have noted before the call. Checks that depend on the order of steps are made on the
 * unrolled script.
 */
#include "script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "excerpt.h"

namespace eng {

namespace {

// Carries no position, because the code that throws it sees only words. It must not leave
// ParseScript, whose callers expect nullopt and an error string.
struct ParseError {
    std::string message;
};

// Points beyond the canvas are fine (a wide window's margins); past this they are a typo.
constexpr double kMaxCanvasCoordinate = 10000;
constexpr double kMaxJitterPixels = 100;
constexpr double kMaxJitterSeconds = 5;

std::string Quote(const std::string& word) { return "\"" + Excerpt(word) + "\""; }

// The whole word must be read: "3x" stops short of the end and is refused, as are "+3" and an
// empty word. out may already hold a value when this returns false ("3x" stores 3), so test the
// result first.
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && ptr == end;
}

// Six hex digits, without '#': a '#' starts a comment in a script.
bool ParseHexColor(const std::string& s) {
    if (s.size() != 6) return false;
    // The cast matters for bytes above 127: where char is signed they are negative, and isxdigit
    // is undefined for negative values other than EOF.
    for (size_t i = 0; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// A number that must lie in [low, high]; what names it in the message ("wait", "the tolerance").
double NeedNumber(const std::string& word, const std::string& what, double low, double high, const char* unit) {
    std::optional<double> v = ParseScriptNumber(word);
    if (!v) throw ParseError{what + " must be " + unit + ", got " + Quote(word)};
    // Both limits are themselves allowed. A nan would pass both comparisons, but ParseScriptNumber
    // has already refused it.
    if (*v < low || *v > high) {
        std::ostringstream range;
        range << what << " must be " << unit << " from " << low << " to " << high << ", got " << Quote(word);
        throw ParseError{range.str()};
    }
    return *v;
}

// Zero is allowed, a negative time is not. Gestures pass the shorter kMaxGestureSeconds as max;
// waits and time-outs keep the default.
double NeedSeconds(const std::string& word, const std::string& what, double max = kMaxScriptSeconds) {
    return NeedNumber(word, what, 0, max, "a number of seconds");
}

// Any number from_chars reads, nan and inf included: those are refused as numbers later,
// with a message that says so, instead of being taken for an object's name.
bool LooksLikeNumber(const std::string& word) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // 1e999 is out of range for a double but still counts here, so that NeedNumber can refuse it
    // as a number. "3x" stops short of the end, so it is taken for a target's name.
    return !word.empty() && ptr == word.data() + word.size() && (ec == std::errc() || ec == std::errc::result_out_of_range);
}

/// Reads one WHERE at words[i], advancing i.
ScriptWhere ReadWhere(const std::vector<std::string>& w, size_t& i) {
    // On return i stands just past what was read: two words for a slot or a point, one for a
    // target. That lets drag call this twice and then look for a duration at i.
    if (i >= w.size()) throw ParseError{"missing a target, `slot N` or `X Y`"};
    ScriptWhere where;
    if (w[i] == "slot") {
        // The length test must come first, since it guards w[i + 1]. ParseInt writes straight into
        // where.slot, which does no harm on failure because the throw discards where.
        if (i + 1 >= w.size() || !ParseInt(w[i + 1], where.slot) || where.slot < 0 || where.slot > 4)
            throw ParseError{"`slot` takes an item box slot number 0 to 4"};
        where.kind = ScriptWhere::Kind::Slot;
        i += 2;
    } else if (LooksLikeNumber(w[i])) {
        // A leading number settles that this is a point, so `tap 540` is an error and not a search
        // for an object named 540.
        if (i + 1 >= w.size() || !LooksLikeNumber(w[i + 1])) throw ParseError{"a point is two numbers: X Y in canvas units"};
        double x = NeedNumber(w[i], "X", -kMaxCanvasCoordinate, kMaxCanvasCoordinate, "canvas units");
        double y = NeedNumber(w[i + 1], "Y", -kMaxCanvasCoordinate, kMaxCanvasCoordinate, "canvas units");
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

// Call it after the optional words have been read, with i at the first unread one. For commands
// without arguments i is still 1, just past the command itself.
void NoMore(const std::vector<std::string>& w, size_t i) {
    if (i < w.size()) throw ParseError{"unexpected " + Quote(w[i])};
}

// Pointer steps end in an optional `finger K`; takes it off the words.
int TakeFinger(std::vector<std::string>& w) {
    // Finger 0 is the default. The size test keeps w.size() - 2 from wrapping below zero. `tap
    // Ball finger 2` is cut to `tap Ball` and gives 2, while in `tap finger` the word is not
    // second to last and stays as the target.
    if (w.size() < 2 || w[w.size() - 2] != "finger") return 0;
    int finger = 0;
    if (!ParseInt(w.back(), finger) || finger < 0 || finger >= kMaxFingers)
        throw ParseError{"`finger` takes a finger number 0 to " + std::to_string(kMaxFingers - 1)};
    w.resize(w.size() - 2);
    return finger;
}

// step.words must hold at least one word and no longer starts with `expect`; ParseLine sees to
// both. The words stay in the step, and only time-outs, tolerances and the pixel's values are also
// stored as numbers.
void ParseExpect(ScriptStep& step) {
    const std::vector<std::string>& w = step.words;
    const std::string& what = w[0];
    if (what == "quit") {
        // expect quit [SECONDS]: the game ends by itself, at once or within the time given.
        if (w.size() > 2) throw ParseError{"usage: expect quit [SECONDS]"};
        // Without a number the game gets 1 second to end.
        step.seconds = w.size() == 2 ? NeedSeconds(w[1], "the time-out of expect quit") : 1;
        return;
    }
    if (w.size() < 2)
        throw ParseError{"usage: expect page NAME | pref KEY VALUE | active T | inactive T | value T VALUE [TOLERANCE] | "
                         "text T \"TEXT\" | seen WORDS... | unseen WORDS... | pixel X Y rrggbb [TOLERANCE] | quit"};
    if (what == "pref" && w.size() != 3) throw ParseError{"usage: expect pref KEY VALUE"};
    if ((what == "active" || what == "inactive" || what == "page") && w.size() != 2) throw ParseError{"usage: expect " + what + " NAME"};
    if (what == "text" && w.size() != 3) throw ParseError{"usage: expect text TARGET \"TEXT\""};
    if (what == "value") {
        if (w.size() < 3 || w.size() > 4) throw ParseError{"usage: expect value TARGET VALUE [TOLERANCE]"};
        // Left empty when the script gives no tolerance, so whoever runs the step can tell that
        // from a tolerance of 0.
        if (w.size() == 4) step.tolerance = NeedNumber(w[3], "the tolerance", 0, 1e9, "a number");
    }
    if (what == "pixel") {
        // expect pixel X Y rrggbb [TOLERANCE]: a point of the last screenshot, canvas units.
        const char* usage = "usage: expect pixel X Y rrggbb [TOLERANCE 0-255] (canvas units; the colour as six hex digits)";
        if (w.size() < 4 || w.size() > 5 || !ParseHexColor(w[3])) throw ParseError{usage};
        // Tighter than for pointer steps, which may go beyond the canvas: a pixel has to lie on
        // the 1080 x 1920 screenshot area, edges included.
        double x = NeedNumber(w[1], "the pixel's X", 0, 1080, "canvas units");
        double y = NeedNumber(w[2], "the pixel's Y", 0, 1920, "canvas units");
        step.pixel = {float(x), float(y)};
        // stoi cannot throw here, as ParseHexColor has checked for exactly six hex digits and the
        // largest, ffffff, is 16777215. Red ends up in the high byte: ff8000 becomes 16744448.
        step.rgb = std::stoi(w[3], nullptr, 16);
        // Rounded to the nearest whole number, so 7.6 becomes 8. With no fifth word the default
        // from ScriptStep stays.
        if (w.size() == 5) step.pixelTolerance = int(std::lround(NeedNumber(w[4], "the tolerance", 0, 255, "a number")));
    }
}

// Takes its own copy of the words because TakeFinger shortens it. There must be at least one word,
// which holds for the lines Expander puts out, since it drops blank and comment lines.
ScriptStep ParseLine(std::vector<std::string> w) {
    ScriptStep step;
    const std::string cmd = w[0];
    const bool pointer = cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release" || cmd == "drag";
    // Done before the branches so that they can read their words as if no finger had been given.
    // On any other command `finger` is left in place as an ordinary word.
    if (pointer) step.finger = TakeFinger(w);
    size_t i = 1;
    if (cmd == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        if (w.size() != 2) throw ParseError{"usage: wait SECONDS"};
        step.seconds = NeedSeconds(w[1], "wait");
    } else if (cmd == "until") {
        step.kind = ScriptStep::Kind::Until;
        if (w.size() < 3) throw ParseError{"usage: until EVENT WORDS... TIMEOUT"};
        step.seconds = NeedSeconds(w.back(), "the time-out of until");
        // The event is what lies between the command and the time-out: `until ball landed 5` keeps
        // "ball landed" and 5 seconds. The size check above leaves at least one word, so words[0]
        // exists.
        step.words.assign(w.begin() + 1, w.end() - 1);
        // until value TARGET VALUE TIMEOUT: a field of the game comes to read VALUE.
        if (step.words[0] == "value" && step.words.size() != 3) throw ParseError{"usage: until value TARGET VALUE TIMEOUT"};
    } else if (cmd == "tap" || cmd == "press") {
        step.kind = cmd == "tap" ? ScriptStep::Kind::Tap : ScriptStep::Kind::Press;
        step.from = ReadWhere(w, i);
        NoMore(w, i);
    } else if (cmd == "move") {
        step.kind = ScriptStep::Kind::Move;
        step.from = ReadWhere(w, i);
        step.seconds = 0.3;
        if (i < w.size()) step.seconds = NeedSeconds(w[i++], "move", kMaxGestureSeconds);
        NoMore(w, i);
    } else if (cmd == "release") {
        step.kind = ScriptStep::Kind::Release;
        NoMore(w, i);
    } else if (cmd == "drag") {
        step.kind = ScriptStep::Kind::Drag;
        step.from = ReadWhere(w, i);
        // Goes on from where the first call left i. In `drag slot 1 540 960 0.5` i moves from 1 to
        // 3 to 5, and the word at 5 is the duration.
        step.to = ReadWhere(w, i);
        step.seconds = 0.3;
        if (i < w.size()) step.seconds = NeedSeconds(w[i++], "drag", kMaxGestureSeconds);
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
        // Five characters mean at least one before ".png". The length test also has to precede
        // substr, whose start would otherwise wrap for a short name.
        if (w.size() != 2 || w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png")
            throw ParseError{"usage: screenshot FILE.png"};
        step.file = w[1];
    } else if (cmd == "expect") {
        step.kind = ScriptStep::Kind::Expect;
        step.words.assign(w.begin() + 1, w.end());
        // ParseExpect reads words[0] without a check, so an empty list has to stop here.
        if (step.words.empty()) throw ParseError{"usage: expect WHAT ..."};
        ParseExpect(step);
    } else if (cmd == "pref") {
        step.kind = ScriptStep::Kind::Pref;
        if (w.size() != 3) throw ParseError{"usage: pref KEY VALUE"};
        step.key = w[1];
        step.value = w[2];
    } else if (cmd == "stage") {
        step.kind = ScriptStep::Kind::Stage;
        if (w.size() != 2) throw ParseError{"usage: stage ID (a stage id such as B4 or A101)"};
        step.key = w[1];
    } else {
        throw ParseError{"unknown command " + Quote(cmd)};
    }
    return step;
}

// ---- Loops: `for NAMES... in WORDS...` (or the words on the lines up to `do`) ... `end` ----

struct SourceLine {
    // The line's number in the source, counted from 1. Unrolled copies of a loop body keep it, so
    // several lines can share one number and errors point at what was written.
    int number = 0;
    std::string text;
};

bool IsVariableName(const std::string& s) {
    if (s.empty() || !(std::isupper(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Fills in $NAME from the loops around the line; a comment is left as it is.
std::string Substitute(const std::string& line, const std::map<std::string, std::string>& vars) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // The quote state only decides whether a '#' starts a comment. Variables are filled in
        // inside quotes as well as outside.
        if (c == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        if (c == '#' && !quoted) {
            out.append(line, i, std::string::npos);
            break;
        }
        // Takes the longest run of name characters: `$POSE2` looks up POSE2, not POSE followed by
        // a 2. A '$' with no capital after it, as in `$5`, is copied as it stands.
        size_t end = i + 1;
        while (c == '$' && end < line.size() &&
               (std::isupper(static_cast<unsigned char>(line[end])) || std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '_'))
            ++end;
        if (c != '$' || end == i + 1 || !std::isupper(static_cast<unsigned char>(line[i + 1]))) {
            out += c;
            continue;
        }
        std::string name = line.substr(i + 1, end - i - 1);
        auto it = vars.find(name);
        if (it == vars.end()) throw ParseError{"$" + Excerpt(name) + " is not a loop variable here"};
        // The value goes in as plain text, without the quotes it was written in. If NAME holds `a
        // b`, `tap $NAME` splits into three words, while `tap "$NAME"` keeps the value as one.
        out += it->second;
        i = end - 1;
    }
    return out;
}

std::vector<std::string> Words(const std::string& text) {
    std::string error;
    std::vector<std::string> words = SplitWords(text, &error);
    if (!error.empty()) throw ParseError{error};
    return words;
}

// Unrolls loops by recursion: Run copies plain lines to out and calls itself on a loop's body once
// for each group of values. Both vectors are held by reference and must outlive it. After a throw,
// at still tells which line was being read.
struct Expander {
    const std::vector<SourceLine>& lines;
    std::vector<SourceLine>& out;
    size_t at = 0;  // the line being read, for messages

    // The index of the `end` that closes the loop whose body starts at begin.
    size_t FindEnd(size_t begin, size_t end) {
        // Starts at 1 for the loop already open. With one loop nested inside, depth goes 2, 1, 0,
        // and the second `end` is the one returned.
        int depth = 1;
        for (size_t i = begin; i < end; ++i) {
            std::string error;
            // A quote left open is not reported here; Run splits the line again when it gets there
            // and reports it with the right line number.
            std::vector<std::string> w = SplitWords(lines[i].text, &error);
            if (w.empty()) continue;
            if (w[0] == "for") ++depth;
            if (w[0] == "end" && --depth == 0) return i;
        }
        throw ParseError{"this `for` has no `end`"};
    }

    void Run(size_t begin, size_t end, const std::map<std::string, std::string>& vars) {
        for (size_t i = begin; i < end;) {
            at = i;
            // Loop headers are filled in too, so the words of an inner `for` can come from the
            // variables of an outer one.
            std::string text = Substitute(lines[i].text, vars);
            std::vector<std::string> w = Words(text);
            if (w.empty()) { ++i; continue; }
            // Only a stray one gets here: the `end` and `do` that belong to a loop are stepped
            // over below. A `do` after words given on the `for` line itself is stray as well.
            if (w[0] == "end" || w[0] == "do") throw ParseError{"`" + w[0] + "` without a `for`"};
            if (w[0] != "for") {
                out.push_back({lines[i].number, text});
                ++i;
                continue;
            }
            size_t in = 1;
            std::vector<std::string> names;
            for (; in < w.size() && w[in] != "in"; ++in) {
                if (!IsVariableName(w[in])) throw ParseError{"a loop variable is written in capitals, such as POSE, got " + Quote(w[in])};
                names.push_back(w[in]);
            }
            if (names.empty() || in == w.size()) throw ParseError{"usage: for NAME... in WORDS... (or the words on the next lines, then do), the body, end"};
            // What follows `in`. `for POSE N in a 1 b 2` gives two names and four values, hence
            // two rounds: POSE=a N=1, then POSE=b N=2.
            std::vector<std::string> values(w.begin() + long(in) + 1, w.end());
            size_t body = i + 1;
            if (values.empty()) {
                // The words on the lines that follow, up to `do`: one row of the table a line.
                for (; body < end; ++body) {
                    // Moves along with the rows, so an open quote or an unknown variable in one is
                    // reported at that row and not at the `for`.
                    at = body;
                    std::vector<std::string> row = Words(Substitute(lines[body].text, vars));
                    if (!row.empty() && row[0] == "do") break;
                    // Rows are joined into one flat list; the grouping below counts words and does
                    // not look at where a row ended.
                    values.insert(values.end(), row.begin(), row.end());
                }
                if (body == end) {
                    at = i;
                    throw ParseError{"the rows of this `for` end without `do`"};
                }
                ++body;
            }
            at = i;
            // names is not empty here, so the division is sound. Two names with five words leave a
            // remainder of 1 and are refused, and so is a table with no words at all.
            if (values.empty() || values.size() % names.size() != 0)
                throw ParseError{"the `for` over " + std::to_string(names.size()) + " names needs words in groups of " +
                                 std::to_string(names.size()) + ", got " + std::to_string(values.size())};
            size_t close = FindEnd(body, end);
            for (size_t k = 0; k < values.size(); k += names.size()) {
                // A fresh copy for each round: an inner loop may reuse an outer name, and the
                // outer value is back once the inner loop ends.
                std::map<std::string, std::string> inner = vars;
                for (size_t n = 0; n < names.size(); ++n) inner[names[n]] = values[k + n];
                Run(body, close, inner);
            }
            i = close + 1;
        }
    }
};

// `# jitter: PIXELS SECONDS` among the comments at the top.
void ReadJitter(const std::string& line, Script& script) {
    // Cuts off the 9 characters of "# jitter:" first, because the splitter would take the '#' for
    // a comment and return nothing. A further '#' after the numbers still starts a comment.
    std::vector<std::string> w = Words(line.substr(line.find("# jitter:") + 9));
    if (w.size() != 2) throw ParseError{"usage: # jitter: PIXELS SECONDS"};
    script.jitterPixels = NeedNumber(w[0], "the jitter's pixels", 0, kMaxJitterPixels, "canvas units");
    script.jitterSeconds = NeedNumber(w[1], "the jitter's seconds", 0, kMaxJitterSeconds, "a number of seconds");
    script.hasJitter = true;
}

}  // namespace

std::optional<double> ParseScriptNumber(const std::string& word) {
    double out = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // from_chars accepts "nan" and "inf" as numbers, hence the isfinite test. Comparing ptr with
    // end refuses trailing text such as "5s".
    if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(out)) return std::nullopt;
    return out;
}

std::string ScriptWhere::ToString() const {
    std::ostringstream out;
    switch (kind) {
        case Kind::Target: out << Excerpt(target); break;
        case Kind::Slot: out << "slot " << slot; break;
        case Kind::Point: out << point.x << " " << point.y; break;
    }
    return out.str();
}

std::vector<std::string> SplitWords(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    std::string current;
    // any records that a word has begun, which current cannot show by itself: `""` is a word with
    // no characters. Quotes may also open inside a word, so `a"b c"d` is the single word `ab cd`.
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
            any = true;
        } else if (ch == '#') {
            break;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            // '\r' counts as a blank because getline leaves it at the end of lines from files with
            // Windows line ends. A run of blanks adds no empty words, since any is false after the
            // first.
            if (any) words.push_back(current);
            current.clear();
            any = false;
        } else {
            current += ch;
            any = true;
        }
    }
    // The words read so far are still returned, the unfinished one included, so a caller has to
    // look at error. It is written only on failure and never cleared here.
    if (inQuotes && error) *error = "a quote is not closed";
    if (any) words.push_back(current);
    return words;
}

std::optional<Script> ParseScript(const std::string& text, const std::string& file, std::string* error) {
    Script script;
    script.file = file;
    std::vector<SourceLine> lines;
    {
        std::istringstream in(text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) lines.push_back({number, line});
    }
    int failedLine = 0;
    // Reads failedLine by reference at the time of the call, so each pass sets it before doing
    // anything that can fail.
    auto fail = [&](const std::string& message) {
        if (error) *error = file + ":" + std::to_string(failedLine) + ": " + message;
        return std::nullopt;
    };
    // `# jitter:` belongs to the comments at the top, before the first command.
    bool header = true;
    // This pass needs the raw source, since unrolling drops comment lines and the jitter line is
    // one.
    for (const SourceLine& line : lines) {
        failedLine = line.number;
        try {
            std::string splitError;
            // Stays true through blank and comment lines and turns false for good at the first
            // line with a word on it. The jitter line is itself a comment, so it does not end the
            // header.
            header = header && SplitWords(line.text, &splitError).empty() && splitError.empty();
            size_t start = line.text.find_first_not_of(" \t");
            bool isJitter = start != std::string::npos && line.text.compare(start, 9, "# jitter:") == 0;
            if (isJitter && (!header || script.hasJitter))
                return fail("# jitter: is given once, among the comments at the top of the script");
            if (isJitter) ReadJitter(line.text, script);
        } catch (const ParseError& e) {
            return fail(e.message);
        }
    }
    std::vector<SourceLine> unrolled;
    Expander expander{lines, unrolled};
    try {
        expander.Run(0, lines.size(), {});
    } catch (const ParseError& e) {
        failedLine = expander.at < lines.size() ? lines[expander.at].number : 0;
        return fail(e.message);
    }
    bool timeStarted = false;
    for (const SourceLine& line : unrolled) {
        failedLine = line.number;
        try {
            ScriptStep step = ParseLine(Words(line.text));
            step.line = line.number;
            size_t start = line.text.find_first_not_of(" \t");
            // start is a valid position, as an unrolled line holds at least one word. The trimming
            // that follows affects only the text for messages; the step has already been parsed
            // from the full line.
            step.text = line.text.substr(start);
            if (size_t hash = step.text.find(" #"); hash != std::string::npos) step.text.resize(hash);
            while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r' || step.text.back() == '\t'))
                step.text.pop_back();
            // Checked in unrolled order: a loop body of `pref` then `wait` fails in its second
            // round, where the `pref` comes after the first round's `wait`.
            if (step.kind == ScriptStep::Kind::Pref && timeStarted)
                return fail("pref lines seed the store before the game starts: put them before the first wait or until");
            if (step.kind == ScriptStep::Kind::Wait || step.kind == ScriptStep::Kind::Until) timeStarted = true;
            script.steps.push_back(std::move(step));
        } catch (const ParseError& e) {
            return fail(e.message);
        }
    }
    // Writing i + 1 < size() keeps an empty script from wrapping below zero. The last step is left
    // out, since that is the one place where `expect quit` may stand.
    for (size_t i = 0; i + 1 < script.steps.size(); ++i) {
        const ScriptStep& s = script.steps[i];
        if (s.kind == ScriptStep::Kind::Expect && s.words[0] == "quit") {
            failedLine = s.line;
            return fail("expect quit ends a script: nothing can follow the game's end");
        }
    }
    return script;
}

}  // namespace eng
