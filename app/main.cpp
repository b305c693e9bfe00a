#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/automation/excerpt.h"
#include "engine/automation/runner.h"
#include "engine/automation/targets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "engine/ui/ui_raycaster.h"
#include "game/shell/ScIndex.h"
#include "desktop_loop.h"
#include "format_scene.h"
#include "options.h"
#include "quiet_alsa.h"
#include "signals.h"
#include "window_state.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// A missing key gives nullopt, which keeps it apart from a stored empty string. INT_MIN as the
// default marks a key that yielded no int, so a stored 7 comes back as "7" and other values are
// read as strings.
std::optional<std::string> ReadPref(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    int v = Prefs::GetInt(key, INT_MIN);
    if (v != INT_MIN) return std::to_string(v);
    return Prefs::GetString(key, "");
}

// The text decides the stored type: "12" and "-3" become ints, while "+5", "1.5", an empty value
// and numbers too large for int stay strings.
void SeedPref(const std::string& key, const std::string& value) {
    int number = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Only a number written the way the game writes one is an int: "01" is a hint string.
    bool canonical = ec == std::errc() && p == value.data() + value.size() && std::to_string(number) == value;
    if (canonical) Prefs::SetInt(key, number);
    else Prefs::SetString(key, value);
}

// Empties a test data folder of what the game writes there, and nothing else.
bool FreshDataDir(const std::string& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        *error = dir + ": cannot create the data folder: " + ec.message();
        return false;
    }
    // SQLite keeps pending changes in the -wal and -journal files beside the database, so they
    // must go with it or old data could clash with the new file. A name that does not exist is no
    // error for remove.
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite-journal", "analytics.jsonl"})
        fs::remove(fs::path(dir) / name, ec);
    fs::remove_all(fs::path(dir) / "cache", ec);
    return true;
}

std::vector<std::string> AssetRoots(const rollwick::Options& options) {
    std::vector<std::string> roots = options.assetDirs;
    std::error_code ec;
    fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    // An installed game has its assets in its prefix (bin/../share/rollwick/assets) or beside
    // it, and nowhere else: a copy missing a file must not borrow it from a build tree.
    for (const fs::path& installed : {exeDir / "assets", exeDir.parent_path() / "share" / "rollwick" / "assets"})
        if (!exeDir.empty() && fs::is_directory(installed / "scenes", ec)) {
            roots.push_back(installed.string());
            return roots;
        }
    // Otherwise the build and source trees of this checkout.
#ifdef ROLLWICK_BUILD_ASSETS
    roots.push_back(ROLLWICK_BUILD_ASSETS);
#endif
#ifdef ROLLWICK_SOURCE_ASSETS
    roots.push_back(ROLLWICK_SOURCE_ASSETS);
#endif
    return roots;
}

// Flags that name things on disk: each must be there, said in one line.
bool CheckPaths(const rollwick::Options& options, std::string* error) {
    std::error_code ec;
    for (const std::string& dir : options.assetDirs)
        if (!fs::is_directory(dir, ec)) {
            *error = "--asset-dir " + eng::Excerpt(dir) + ": " + (fs::exists(dir, ec) ? "not a folder" : "no such folder");
            return false;
        }
    if (!options.script.empty() && fs::is_directory(options.script, ec)) {
        *error = eng::Excerpt(options.script) + ": a folder, not a script";
        return false;
    }
    return true;
}

// The start scene must be a game: the main scene holds the main controller, any other at
// least something.
bool CheckStartScene(const std::string& name, std::string* error) {
    for (const auto& scene : Runtime::Current().scenes.scenes()) {
        if (scene->name() != name) continue;
        bool empty = true;
        for (GameObject* root : scene->roots())
            empty = empty && root->components().empty() && root->transform().children().empty();
        if (empty) {
            *error = name + ".json: the scene is empty: no components and no children";
            return false;
        }
    }
    if (name == "Main" && !ScIndex::instance) {
        *error = "Main.json: the main scene has no ScIndex, the game's main controller";
        return false;
    }
    return true;
}

// Failure messages can echo a whole script line or target: one printable line of it.
std::string OneLine(const std::string& message) { return eng::Excerpt(message, 400); }

}  // namespace

int main(int argc, char** argv) {
    rollwick::Options options;
    std::string error;
    if (!rollwick::ParseOptions(argc, argv, options, &error)) {
        std::fprintf(stderr, "rollwick: %s (rollwick --help lists the options)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(rollwick::Usage(), stdout);
        return 0;
    }
    Log::SetVerbosity(options.quiet ? Log::Verbosity::Quiet
                      : options.verbose ? Log::Verbosity::Verbose
                                        : Log::Verbosity::Normal);
    if (!CheckPaths(options, &error)) {
        std::fprintf(stderr, "rollwick: %s\n", error.c_str());
        return 2;
    }
    if (!options.formatScenes.empty()) {
        // The registry knows each field's default; assets let sprite and sound names be read.
        Runtime runtime;
        runtime.assetRoots = AssetRoots(options);
        return rollwick::FormatSceneFiles(options.formatScenes, options.checkSceneFormat);
    }
    rollwick::InstallStopSignals();

    // A malformed script fails before anything runs.
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        if (!in || in.bad()) {
            std::fprintf(stderr, "rollwick: %s: cannot read the script\n", eng::Excerpt(options.script).c_str());
            return 1;
        }
        script = ParseScript(text.str(), options.script, &error);
        if (!script) {
            std::fprintf(stderr, "rollwick: %s\n", OneLine(error).c_str());
            return 1;
        }
    }

    Runtime runtime;
    // Physics first among the subsystems: its fixed steps follow the components' FixedUpdate.
    PhysicsWorld physics(runtime);
    physics.SetDebugDraw(options.debugPhysics);
    runtime.assetRoots = AssetRoots(options);
    {
        std::string folders;
        for (const std::string& root : runtime.assetRoots) folders += (folders.empty() ? "" : ", ") + root;
        Log::Info("Asset folders: ", folders);
    }
    Random::Seed(options.seed);
    Events::SetPrinting(options.headless);

    Platform::Install(options.headless ? MakeHeadlessPlatform() : MakeDesktopPlatform());
    Platform& platform = Platform::Get();
    if (!runtime.assetRoots.empty()) platform.SetAssetFolder(runtime.assetRoots.back());
    if (!options.lang.empty() && !platform.SetLanguageOverride(options.lang, &error)) {
        std::fprintf(stderr, "rollwick: --lang: %s\n", error.c_str());
        return 2;
    }

    if (options.freshDataDir && !FreshDataDir(options.dataDir, &error)) {
        std::fprintf(stderr, "rollwick: %s\n", error.c_str());
        return 1;
    }
    std::string warning;
    std::string dataDir = ResolveDataDir(options.dataDir, &warning);
    if (!warning.empty()) Log::Warn(warning);
    platform.SetDataFolder(dataDir);
    warning.clear();
    Prefs::Open(dataDir, &warning);  // logs its own warning

    // Texts lay out the same with or without a renderer, so the font comes first.
    if (!Fonts::Init(&error)) {
        std::fprintf(stderr, "rollwick: cannot start: %s\n", error.c_str());
        return 1;
    }

    // The window and the renderer. Headless runs draw only for screenshots (or every frame
    // with --draw-every-frame); without any video they still play, just without pictures.
    WindowOptions windowOptions{options.headless, options.fullscreen};
    if (!options.headless) {
        // Where the player left it last time; the flags win.
        const WindowPlacement saved = rollwick::LoadWindowPlacement();
        windowOptions.x = saved.x;
        windowOptions.y = saved.y;
        windowOptions.width = saved.width;
        windowOptions.height = saved.height;
        windowOptions.fullscreen = options.fullscreen || saved.fullscreen;
    }
    if (options.windowWidth > 0) {
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
        windowOptions.exactSize = true;
    }
    std::unique_ptr<Window> window = Window::Open(windowOptions, &error);
    std::unique_ptr<Renderer> renderer;
    if (window) renderer = Renderer::Create(window->sdl(), !options.headless, &error);
    if (window && !options.headless) {
        std::string icon = runtime.FindAsset("icon/rollwick.png");
        if (icon.empty()) Log::Warn("icon/rollwick.png: not found in the asset folders; the window has no icon");
        else if (!window->SetIcon(icon, &error)) Log::Warn(error);
    }
    if (!renderer) {
        if (!options.headless) {
            std::fprintf(stderr, "rollwick: cannot start: %s\n", error.c_str());
            return 1;
        }
        Log::Warn("No renderer (", error, "): this run cannot take screenshots");
    } else {
        window->UpdateScreen(renderer->sdl());
        renderer->SetDrawEveryFrame(!options.headless || options.drawEveryFrame);
        renderer->SetFinishEachFrame(options.headless);
    }
    TargetResolver::SetVisibilityCheck(IsRenderedVisible);

    Audio audio(runtime);
    // The sound library's own complaints about missing hardware would fill the terminal;
    // the audio layer says it in one line.
    if (!options.verbose) rollwick::QuietAlsa();
    audio.Init(options.headless);

    std::unique_ptr<ScriptRunner> runner;
    if (script) {
        runner = std::make_unique<ScriptRunner>(std::move(*script));
        std::optional<StageOpener::Prefs> seeds = runner->PrefSeeds(&error);
        if (!seeds) {
            std::fprintf(stderr, "rollwick: %s\n", error.c_str());
            return 1;
        }
        for (auto& [key, value] : *seeds) SeedPref(key, value);
        if (options.seedGiven) runner->SetSeed(options.seed);
        runner->SetPrefReader(ReadPref);
        runner->SetScreenshot([&renderer](const std::string& file, std::string* why) {
            if (!renderer) {
                *why = "screenshots need a renderer, and this run has none (SDL has no video here)";
                return false;
            }
            return renderer->Screenshot(file, why);
        });
        runner->SetPixelReader([&renderer](Vec2 design, Color& out, std::string* why) {
            if (!renderer) {
                *why = "this run has no renderer";
                return false;
            }
            return renderer->ScreenshotPixel(design, out, why);
        });
        runner->SetFocusHandler([&runtime](bool hasFocus) { runtime.scenes.BroadcastFocus(hasFocus); });
        runtime.AddSubsystem(runner.get());
    }
    // After the runner, so the pointer moves it makes in a frame are delivered in that frame.
    Input input(runtime);
    if (runner) runner->SetPointerDriver(&input.driver());
    // Drawing ends the frame, after everything else has had its say.
    if (renderer) runtime.AddSubsystem(renderer.get());

    ScIndex::recordingRequested = options.recording;
    // Errors while the start scene comes up and plays its first frame are a failed start,
    // told in one line, not a blank window. A scripted run reports its own errors.
    if (!runner) Log::HoldErrors();
    bool started = runtime.scenes.LoadScene(options.scene, &error) != nullptr;
    if (started && !runner) runtime.Frame(options.headless ? kHeadlessFrame : 0.0);
    if (!runner) {
        std::vector<std::string> errors = Log::ReleaseErrors();
        if (started && !errors.empty()) {
            started = false;
            error = errors.front();
            if (errors.size() > 1) error += " (and " + std::to_string(errors.size() - 1) + " more errors)";
        }
    }
    if (started) started = CheckStartScene(options.scene, &error);
    if (!started) {
        std::fprintf(stderr, "rollwick: cannot start: %s\n", OneLine(error).c_str());
        runtime.scenes.Clear();
        Prefs::Close();
        return 1;
    }

    if (options.headless) {
        const double limit = options.runSeconds > 0 ? options.runSeconds : (runner ? 1e12 : 0);
        while (!platform.quitRequested() && !rollwick::StopSignal() && runtime.time.unscaledTime < limit) {
            runtime.Frame(kHeadlessFrame);
            if (runner && runner->finished()) break;
        }
    } else {
        rollwick::RunDesktopLoop(runtime, platform, *window, *renderer, input, runner.get());
    }
    if (renderer) Log::Info("Drew ", renderer->framesDrawn(), " frames in ", runtime.time.frameCount, " frames run");
    // A script the game left before its end failed, unless it ends by expecting the quit.
    if (runner && !runner->finished()) runner->GameEnded();
    runtime.scenes.Clear();
    if (renderer) runtime.RemoveSubsystem(renderer.get());
    renderer.reset();
    window.reset();
    Fonts::Shutdown();
    Prefs::Close();
    if (int signal = rollwick::StopSignal()) {
        Log::Info("Stopped by signal ", signal, "; progress is saved");
        return 128 + signal;
    }
    if (runner && runner->failed()) {
        std::fprintf(stderr, "rollwick: %s\n", OneLine(runner->failure()).c_str());
        return 1;
    }
    return 0;
}
