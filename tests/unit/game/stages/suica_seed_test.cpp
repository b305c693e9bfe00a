#include "character_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/stages/street/SuicaSeed.h"

namespace {

// Seeds in a stage's box: under a root scaled 0.01, so they fly 1500 of its units (15 world
// units) a second, with static targets beside them as the stage scenes have.
struct SeedTest : CharacterTest {
    eng::PhysicsWorld physics{runtime};
    eng::GameObject* root = scene->CreateObject("StageRoot");
    eng::GameObject* box = scene->CreateObject("StageBox", &root->transform());

    void SetUp() override {
        CharacterTest::SetUp();
        root->transform().SetLocalScale({0.01f, 0.01f, 1});
        SuicaSeed::heapedSeedCount = 0;
    }
    SuicaSeed* MakeSeed() {
        eng::GameObject* o = scene->CreateObject("seed", &box->transform());
        o->AddComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Kinematic;
        auto* circle = o->AddComponent<eng::CircleCollider2D>();
        circle->radius = 8;
        circle->isTrigger = true;
        return o->AddComponent<SuicaSeed>();
    }
    eng::GameObject* Target(const std::string& name, eng::Vec2 at, eng::Vec2 size, float rotation = 0,
                            bool trigger = true) {
        eng::GameObject* o = scene->CreateObject(name, &box->transform());
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->transform().SetLocalRotation(rotation);
        auto* b = o->AddComponent<eng::BoxCollider2D>();
        b->size = size;
        b->isTrigger = trigger;
        return o;
    }
    // Stage units to the world, as Launch takes the mouth.
    eng::Vec3 World(eng::Vec2 stage) const { return {stage.x * 0.01f, stage.y * 0.01f, 0}; }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
};

TEST_F(SeedTest, AFastSeedNeverPassesThroughAThinTarget) {
    // Each seed starts 300 units from a target 1 or 3 units thick, square to its flight or
    // slanted, and flies 25 units a frame at 60 frames a second, 75 at 20: it must report it.
    struct Case { float angle, thickness, targetTurn; double dt; };
    const Case cases[] = {
        {0, 1, 0, 1.0 / 60},    {180, 1, 0, 1.0 / 60},   {-90, 3, 90, 1.0 / 60}, {37, 1, 37, 1.0 / 60},
        {-123, 1, -123, 1.0 / 60}, {213, 3, 20, 1.0 / 60}, {0, 1, 0, 1.0 / 20}, {-58, 1, -40, 1.0 / 20},
    };
    Frames(1);
    for (const Case& c : cases) {
        SuicaSeed* seed = MakeSeed();
        const float r = c.angle * float(M_PI) / 180;
        const eng::Vec2 target{300 * std::cos(r), 300 * std::sin(r)};
        eng::GameObject* t = Target("fungi3", target, {c.thickness, 120}, c.targetTurn);
        Frames(1);  // the seed's first frame puts it away
        int reported = -1;
        seed->Launch(c.angle, World({0, 0}), std::function<void(int, eng::Vec3)>([&](int n, eng::Vec3) { reported = n; }));
        Frames(int(std::ceil(0.5 / c.dt)), c.dt);
        EXPECT_EQ(reported, 3) << "angle " << c.angle << " thickness " << c.thickness << " dt " << c.dt;
        EXPECT_FALSE(seed->gameObject().activeSelf()) << "a seed that hit a target vanishes";
        eng::Destroy(t);
        eng::Destroy(&seed->gameObject());
        Frames(1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SeedTest, SeedsVanishAtTheGroundAndTheChairBackAndOffTheScreen) {
    Target("s10_ground_w200", {0, -200}, {2000, 1});
    Target("chair2", {-200, 0}, {1, 200});
    Frames(1);
    const float angles[] = {-90, 180};
    for (float angle : angles) {
        SuicaSeed* seed = MakeSeed();
        Frames(1);
        seed->Launch(angle, World({0, 0}), std::function<void()>());
        Frames(10);
        EXPECT_FALSE(seed->gameObject().activeSelf()) << angle;
    }
    // The one that left the screen can fly again.
    SuicaSeed* again = MakeSeed();
    Frames(1);
    again->Launch(60, World({0, 0}), std::function<void()>());
    Frames(60);
    EXPECT_FALSE(again->gameObject().activeSelf());
    again->Launch(0, World({0, 0}), std::function<void()>());
    Frames(1);
    EXPECT_TRUE(again->gameObject().activeSelf());
}

TEST_F(SeedTest, TheFortyEighthSeedCompletesTheHeapOnceAndTheNextVanishes) {
    Target("chair1", {0, -300}, {200, 150});
    Frames(1);
    int completed = 0;
    std::vector<SuicaSeed*> seeds;
    for (int i = 0; i < SuicaSeed::kHeapPlaces + 1; ++i) seeds.push_back(MakeSeed());
    Frames(1);
    for (SuicaSeed* seed : seeds) {
        seed->Init({-60, -360});
        seed->Launch(-90, World({0, 0}), std::function<void()>([&] { ++completed; }));
        Frames(3);
    }
    Frames(60);
    EXPECT_EQ(SuicaSeed::heapedSeedCount, SuicaSeed::kHeapPlaces);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(seeds.back()->gameObject().activeSelf()) << "no place is left for the 49th";
    EXPECT_FALSE(seeds.back()->isHeaping);
    // Places fill the rows from heap place 0: the last of the first row, the first of the last.
    const eng::Vec3 eighth = seeds[7]->transform().localPosition();
    EXPECT_NEAR(eighth.x, -60 + 7 * SuicaSeed::seedMarginX, 2.01f);
    EXPECT_NEAR(eighth.y, -360, 2.01f);
    const eng::Vec3 top = seeds[40]->transform().localPosition();
    EXPECT_NEAR(top.x, -60, 2.01f);
    EXPECT_NEAR(top.y, -360 + 5 * SuicaSeed::seedMarginY, 2.01f);
    EXPECT_TRUE(seeds[40]->gameObject().activeSelf()) << "heaped seeds stay";
}

TEST(SeedTargets, OnlyFungiZeroToFiveAreTargets) {
    EXPECT_EQ(SuicaSeed::TargetNumber("fungi0"), 0);
    EXPECT_EQ(SuicaSeed::TargetNumber("fungi5"), 5);
    EXPECT_EQ(SuicaSeed::TargetNumber("fungi6"), -1);
    EXPECT_EQ(SuicaSeed::TargetNumber("fungi"), -1);
    EXPECT_EQ(SuicaSeed::TargetNumber("fungi12"), -1);
    EXPECT_EQ(SuicaSeed::TargetNumber("chair1"), -1);
}

}  // namespace

namespace {

// The developer's shortcut to the meal skips the puzzle and could start a second meal: no
// scene binding or script may reach it, while the stage's own handlers stay bindable.
TEST(SeedStages, TheShortcutToTheMealIsNoHandler) {
    for (const char* stage : {"ScStageA5", "ScStageA102"}) {
        const eng::TypeInfo* type = eng::ComponentRegistry::Get().Find(stage);
        ASSERT_TRUE(type) << stage;
        EXPECT_EQ(type->FindHandler("TouchDebugEat"), nullptr) << stage;
        for (const char* handler : {"TouchWindow", "DwonArea", "UpArea", "MoveArea"})
            EXPECT_NE(type->FindHandler(handler), nullptr) << stage << "." << handler;
    }
}

}  // namespace
