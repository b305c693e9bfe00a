// The headless loop's own cost, and scene loading.
#include <cstdio>
#include <string>

#include "bench.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/motion/tween.h"

namespace {

// Gives each of the 250 parent objects a transform change in every frame, so the loop is timed
// with work to do.
class Spinner : public eng::Component {
public:
    float speed = 30;
    void Update() override {
        transform().SetLocalRotation(transform().localRotation() + speed * eng::Time::deltaTime());
    }
};
// The names here must match the "type" and "speed" keys that SceneText writes, or the loader
// cannot connect them.
ENG_REGISTER(Spinner, [](auto& t) { t.Field("speed", &Spinner::speed); });

class Pulser : public eng::Component {
public:
    // Never returns, so all 100 routines stay alive throughout the timing. Each cycle waits 0.1 s,
    // enlarges the object for one frame and restores it.
    eng::Routine DoPulse() {
        for (;;) {
            co_await eng::Wait(0.1);
            transform().SetLocalScale({1.1f, 1.1f, 1});
            co_await eng::NextFrame();
            transform().SetLocalScale({1, 1, 1});
        }
    }
};

// Lays the objects out in rows of 30: object 31 stands at (1, 1).
std::string SceneText(int objects) {
    std::string text = R"({ "name": "Root", "children": [)";
    for (int i = 0; i < objects; ++i) {
        if (i) text += ",";
        text += R"({ "name": "O)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 30) + ", " +
                std::to_string(i / 30) + R"(], "components": [ { "type": "Spinner", "speed": 12.5 } ], "children": [ { "name": "Child" } ] })";
    }
    return text + "] }";
}

int RunCoreBench() {
    eng::Log::SetQuiet(true);
    {
        eng::Runtime runtime;
        const std::string text = SceneText(250);  // 250 objects with a child each: 500 objects
        double loadMs = bench::MedianMs(21, [&] {
            std::string error;
            auto scene = eng::SceneLoader::ParseScene("Bench", text, "Bench.json", &error);
            runtime.scenes.AddScene(std::move(scene));
            // Inside the timed body, so the figure includes the teardown and each run starts with
            // no scene left over.
            runtime.scenes.Clear();
        });
        std::printf("scene load, 500 objects (parse, build, wire, activate): %.3f ms median (goal <= 10 ms)\n", loadMs);
    }
    {
        eng::Runtime runtime;
        std::string error;
        runtime.scenes.AddScene(eng::SceneLoader::ParseScene("Bench", SceneText(250), "Bench.json", &error));
        eng::Scene* scene = runtime.scenes.scenes().front().get();
        std::vector<eng::GameObject*> objects;
        scene->ForEachObject([&](eng::GameObject& o) { objects.push_back(&o); });
        // There are at least 500 objects, so the highest indices used, 99 * 5 = 495 here and 199 *
        // 2 + 1 = 399 for the tweens, stay in range.
        for (int i = 0; i < 100; ++i) {
            auto* p = objects[size_t(i * 5)]->AddComponent<Pulser>();
            p->StartRoutine(p->DoPulse());
        }
        // Endless yoyo loops keep the tweens running; finite ones of one second would end early
        // and make later frames cheaper.
        for (int i = 0; i < 200; ++i)
            eng::TweenLocalPosition(objects[size_t(i * 2 + 1)], {float(i % 7), 3, 0}, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
        for (int i = 0; i < 60; ++i) runtime.Frame(eng::kHeadlessFrame);  // warm up
        const int frames = 6000;
        double start = bench::NowMs();
        for (int i = 0; i < frames; ++i) runtime.Frame(eng::kHeadlessFrame);
        // A mean over all frames, not a median, so occasional slow frames count. At 0.1 ms the
        // line below shows 10000 frames/s.
        double perFrame = (bench::NowMs() - start) / frames;
        std::printf("headless loop, 500 objects + 100 routines + 200 tweens: %.4f ms per frame, %.0f frames/s "
                    "(goal <= 0.2 ms)\n",
                    perFrame, 1000.0 / perFrame);
        // Shows that the load was still there at the end of the timing.
        std::printf("  (routines %zu, tweens %zu running)\n", runtime.routines.count(), runtime.tweens->count());
    }
    return 0;
}

}  // namespace

BENCH_REGISTER("core", RunCoreBench);
