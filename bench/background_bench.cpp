// What a chapter background costs while it scrolls between stages: one frame of the background
// prefab alone (sky, far and middle layers, ground, item base), drawn by the software renderer
// the headless runs use, per chapter, and the draws it takes.
#include <cstdio>
#include <string>

#include "bench.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_context.h"
#include "game/shell/ScIndex.h"
#include "game/stage/BackGroundController.h"
#include "game/stage/ScrollTexture.h"

namespace {

int RunBackgroundBench() {
    eng::Log::SetQuiet(true);
    std::string error;
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::CreateSoftware(1080, 1920, &error);
    if (!renderer) {
        std::printf("background: %s: skipped\n", error.c_str());
        return 0;
    }
    const char* names[] = {"Street", "Forest", "Cave"};
    for (int chapter = 0; chapter < 3; ++chapter) {
        eng::Runtime runtime;
        runtime.assetRoots = {ROLLWICK_TEST_BUILD_ASSETS, ROLLWICK_TEST_ASSETS, ROLLWICK_BUILD_ASSETS,
                              ROLLWICK_SOURCE_ASSETS};
        eng::Scene* scene = runtime.scenes.LoadScene("BackgroundTest", &error);
        eng::GameObject* indexObject = scene ? scene->FindName("Index") : nullptr;
        ScIndex* index = indexObject ? indexObject->GetComponent<ScIndex>() : nullptr;
        if (!index) {
            std::printf("background: cannot load the test scene: %s\n", error.c_str());
            return 1;
        }
        // The rig's index is never started; the benchmark stands in for the pages.
        ScIndex::instance = index;
        index->backGroundType = BackGroundType(chapter);
        BackGroundController& bg = *index->backGroundController;
        runtime.Frame(eng::kHeadlessFrame);
        bg.Init();
        bg.SetPartProperty();
        bg.backBox->SetActive(true);
        bg.itemBase->gameObject().SetActive(true);
        bg.isBgMoving = true;
        bg.masterSpeedScale = 1;
        renderer->textures().Preload();
        auto frame = [&] {
            runtime.Frame(eng::kHeadlessFrame);
            renderer->DrawFrame(nullptr);
            renderer->Present();
        };
        for (int i = 0; i < 10; ++i) frame();
        renderer->context().ResetCounters();
        frame();
        const int draws = renderer->context().drawCalls();
        const double ms = bench::MedianMs(61, frame);
        std::printf("background %s scrolling at full speed, software 1080 x 1920: %.2f ms a frame median, %d draw calls, "
                    "%d renderers\n",
                    names[chapter], ms, draws, renderer->drawnLastFrame());
        std::fflush(stdout);
        ScIndex::instance = nullptr;
    }
    return 0;
}

}  // namespace

BENCH_REGISTER("background", RunBackgroundBench);
