#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio.h"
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
#include "format_scene.h"
#include "options.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

std::optional<std::string> ReadPref(const std::string& key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    int v = Prefs::GetInt(key, INT_MIN);
    if (v != INT_MIN) return std::to_string(v);
    return Prefs::GetString(key, "");
}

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
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite-journal", "analytics.jsonl"})
        fs::remove(fs::path(dir) / name, ec);
    fs::remove_all(fs::path(dir) / "cache", ec);
    return true;
}

std::vector<std::string> AssetRoots(const rollwick::Options& options, const char* argv0) {
    std::vector<std::string> roots = options.assetDirs;
    std::error_code ec;
    fs::path exeDir = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    // Beside an installed executable first, then the build and source trees of this checkout.
    if (fs::is_directory(exeDir / "assets", ec)) roots.push_back((exeDir / "assets").string());
#ifdef ROLLWICK_BUILD_ASSETS
    roots.push_back(ROLLWICK_BUILD_ASSETS);
#endif
#ifdef ROLLWICK_SOURCE_ASSETS
    roots.push_back(ROLLWICK_SOURCE_ASSETS);
#endif
    return roots;
}

}  // namespace

int main(int argc, char** argv) {
    rollwick::Options options;
    std::string error;
    if (!rollwick::ParseOptions(argc, argv, options, &error)) {
        std::fprintf(stderr, "rollwick: %s\nTry rollwick --help.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(rollwick::Usage(), stdout);
        return 0;
    }
    Log::SetQuiet(options.quiet);
    if (!options.formatScenes.empty()) {
        // The registry knows each field's default; assets let sprite and sound names be read.
        Runtime runtime;
        runtime.assetRoots = AssetRoots(options, argv[0]);
        return rollwick::FormatSceneFiles(options.formatScenes, options.checkSceneFormat);
    }

    // A malformed script fails before anything runs.
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "rollwick: %s: cannot open the script\n", options.script.c_str());
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = ParseScript(text.str(), options.script, &error);
        if (!script) {
            std::fprintf(stderr, "rollwick: %s\n", error.c_str());
            return 1;
        }
    }

    Runtime runtime;
    // Physics first among the subsystems: its fixed steps follow the components' FixedUpdate.
    PhysicsWorld physics(runtime);
    physics.SetDebugDraw(options.debugPhysics);
    runtime.assetRoots = AssetRoots(options, argv[0]);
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
    if (options.windowWidth > 0) {
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
        windowOptions.exactSize = true;
    }
    std::unique_ptr<Window> window = Window::Open(windowOptions, &error);
    std::unique_ptr<Renderer> renderer;
    if (window) renderer = Renderer::Create(window->sdl(), !options.headless, &error);
    if (!renderer) {
        if (!options.headless) {
            std::fprintf(stderr, "rollwick: cannot start: %s\n", error.c_str());
            return 1;
        }
        Log::Warn("No renderer (", error, "): this run cannot take screenshots");
    } else {
        window->UpdateScreen(renderer->sdl());
        renderer->SetDrawEveryFrame(!options.headless || options.drawEveryFrame);
    }
    TargetResolver::SetVisibilityCheck(IsRenderedVisible);

    Audio audio(runtime);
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
    if (!runtime.scenes.LoadScene(options.scene, &error)) {
        std::fprintf(stderr, "rollwick: cannot start: %s\n", error.c_str());
        return 1;
    }

    if (options.headless) {
        const double limit = options.runSeconds > 0 ? options.runSeconds : (runner ? 1e12 : 0);
        while (!platform.quitRequested() && runtime.time.unscaledTime < limit) {
            runtime.Frame(kHeadlessFrame);
            if (runner && runner->finished()) break;
        }
    } else {
        // Real time: each frame advances by the time the last one took (vsync paces it);
        // a long stall (a dragged window) counts as a tenth of a second.
        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = double(SDL_GetPerformanceFrequency());
        while (!platform.quitRequested()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) platform.Quit();
                if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                      event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
                    runtime.scenes.BroadcastFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                window->HandleEvent(event, renderer->sdl());
                input.HandleSdlEvent(event);
            }
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = std::clamp(double(now - last) / frequency, 0.0, 0.1);
            last = now;
            runtime.Frame(dt);
            if (runner && runner->finished()) break;
        }
    }
    // A script the game left before its end failed, unless it ends by expecting the quit.
    if (runner && !runner->finished()) runner->GameEnded();
    runtime.scenes.Clear();
    if (renderer) runtime.RemoveSubsystem(renderer.get());
    renderer.reset();
    window.reset();
    Fonts::Shutdown();
    Prefs::Close();
    if (runner && runner->failed()) {
        std::fprintf(stderr, "rollwick: %s\n", runner->failure().c_str());
        return 1;
    }
    return 0;
}
