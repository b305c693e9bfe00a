// What the hero costs: the dust effect made from its prefab at every contact, and a frame of
// the hero rolling on the ground (the push, the ground probe, the animator).
#include <cstdio>
#include <string>

#include "bench.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "game/stage/CharaPombo.h"
#include "game/stage/CharaPomboController.h"

namespace {

int RunHeroBench() {
    eng::Log::SetQuiet(true);
    eng::Runtime runtime;
    eng::PhysicsWorld physics(runtime);
    runtime.assetRoots = {ROLLWICK_TEST_ASSETS, ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
    std::string error;
    eng::Scene* scene = runtime.scenes.LoadScene("HeroGround", &error);
    if (!scene) {
        std::printf("hero: cannot load HeroGround: %s\n", error.c_str());
        return 1;
    }
    eng::GameObject* hero = scene->FindPath("StageRoot/StageBox/pombo");
    auto* chara = hero->GetComponent<CharaPombo>();
    auto* controller = hero->GetComponent<CharaPomboController>();
    for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 60);

    // A contact as the physics delivers it: the relay, the sound choice and the dust.
    eng::Collision2D hit;
    hit.gameObject = scene->FindPath("StageRoot/StageBox/ground");
    hit.relativeVelocity = {0, 1};
    hit.contacts.push_back({{-4.2f, -4.2f}, {0, 1}, 0});
    const double contact = bench::MedianMs(9, [&] {
        for (int i = 0; i < 100; ++i) chara->OnCollisionEnter2D(hit);
    }) / 100;
    runtime.Frame(2.0);  // the dust of the timing runs goes

    // 9 x 10 frames: 1.5 s of the exit run, well before the goal line.
    controller->SetStageClear();
    const double rolling = bench::MedianMs(9, [&] {
        for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60);
    }) / 10;
    if (!hero->activeSelf()) std::printf("hero: reached the goal during the timing\n");
    std::printf("hero contact (relay + dust effect from its prefab): %.3f ms median per contact\n", contact);
    std::printf("frame with the hero rolling on the ground (no drawing): %.3f ms median\n", rolling);
    return 0;
}

}  // namespace

BENCH_REGISTER("hero", RunHeroBench);
