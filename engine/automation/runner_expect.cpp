/*
 * Decides whether an `expect` step holds. CheckExpect looks at the step's first word: pixel, value
 * and text go to their own checks, pref, active and seen with their opposites are settled on the
 * spot, and any other word is compared with the recorded event lines. A check that does not hold
 * reports through Fail and returns false, so a caller needs no message of its own. The event
 * checks read m_events without moving m_eventCursor, so an `expect` uses up no events.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "../core/log.h"
#include "../core/object.h"
#include "../text/text_mesh.h"
#include "../ui/ui_text.h"
#include "excerpt.h"
#include "runner.h"
#include "targets.h"

namespace eng {

namespace {

// A number compared without a tolerance given: close enough for positions in canvas units
// and for seconds, far below anything a player sees.
constexpr double kDefaultTolerance = 1e-3;

// The words are joined by single spaces, and the match must end at a word boundary: "page Game"
// matches "page Game 2" but not "page Games".
bool StartsWithWords(const std::string& line, const std::vector<std::string>& words) {
    std::string prefix;
    for (size_t i = 0; i < words.size(); ++i) prefix += (i ? " " : "") + words[i];
    // A line shorter than the prefix already compares unequal here, so the index below stays
    // inside the line.
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    return line.size() == prefix.size() || line[prefix.size()] == ' ';
}

std::string Joined(const std::vector<std::string>& words, size_t from = 0) {
    std::string s;
    for (size_t i = from; i < words.size(); ++i) s += (i > from ? " " : "") + words[i];
    return s;
}

// A script writes a line break in an expected text as \n (and a tab as \t), as event lines do.
std::string Unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only \n and \t are replaced. A backslash before another character, or at the very end,
        // is copied as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't')) {
            out += s[i + 1] == 'n' ? '\n' : '\t';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// One word that is not a number empties the whole result, so "1 2 x" gives no numbers and Mismatch
// reports it as a wrong count.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> out;
    std::string error;
    for (const std::string& word : SplitWords(text, &error)) {
        std::optional<double> v = ParseScriptNumber(word);
        if (!v) return {};
        out.push_back(*v);
    }
    return out;
}

// Why the value differs from what the script expects, or "" when it matches.
std::string Mismatch(const FieldView& view, const std::string& expected, std::optional<double> tolerance) {
    const std::string shown = "\"" + Excerpt(view.text) + "\"";
    switch (view.kind) {
        case FieldKind::List: return "is a list of " + std::to_string(view.size()) + " elements: name one with [i]";
        case FieldKind::Record: return "is a record: name one of its fields";
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            // An empty reference matches only the word "none"; for one that is set, "none" is
            // tried as a path, name or target like other text.
            if (!view.object) return expected == "none" ? "" : "is empty (none)";
            // The object by its path or name, or another target that names the same object.
            if (expected == view.object->Path() || expected == view.object->name()) return "";
            // A target that resolves to nothing gives null, which cannot match because view.object
            // is set by now. Its error is not wanted, as the line below explains the mismatch.
            if (TargetResolver::Resolve(expected, nullptr) == view.object) return "";
            return "is " + view.object->Path() + ", not " + Excerpt(expected);
        case FieldKind::Bool: return expected == view.text ? "" : "is " + view.text + ", not " + Excerpt(expected);
        case FieldKind::Int:
        case FieldKind::Enum:
            // An enum matches its name or its number.
            if (expected == view.text) return "";
            // The numeric comparison is exact and applies only when the step gives no tolerance.
            if (std::optional<double> v = ParseScriptNumber(expected); v && !view.numbers.empty() && *v == view.numbers[0] && !tolerance)
                return "";
            return "is " + view.text + ", not " + Excerpt(expected);
        case FieldKind::Float:
        case FieldKind::Vec2:
        case FieldKind::Vec3:
        case FieldKind::Color: {
            std::vector<double> want = Numbers(expected);
            // The counts must agree before the loop indexes both lists together.
            if (want.size() != view.numbers.size())
                return "is " + view.text + ": compare it with " + std::to_string(view.numbers.size()) + " number(s), not " +
                       Excerpt(expected);
            const double allowed = tolerance.value_or(kDefaultTolerance);
            // Each component is held to the tolerance on its own, not the distance as a whole:
            // with tolerance 0.5, a value of 10 20 matches "10.4 20.4" although the points lie
            // about 0.57 apart.
            for (size_t i = 0; i < want.size(); ++i)
                if (std::abs(view.numbers[i] - want[i]) > allowed)
                    return "is " + view.text + ", not " + Excerpt(expected) + " (tolerance " + Log::Join(allowed) + ")";
            return "";
        }
        default:
            // Remaining kinds compare as exact text, with the expected side unescaped first; a
            // tolerance has no effect here.
            if (view.text == Unescaped(expected)) return "";
            return "is " + shown + ", not \"" + Excerpt(expected) + "\"";
    }
}

}  // namespace

bool ScriptRunner::CheckPixel(const ScriptStep& step) {
    // This message stands when no reader is installed; a reader that fails can replace it with its
    // own.
    std::string error = "pixels need a renderer, which this run does not have";
    Color got;
    if (!m_pixelReader || !m_pixelReader(step.pixel, got, &error)) {
        Fail(error);
        return false;
    }
    // Channels run from 0 to 1 and are rounded to the nearest byte, so 0.5 becomes 127.5 and then
    // 128.
    int channels[3] = {int(std::lround(got.r * 255)), int(std::lround(got.g * 255)), int(std::lround(got.b * 255))};
    // The expected colour packs red in the highest of three bytes: 0xff8000 splits into 255, 128
    // and 0.
    int wanted[3] = {(step.rgb >> 16) & 0xff, (step.rgb >> 8) & 0xff, step.rgb & 0xff};
    for (int i = 0; i < 3; ++i) {
        // The tolerance is inclusive and applies per channel: with 128 wanted and a tolerance of
        // 2, 126 to 130 pass.
        if (std::abs(channels[i] - wanted[i]) <= step.pixelTolerance) continue;
        char text[128];
        std::snprintf(text, sizeof text, "the pixel at %g %g is %02x%02x%02x, not %06x (tolerance %d)", double(step.pixel.x),
                      double(step.pixel.y), channels[0], channels[1], channels[2], step.rgb, step.pixelTolerance);
        Fail(text);
        return false;
    }
    return true;
}

// Returns the reason and leaves failing the step to the caller. An empty string means a match, so
// the resolver has to supply a message when it finds no value.
std::string ScriptRunner::ValueMismatch(const std::string& target, const std::string& expected, std::optional<double> tolerance) {
    std::string error;
    std::optional<FieldView> view = TargetResolver::ResolveValue(target, &error);
    if (!view) return error;
    std::string why = Mismatch(*view, expected, tolerance);
    return why.empty() ? why : Excerpt(target) + " " + why;
}

// The step must already hold three words: "value", the target and the expected text.
bool ScriptRunner::CheckValue(const ScriptStep& step) {
    std::string why = ValueMismatch(step.words[1], step.words[2], step.tolerance);
    if (why.empty()) return true;
    Fail(why);
    return false;
}

bool ScriptRunner::CheckText(const ScriptStep& step) {
    const std::string& target = step.words[1];
    std::string error;
    GameObject* object = TargetResolver::Resolve(target, &error);
    if (!object) {
        Fail(error);
        return false;
    }
    // The object's own text, else the one text shown under it (a button's caption).
    std::vector<const std::string*> texts;
    // The pointers refer to strings inside the components, so they are good only while this check
    // runs and the objects stay alive.
    for (Text* text : object->GetComponentsInChildren<Text>()) texts.push_back(&text->text);
    for (TextMesh* mesh : object->GetComponentsInChildren<TextMesh>()) texts.push_back(&mesh->text);
    // A text on the object itself replaces everything collected below it, and Text goes before
    // TextMesh when both are present.
    if (const Text* own = object->GetComponent<Text>()) texts = {&own->text};
    else if (const TextMesh* own = object->GetComponent<TextMesh>()) texts = {&own->text};
    // Exactly one text must remain. A button with a caption and a counter under it gives two, and
    // the script has to name one of them.
    if (texts.size() != 1) {
        Fail("target " + Excerpt(target) + (texts.empty() ? " shows no text" : " holds " + std::to_string(texts.size()) +
                                                                                   " texts: name the one to read"));
        return false;
    }
    const std::string want = Unescaped(step.words[2]);
    if (*texts[0] == want) return true;
    Fail("target " + Excerpt(target) + " shows \"" + Excerpt(*texts[0], 120) + "\", not \"" + Excerpt(want, 120) + "\"");
    return false;
}

bool ScriptRunner::CheckExpect(const ScriptStep& step) {
    const std::vector<std::string>& w = step.words;
    const std::string& what = w[0];
    if (what == "pixel") return CheckPixel(step);
    if (what == "value") return CheckValue(step);
    if (what == "text") return CheckText(step);
    if (what == "pref") {
        // Without a reader, a preference counts as not stored.
        std::optional<std::string> value = m_prefReader ? m_prefReader(w[1]) : std::nullopt;
        if (!value) { Fail("preference " + Excerpt(w[1]) + " is not stored"); return false; }
        if (*value != w[2]) { Fail("preference " + Excerpt(w[1]) + " is " + Excerpt(*value) + ", not " + Excerpt(w[2])); return false; }
        return true;
    }
    if (what == "active" || what == "inactive") {
        std::string error;
        GameObject* o = TargetResolver::Resolve(w[1], &error);
        bool active = o && o->activeInHierarchy();
        // A target that cannot be found fails `active` with the resolver's message, but satisfies
        // `inactive`, since active is false for a null object.
        if (what == "active" && !o) { Fail(error); return false; }
        if (active != (what == "active")) { Fail("target " + Excerpt(w[1]) + " is " + (active ? "active" : "inactive")); return false; }
        return true;
    }
    if (what == "seen" || what == "unseen") {
        std::vector<std::string> words(w.begin() + 1, w.end());
        bool seen = false;
        // Searches all the recorded events, including those an earlier step has already moved
        // past.
        for (const std::string& e : m_events) seen = seen || StartsWithWords(e, words);
        if (seen != (what == "seen")) { Fail(Excerpt(Joined(words), 120) + (seen ? " was seen" : " was never seen")); return false; }
        return true;
    }
    // Any other word: the latest event line that starts with it must read as expected
    // ("expect page Game" checks the latest "page ..." line).
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        // Going backwards, the first line that starts with the word decides. After "page Menu" and
        // then "page Game", `expect page Menu` fails although that line was once recorded.
        if (!StartsWithWords(*it, {what})) continue;
        // The whole line must match here, not just its beginning: `expect page Game` does not
        // accept "page Game 2".
        if (*it == Joined(w)) return true;
        Fail("latest is \"" + Excerpt(*it, 160) + "\"");
        return false;
    }
    Fail("no \"" + Excerpt(what) + "\" event yet");
    return false;
}

}  // namespace eng
