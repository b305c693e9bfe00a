// The physics world's cost per fixed step, with every body kept awake.
#include <cstdio>
#include <string>

#include "bench.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

/// Counts what it hears, so contact callbacks are part of the cost.
class Listener : public eng::Component {
public:
    int heard = 0;
    void OnCollisionEnter2D(const eng::Collision2D&) override { ++heard; }
    void OnCollisionExit2D(const eng::Collision2D&) override { ++heard; }
    void OnTriggerEnter2D(eng::Collider2D&) override { ++heard; }
};

// The position is local to the parent: under the 0.01 stage, (0, -800) lands at (0, -8) in the
// world.
eng::GameObject* Make(eng::Scene& scene, const std::string& name, eng::Vec2 at, eng::Transform* parent = nullptr) {
    eng::GameObject* o = scene.CreateObject(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

// A stage-like box under a 0.01 container: walls, a floor, a trigger, 50 loose bodies and
// 10 more hung on 10 joints (ropes, hinges, springs, welds).
void BuildWorld(eng::Scene& scene) {
    eng::GameObject* stage = Make(scene, "StageBox", {0, 0});
    // Sizes shrink with the stage too: the floor of 1000 x 40 is 10 x 0.4 in the world.
    stage->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::Transform* s = &stage->transform();
    auto wall = [&](const char* name, eng::Vec2 at, eng::Vec2 size) {
        Make(scene, name, at, s)->AddComponent<eng::BoxCollider2D>()->size = size;
    };
    wall("Floor", {0, -800}, {1000, 40});
    wall("Left", {-500, 0}, {40, 1600});
    wall("Right", {500, 0}, {40, 1600});
    // Covers y from -700 to -500, between the floor's top at -780 and the lowest row of loose
    // bodies, so falling bodies enter it and trigger callbacks are part of the load.
    eng::GameObject* zone = Make(scene, "Zone", {0, -600}, s);
    auto* trigger = zone->AddComponent<eng::BoxCollider2D>();
    trigger->size = {600, 200};
    trigger->isTrigger = true;
    zone->AddComponent<Listener>();

    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows: body 23 starts in column 3, row 2, at (-160, -320). The steps
        // of 80 and 90 exceed the largest body, 60 across, so none overlap at the start.
        eng::GameObject* o = Make(scene, "Loose" + std::to_string(i), {-400.0f + 80.0f * float(i % 10), -500.0f + 90.0f * float(i / 10)}, s);
        if (i % 2) o->AddComponent<eng::CircleCollider2D>()->radius = 30;
        else o->AddComponent<eng::BoxCollider2D>()->size = {55, 55};
        o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<Listener>();
    }
    for (int i = 0; i < 10; ++i) {
        eng::GameObject* o = Make(scene, "Hung" + std::to_string(i), {-400.0f + 90.0f * float(i), 550}, s);
        o->AddComponent<eng::BoxCollider2D>()->size = {40, 40};
        o->AddComponent<eng::Rigidbody2D>();
        // In world units, unlike the positions above: body 2 hangs at (-2.2, 5.5) and its hook is
        // at (-1.9, 7.5), a little to the right and 2 higher.
        eng::Vec2 hook{-4.0f + 0.9f * float(i) + 0.3f, 7.5f};
        eng::Joint2D* joint = nullptr;
        // Ten bodies over four kinds give three ropes, three hinges, two springs and two welds.
        switch (i % 4) {
            case 0: {
                auto* rope = o->AddComponent<eng::DistanceJoint2D>();
                rope->maxDistanceOnly = true;
                joint = rope;
                break;
            }
            case 1: joint = o->AddComponent<eng::HingeJoint2D>(); break;
            case 2: {
                auto* spring = o->AddComponent<eng::SpringJoint2D>();
                spring->frequency = 2;
                spring->dampingRatio = 0.2f;
                joint = spring;
                break;
            }
            default: joint = o->AddComponent<eng::FixedJoint2D>(); break;
        }
        // Switched off so that the anchor set by hand on the next line is kept.
        joint->autoConfigureConnectedAnchor = false;
        // Hinges and welds hold two points together, so their anchor is close to the body; ropes
        // and springs can span the distance up to the hook.
        joint->connectedAnchor = i % 4 == 1 || i % 4 == 3 ? o->transform().position().xy() + eng::Vec2{0.3f, 0} : hook;
        joint->anchor = {-20, 0};
    }
}

}  // namespace

// Times the same world twice, through whole runtime frames and then through Box2D alone, so the
// difference shows what the engine adds.
int RunPhysicsBench() {
    eng::Log::SetQuiet(true);
    eng::Runtime runtime;
    eng::PhysicsWorld physics(runtime);
    physics.SetAllowSleeping(false);  // asleep, bodies cost nothing and the figure means nothing
    eng::Scene* scene = runtime.scenes.CreateScene("Bench");
    BuildWorld(*scene);
    for (int i = 0; i < 50; ++i) runtime.Frame(eng::kFixedStep);  // everything falls into place

    int bodies = 0, joints = 0;
    // Each condition adds 0 or 1. Walls and the trigger have no rigidbody and are left out, so
    // BuildWorld's 50 loose and 10 hung bodies are what counts here.
    for (auto& pb : physics.bodies()) bodies += pb->rigidbody && pb->body->GetType() == b2_dynamicBody;
    for (eng::Joint2D* j : physics.joints()) joints += j->isJoined();

    const int steps = 1000;
    double start = bench::NowMs();
    for (int i = 0; i < steps; ++i) runtime.Frame(eng::kFixedStep);  // one fixed step a frame
    const double perStep = (bench::NowMs() - start) / steps;

    start = bench::NowMs();
    // 8 and 3 are Box2D's velocity and position iterations. This loop continues from where the
    // first left the bodies, so the work is similar but not identical, hence "about" in the
    // printed line.
    for (int i = 0; i < steps; ++i) physics.box2d().Step(float(eng::kFixedStep), 8, 3);
    const double box2dOnly = (bench::NowMs() - start) / steps;

    // Counted after both loops, so the printed number shows whether the bodies really stayed
    // awake.
    int awake = 0;
    for (auto& pb : physics.bodies()) awake += pb->body->IsAwake() && pb->body->GetType() == b2_dynamicBody;
    std::printf("physics step, %d dynamic bodies (%d awake) and %d joints, sleeping off: %.4f ms per step "
                "(goal <= 0.2 ms)\n",
                bodies, awake, joints, perStep);
    std::printf("  of which Box2D's own step: about %.4f ms; the rest is syncing objects, triggers and callbacks\n",
                box2dOnly);
    return 0;
}

// Runs as a static initialiser before main, which then finds the benchmark by this name on the
// command line.
BENCH_REGISTER("physics", RunPhysicsBench);
