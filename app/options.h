#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rollwick {

/// The command line of the game.
struct Options {
    bool help = false;
    bool headless = false;
    bool fullscreen = false;
    bool quiet = false;          // errors only on stderr
    bool verbose = false;        // diagnostic lines too (a player's terminal shows warnings and errors)
    bool recording = false;
    bool debugPhysics = false;
    bool drawEveryFrame = false;
    // --window WxH: the window's size in pixels (0: the default), headless runs too.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string script;
    std::string dataDir;
    bool freshDataDir = false;   // tests: empty the data folder first
    std::string lang;
    std::uint64_t seed = 1;
    bool seedGiven = false;      // --seed: a script's # jitter: player plays too
    std::vector<std::string> assetDirs;
    std::string scene = "Main";
    double runSeconds = 0;       // headless without a script: stop after this much game time
    std::vector<std::string> formatScenes;  // --format-scene FILE...: rewrite them, play nothing
    bool checkSceneFormat = false;           // --check-scene-format FILE...: only say which differ
};

/// False with a message naming the flag when the command line is wrong.
bool ParseOptions(int argc, char** argv, Options& out, std::string* error);
const char* Usage();

}  // namespace rollwick
