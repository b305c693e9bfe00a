// The road's two waits a player feels: from launch to a top page that takes a tap, and the
// load of a stage scene when a ball is tapped.
#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/text/fonts.h"
#include "game/pages/PageTop.h"
#include "game/shell/Common.h"
#include "game/shell/ScIndex.h"

namespace {

void UseGameAssets(eng::Runtime& runtime) {
    runtime.assetRoots = {ROLLWICK_TEST_BUILD_ASSETS, ROLLWICK_TEST_ASSETS, ROLLWICK_BUILD_ASSETS,
                          ROLLWICK_SOURCE_ASSETS};
}

// From an empty runtime to the end of the first frame on which the top page shows its balls.
bool StartToTop(double* ms, std::string* error) {
    eng::Runtime runtime;
    eng::PhysicsWorld physics(runtime);
    eng::Input input(runtime);
    UseGameAssets(runtime);
    eng::Prefs::DeleteAll();
    eng::Prefs::SetInt("experiencedNum", 1);
    const double start = bench::NowMs();
    if (!runtime.scenes.LoadScene("Main", error)) return false;
    for (int frame = 0; frame < 10 && (!ScIndex::instance || ScIndex::instance->currentPage != PageType::Top ||
                                       ScIndex::instance->playingStage != 0 || runtime.time.frameCount == 0);
         ++frame)
        runtime.Frame(eng::kHeadlessFrame);
    *ms = bench::NowMs() - start;
    runtime.scenes.Clear();
    return true;
}

// The real game as a player starts it: process launch, window, fonts, the main scene, the
// first top-page frame drawn, then exit. Measured from outside, so it is an upper bound.
void ProcessToTop() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path() / "rollwick";
    if (!fs::is_regular_file(exe, ec)) {
        std::printf("process start-up: no %s beside the benchmark: skipped\n", exe.string().c_str());
        return;
    }
    const fs::path work = fs::temp_directory_path() / ("rollwick-shell-bench-" + std::to_string(getpid()));
    fs::create_directories(work, ec);
    const fs::path script = work / "to_top.txt";
    std::ofstream(script) << "pref experiencedNum 1\nuntil page Top 2\n";
    std::vector<std::string> args = {exe.string(), "--headless", "--quiet", "--draw-every-frame", "--script",
                                     script.string(), "--fresh-data-dir", (work / "data").string()};
    int failures = 0;
    const double ms = bench::MedianProcessMs(args, 7, &failures);
    fs::remove_all(work, ec);
    if (failures) std::printf("process start-up: %d of 7 runs failed\n", failures);
    std::printf("process start-up, rollwick --headless to its first drawn top page and exit: %.1f ms median "
                "(goal < 300 ms)\n",
                ms);
}

int RunShellBench() {
    eng::Log::SetQuiet(true);
    eng::Platform::Install(eng::MakeHeadlessPlatform());
    std::string error;
    if (!eng::Fonts::Init(&error)) {
        std::printf("shell: no fonts: %s\n", error.c_str());
        return 1;
    }
    double first = 0;
    if (!StartToTop(&first, &error)) {
        std::printf("shell: cannot load Main: %s\n", error.c_str());
        return 1;
    }
    double warm = bench::MedianMs(5, [&] {
        double ms = 0;
        StartToTop(&ms, &error);
    });
    std::printf("start-up to the first interactive top-page frame: %.1f ms cold, %.1f ms warm median (goal < 300 ms)\n",
                first, warm);

    {
        eng::Runtime runtime;
        eng::PhysicsWorld physics(runtime);
        eng::Input input(runtime);
        UseGameAssets(runtime);
        if (!runtime.scenes.LoadScene("Main", &error)) {
            std::printf("shell: cannot load Main: %s\n", error.c_str());
            return 1;
        }
        runtime.Frame(eng::kHeadlessFrame);
        // The load itself, and the frame after it, where the stage root takes the page.
        double loadMs = bench::MedianMs(11, [&] {
            ScIndex::instance->ChangeStage(2);
            runtime.Frame(eng::kHeadlessFrame);
            ScIndex::instance->UnloadStage();
            runtime.Frame(eng::kHeadlessFrame);
        });
        std::printf("stage load (StageA7 fixture with the hero): load + first frame + unload %.2f ms median "
                    "(goal < 50 ms)\n",
                    loadMs);
        runtime.scenes.Clear();
    }
    eng::Fonts::Shutdown();
    ProcessToTop();
    return 0;
}

}  // namespace

BENCH_REGISTER("shell", RunShellBench);
