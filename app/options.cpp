/*
 * Turns the command line into an Options value and holds the help text. One pass over the
 * arguments matches each flag in a chain of comparisons, and flags with a value take the following
 * argument through a shared helper. The first mistake ends the pass with a message, leaving the
 * options only partly filled. Repeated flags overwrite earlier values, except for asset folders
 * and scene files, which add up.
 */
#include "options.h"

#include <charconv>
#include <cstring>

#include "engine/automation/excerpt.h"
#include "engine/automation/script.h"

namespace rollwick {

// The parser does not read this text, so a new flag has to be added both here and in the chain
// below. The string is a literal: callers must not free it.
const char* Usage() {
    return "Usage: rollwick [options]\n"
           "A portrait trick-puzzle game: help Pombo roll through 36 stages.\n"
           "\n"
           "  --help                 show this text\n"
           "  --headless             no window: a virtual clock runs as fast as the machine allows\n"
           "  --script FILE          play an automation script (implies --headless)\n"
           "  --data-dir DIR         keep progress and settings in DIR (default: the per-user folder)\n"
           "  --fresh-data-dir DIR   like --data-dir, but first remove the game's own files in DIR (tests)\n"
           "  --lang LL              language: en, ja, zh-TW, es or ko (default: the system's)\n"
           "  --seed N               seed of the random generator (default 1); a script's # jitter: player too\n"
           "  --asset-dir DIR        look for scenes, prefabs and art in DIR first (repeatable)\n"
           "  --scene NAME           the scene to start with (default Main)\n"
           "  --run-seconds S        headless without a script: stop after S seconds of game time\n"
           "  --fullscreen           start in full screen\n"
           "  --window WxH           window size in pixels, headless too (e.g. 1080x2400)\n"
           "  --recording            recording mode: show touches\n"
           "  --debug-physics        draw collider outlines over the frame\n"
           "  --draw-every-frame     headless: draw every frame (benchmarks)\n"
           "  --quiet                errors only on stderr\n"
           "  --verbose              diagnostic lines on stderr too (by default: warnings and errors)\n"
           "  --format-scene FILE... rewrite scene and prefab files (or the .json files of a folder)\n"
           "                         in the one layout, without the values that are defaults, and\n"
           "                         exit (the game does not start)\n"
           "  --check-scene-format FILE...  name the files --format-scene would change; exit 1 if any\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    // The index also moves inside the body, past the values that flags take.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the flag's value and steps past it. A next word starting with
        // "--" is refused, so "--script --headless" is a missing file and not a script called
        // "--headless". A single dash is let through, and so is an empty argument, which is why
        // several callers test for empty themselves.
        auto value = [&](const char* name, std::string& into) {
            if (i + 1 >= argc || std::strncmp(argv[i + 1], "--", 2) == 0) return false;
            into = argv[++i];
            (void)name;
            return true;
        };
        std::string v;
        // Parsing goes on after this, so a wrong flag later in the line still fails instead of
        // showing the help.
        if (arg == "--help" || arg == "-h") out.help = true;
        else if (arg == "--headless") out.headless = true;
        else if (arg == "--fullscreen") out.fullscreen = true;
        else if (arg == "--quiet") out.quiet = true;
        else if (arg == "--verbose") out.verbose = true;
        else if (arg == "--recording") out.recording = true;
        else if (arg == "--debug-physics") out.debugPhysics = true;
        else if (arg == "--draw-every-frame") out.drawEveryFrame = true;
        else if (arg == "--script") {
            if (!value("--script", out.script)) return fail("--script needs a file");
            if (out.script.empty()) return fail("--script needs a file, got an empty name");
            // A script forces headless mode wherever the flag stands, as no option turns it off
            // again.
            out.headless = true;
        } else if (arg == "--data-dir" || arg == "--fresh-data-dir") {
            if (!value(arg.c_str(), out.dataDir)) return fail(arg + " needs a folder");
            if (out.dataDir.empty()) return fail(arg + " needs a folder, got an empty name");
            // Both flags share one folder, and the last one decides whether it is emptied:
            // "--fresh-data-dir a --data-dir b" uses b and removes nothing.
            out.freshDataDir = arg == "--fresh-data-dir";
        } else if (arg == "--lang") {
            // An empty code is accepted and acts as if the flag were not given.
            if (!value("--lang", out.lang)) return fail("--lang needs a language code such as ja");
        } else if (arg == "--seed") {
            if (!value("--seed", v)) return fail("--seed needs a number");
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.seed);
            // The whole text must be used up: "12ab" stops at the "a" and fails. A minus sign
            // fails too, since the seed is unsigned, as does a number too large for 64 bits.
            if (ec != std::errc() || p != v.data() + v.size()) return fail("--seed needs a whole number, got \"" + eng::Excerpt(v) + "\"");
            out.seedGiven = true;
        } else if (arg == "--asset-dir") {
            if (!value("--asset-dir", v)) return fail("--asset-dir needs a folder");
            if (v.empty()) return fail("--asset-dir needs a folder, got an empty name");
            out.assetDirs.push_back(v);
        } else if (arg == "--scene") {
            if (!value("--scene", out.scene)) return fail("--scene needs a scene name");
            if (out.scene.empty()) return fail("--scene needs a scene name, got an empty one");
        } else if (arg == "--window") {
            if (!value("--window", v)) return fail("--window needs a size such as 1080x2400");
            size_t x = v.find('x');
            int w = 0, h = 0;
            bool ok = x != std::string::npos;
            // Without an "x" there is no position to split at, and the pointers below would be
            // meaningless.
            if (ok) {
                auto [pw, ew] = std::from_chars(v.data(), v.data() + x, w);
                auto [ph, eh] = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
                // Each half must be a complete number. "1080x2400" splits at index 4 into 1080 and
                // 2400; "1080x" has an empty second half and "1080x24x0" stops at the second "x",
                // so both fail.
                ok = ew == std::errc() && pw == v.data() + x && eh == std::errc() && ph == v.data() + v.size();
            }
            // The lower bounds also turn away zero and negative sizes.
            if (!ok || w < 180 || h < 320 || w > 8192 || h > 8192)
                return fail("--window needs WIDTHxHEIGHT in pixels, 180x320 to 8192x8192, got \"" + eng::Excerpt(v) + "\"");
            out.windowWidth = w;
            out.windowHeight = h;
        } else if (arg == "--run-seconds") {
            if (!value("--run-seconds", v)) return fail("--run-seconds needs a number");
            std::optional<double> seconds = eng::ParseScriptNumber(v);
            // Zero is allowed, and main treats it as no limit given.
            if (!seconds || *seconds < 0 || *seconds > eng::kMaxScriptSeconds)
                return fail("--run-seconds needs a number of seconds from 0 to " + std::to_string(int(eng::kMaxScriptSeconds)) +
                            ", got \"" + eng::Excerpt(v) + "\"");
            out.runSeconds = *seconds;
        } else if (arg == "--format-scene" || arg == "--check-scene-format") {
            // One list and one mode serve both flags, so if both appear the last one sets the mode
            // for all the names gathered.
            out.checkSceneFormat = arg == "--check-scene-format";
            while (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) out.formatScenes.push_back(argv[++i]);
            if (out.formatScenes.empty()) return fail(arg + " needs one or more scene files or folders");
        } else {
            return fail("unknown option \"" + eng::Excerpt(arg) + "\"");
        }
    }
    return true;
}

}  // namespace rollwick
