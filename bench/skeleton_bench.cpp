// Posing and drawing skeletons: 20 characters of 30 bones, two tracks with cross-fades and IK,
// the way a busy stage would run them. Prints milliseconds per frame.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/runtime.h"

namespace {

constexpr int kSkeletons = 20;
constexpr int kBones = 30;
constexpr int kWarmupFrames = 120;
// At the fixed step of 1/60 s used below, this is 20 simulated seconds of measured play after 2
// seconds of warm-up.
constexpr int kFrames = 1200;

/// Counts the draws and folds their transforms together, so none of the work can be skipped.
class CountingContext : public eng::RenderContext {
public:
    long draws = 0;
    double checksum = 0;
    // The position, one matrix term and the alpha all reach the printed checksum, which makes the
    // results of posing observable.
    void DrawSprite(const eng::Sprite&, const eng::Affine2& m, eng::Color tint, bool, bool) override {
        ++draws;
        checksum += m.tx + m.ty + m.a + tint.a;
    }
    void DrawSlicedSprite(const eng::Sprite&, const eng::Affine2&, eng::Vec2, eng::Color) override {}
    void FillPolygon(const std::vector<eng::Vec2>&, eng::Color) override {}
    void DrawLines(const std::vector<eng::Vec2>&, bool, eng::Color, float) override {}
    float unitScale() const override { return eng::kWorldUnitsPerCanvasUnit; }
    void SetBlend(eng::BlendMode) override {}
    float PixelsPerUnit() const override { return 100; }
};

std::string Num(double v) { return std::to_string(v); }

// A body of five chains hanging from the root, every bone drawn, every bone animated by bezier
// keys, a second animation to cross-fade to, a layer for track 1 and two IK arms.
std::string BenchSkeletonJson() {
    // The root has no parent and opens the array, so the loop can start at 1 and put a comma
    // before each bone. A parent's index is lower than its child's throughout.
    std::string bones = R"({ "name": "b0" })", slots, skin, walk, run, wave;
    for (int i = 1; i < kBones; ++i) {
        // Chains of six: bone 1, 7, 13... hang from the root, the others from the bone before.
        std::string parent = (i - 1) % 6 == 0 ? "b0" : "b" + std::to_string(i - 1);
        // The setup angles spread over -45 to 44 degrees: bone 1 gets 37 - 45 = -8, bone 5 gets
        // 185 % 90 - 45 = -40.
        bones += R"(, { "name": "b)" + std::to_string(i) + R"(", "parent": ")" + parent + R"(", "x": 20, "rotation": )" +
                 Num((i * 37) % 90 - 45) + R"(, "length": 20 })";
    }
    for (int i = 0; i < kBones; ++i) {
        std::string b = "b" + std::to_string(i);
        slots += std::string(i ? ", " : "") + R"({ "name": ")" + b + R"(", "bone": ")" + b + R"(", "attachment": "part" })";
        skin += std::string(i ? ", " : "") + "\"" + b + R"(": { "part": { "sprite": "bench/part.svg#part", "x": 10, "rotation": 90 } })";
        std::string curve = R"("curve": [0.25, 0.1, 0.25, 1])";
        std::string rotate = R"("rotate": [ { "time": 0, "angle": 0, )" + curve + R"( }, { "time": 0.5, "angle": )" +
                             Num(10 + i % 7) + ", " + curve + R"( }, { "time": 1, "angle": 0 } ])";
        std::string extra;
        // Only the walk moves or scales bones, while the run keys rotation alone. A cross-fade
        // between them therefore takes both weighting paths: shared rotations, and properties that
        // just one side keys.
        if (i % 3 == 0)
            extra = R"(, "translate": [ { "time": 0, "x": 0, "y": 0, )" + curve + R"( }, { "time": 1, "x": 4, "y": 2 } ])";
        if (i % 3 == 1) extra = R"(, "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 1.1, "y": 0.9 } ])";
        walk += std::string(i ? ", " : "") + "\"" + b + "\": { " + rotate + extra + " }";
        run += std::string(i ? ", " : "") + "\"" + b + R"(": { "rotate": [ { "time": 0, "angle": -5 }, { "time": 0.4, "angle": )" +
               Num(20 - i % 5) + R"( }, { "time": 0.8, "angle": -5 } ] })";
        // Bone 0 is not in this layer, so the separator depends on whether the text is still
        // empty, not on the index; the first entry is b2.
        if (i % 3 == 2)
            wave += std::string(wave.empty() ? "" : ", ") + "\"" + b +
                    R"(": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.3, "angle": 25 }, { "time": 0.6, "angle": 0 } ] })";
    }
    // Each arm is a parent and child inside one chain, and its target is the first bone of the
    // next chain. Renumbering bones or changing the chain length of six means choosing these names
    // again.
    return R"({ "bones": [ )" + bones + R"( ], "slots": [ )" + slots + R"( ], "skins": { "default": { )" + skin +
           R"( } }, "ik": [ { "name": "armA", "bones": ["b4", "b5"], "target": "b7" },
                            { "name": "armB", "bones": ["b10", "b11"], "target": "b13", "bendPositive": false } ],
           "events": { "step": { "string": "tap" } },
           "animations": { "walk": { "bones": { )" + walk + R"( }, "events": [ { "time": 0.5, "name": "step" } ] },
                           "run": { "bones": { )" + run + R"( } }, "wave": { "bones": { )" + wave + R"( } } } })";
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int RunSkeletonBench() {
    eng::Sprite part;
    part.name = "bench/part.svg#part";
    part.size = {24, 40};
    // Whatever sprite name the JSON holds, the answer is this one local. The lambda captures it by
    // reference, so the resolver is cleared on the error return as well as after the last frame.
    eng::SkeletonData::SetSpriteResolver([&part](const std::string&, std::string*) { return &part; });
    std::string error;
    auto data = eng::SkeletonData::Parse("bench", BenchSkeletonJson(), "bench.json", &error);
    if (!data) {
        std::printf("skeleton bench: %s\n", error.c_str());
        eng::SkeletonData::SetSpriteResolver(nullptr);
        return 1;
    }

    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("Bench");
    std::vector<eng::SkeletonAnimation*> skeletons;
    long events = 0;
    for (int i = 0; i < kSkeletons; ++i) {
        eng::GameObject* o = scene->CreateObject("Skeleton" + std::to_string(i));
        // Five columns two units apart and four rows three units apart: skeleton 7 stands at x = 2
        // * 2 - 4 = 0, y = 1 * 3 - 6 = -3.
        o->transform().SetPosition({float(i % 5) * 2 - 4, float(i / 5) * 3 - 6, 0});
        auto* anim = o->AddComponent<eng::SkeletonAnimation>();
        anim->SetSkeletonData(data);
        anim->SetAnimation(0, "walk", true)->trackTime = 0.05f * float(i);
        // Track 1 is posed after track 0, so the wave pulls its bones 70% of the way from the
        // gait's angle to its own.
        anim->SetAnimation(1, "wave", true)->alpha = 0.7f;
        anim->state()->onEvent.Add([&events](eng::TrackEntry&, const eng::Event&) { ++events; });
        skeletons.push_back(anim);
    }

    CountingContext context;
    const float dt = 1.0f / 60;
    std::chrono::steady_clock::duration pose{}, draw{};
    for (int frame = 0; frame < kWarmupFrames + kFrames; ++frame) {
        // The timers and the draw count restart here, which is why the averages divide by kFrames
        // alone.
        if (frame == kWarmupFrames) {
            pose = draw = {};
            context.draws = 0;
        }
        // Every half second each skeleton cross-fades to its other gait.
        if (frame % 30 == 0)
            for (auto* anim : skeletons) anim->SetAnimation(0, frame % 60 == 0 ? "walk" : "run", true)->mixDuration = 0.2f;
        // The gait change above happens before the clock is read, so starting an animation is not
        // timed, but the 0.2 s blend it causes is: about 12 of every 30 frames.
        auto t0 = std::chrono::steady_clock::now();
        // All skeletons are posed before the first is drawn, so three clock readings per frame are
        // enough to split the two costs.
        for (auto* anim : skeletons) anim->Advance(dt);
        auto t1 = std::chrono::steady_clock::now();
        for (auto* anim : skeletons) anim->Draw(context);
        auto t2 = std::chrono::steady_clock::now();
        pose += t1 - t0;
        draw += t2 - t1;
    }
    eng::SkeletonData::SetSpriteResolver(nullptr);

    double poseMs = Ms(pose) / kFrames, drawMs = Ms(draw) / kFrames;
    std::printf("skeleton bench: %d skeletons x %d bones (%d slots, 2 tracks, cross-fades, 2 IK)\n", kSkeletons,
                kBones, kBones);
    // The draws per frame come from an integer division: 20 skeletons showing all 30 slots give
    // 600. A missed goal is only printed and the return value stays 0.
    std::printf("skeleton bench: %.4f ms per frame (pose %.4f, draw %.4f); %ld draws per frame; goal <= 0.5 ms: %s\n",
                poseMs + drawMs, poseMs, drawMs, context.draws / kFrames, poseMs + drawMs <= 0.5 ? "met" : "MISSED");
    // Both figures also include the warm-up, since only the draw count was reset.
    std::printf("skeleton bench: %ld events, checksum %.1f\n", events, context.checksum);
    return 0;
}

BENCH_REGISTER("skeleton", RunSkeletonBench);
