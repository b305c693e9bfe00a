/*
 * Drops brothers made from the AbcBros3 prefab into a small physics world and checks how they
 * walk, fall, bump and react to a hit. Each test builds its ground from static boxes, spawns
 * brothers above or on it, and lets time run with Step. A brother reports a fall through the
 * callback given to Init, which appends his type to a list shared by the whole fixture, so both
 * the number and the order of falls can be compared. Some contacts are handed straight to
 * OnCollisionEnter2D to control their speed and timing. The last test needs no world: it calls the
 * stage's arrangement rule on plain positions.
 */
#include "character_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/stages/forest/CharaAbcBros3.h"
#include "game/stages/forest/ScStageB101.h"

namespace {

// The walking brothers on a real physics world, in a stage box scaled 0.01 like a stage's:
// positions below are stage units, the path's top at y 0.
struct WalkingBrosTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::PhysicsWorld physics{runtime};
    eng::GameObject* stageBox = nullptr;
    // The types of the brothers that reported a fall, in the order of the reports. It is not
    // emptied between brothers, so a test that reuses it must clear it.
    std::vector<BrosType> falls;

    // At this scale 100 stage units are one world unit. Rigidbody velocities are in world units,
    // so a speed of 1.2 is 120 stage units a second.
    void SetUp() override {
        CharacterTest::SetUp();
        stageBox = scene->CreateObject("StageBox");
        stageBox->transform().SetLocalScale({0.01f, 0.01f, 1});
    }
    // The box has no rigidbody and so stays put. Its top lies at centre.y + size.y / 2: centre -50
    // and height 100 put the path's top at 0.
    eng::GameObject* Box(const char* name, eng::Vec2 centre, eng::Vec2 size) {
        eng::GameObject* o = scene->CreateObject(name, &stageBox->transform());
        o->transform().SetLocalPosition({centre.x, centre.y, 0});
        o->AddComponent<eng::BoxCollider2D>()->size = size;
        return o;
    }
    // Type and callback are set before the one frame run here, so his first update already finds
    // them. The callback writes into the fixture, which must therefore outlive him.
    CharaAbcBros3* Brother(BrosType type, float x, float y = 0) {
        std::string error;
        eng::GameObject* o = eng::SceneLoader::Instantiate("AbcBros3", &stageBox->transform(), scene, &error);
        EXPECT_TRUE(o) << error;
        if (!o) return nullptr;
        o->transform().SetLocalPosition({x, y, 0});
        auto* bros = o->GetComponent<CharaAbcBros3>();
        bros->brosType = type;
        bros->Init([this](BrosType t) { falls.push_back(t); });
        runtime.Frame(1.0 / 60);
        return bros;
    }
    static float X(const CharaAbcBros3* b) { return b->transform().localPosition().x; }
};

TEST_F(WalkingBrosTest, WalksSlowAndSteadyOnlyAfterSeeingWhereAndStopsWhenLetGo) {
    Box("path", {0, -50}, {3000, 100});
    CharaAbcBros3* bros = Brother(BrosType::B, 0);
    Step(0.5);
    bros->AnimationWalk(1);
    EXPECT_EQ(bros->transform().localScale().x, -100) << "he turns to face the right";
    EXPECT_EQ(bros->anim->skin, "bros_b_R");
    // Walking starts with a pause: 0.2 s after the order he has not moved, and the 2 s that follow
    // are enough to get him going.
    Step(0.2);
    EXPECT_FALSE(bros->isMoving) << "still perceiving";
    EXPECT_NEAR(X(bros), 0, 1);
    Step(2);
    EXPECT_TRUE(bros->isMoving);
    float top = 0;
    // One second is sampled frame by frame to catch the peak speed, which a single reading at the
    // end could miss. Below 1.2 he covers less than 120 units in it, so the 150 asked for below
    // includes ground gained during the step before.
    for (int i = 0; i < 60; ++i) {
        Step(1.0 / 60);
        top = std::max(top, bros->rigid->velocity().x);
    }
    EXPECT_LT(top, 1.2f) << "never faster than a slow walk";
    EXPECT_GT(X(bros), 150) << "about a world unit a second";
    bros->AnimationIdle();
    const float at = X(bros);
    Step(1);
    EXPECT_NEAR(X(bros), at, 25) << "friction stops him within a short step";
    EXPECT_FALSE(bros->isMoving) << "idle has played out";
    EXPECT_NEAR(bros->rigid->velocity().x, 0, 0.01f);
}

TEST_F(WalkingBrosTest, WhatHeLandsOnDecidesWhetherHeFell) {
    struct Case { const char* ground; bool falls; };
    const Case cases[] = {{"holeGround", true}, {"woodenBox", true}, {"path", false}};
    for (const Case& c : cases) {
        falls.clear();
        eng::GameObject* ground = Box(c.ground, {0, -250}, {400, 100});
        CharaAbcBros3* bros = Brother(BrosType::C, 0);
        Step(1.5);
        EXPECT_EQ(falls.size(), c.falls ? 1u : 0u) << c.ground;
        EXPECT_EQ(bros->hasFalled, c.falls) << c.ground;
        // Every case builds at the same spot, so the old brother and ground are switched off. Left
        // active, they would catch the next brother before he reached his own ground.
        bros->gameObject().SetActive(false);
        ground->SetActive(false);
    }
}

TEST_F(WalkingBrosTest, ReportsHisFallOnceEvenWhenHeTouchesTheGroundAgain) {
    eng::GameObject* ground = Box("holeGround", {0, -250}, {400, 100});
    CharaAbcBros3* bros = Brother(BrosType::A, 0);
    Step(1.5);
    // A second touch is tried in two ways: a contact passed in by hand, and a real one after he is
    // tossed upwards and lands again. Comparing the whole list checks the type as well as the
    // count.
    eng::Collision2D again;
    again.gameObject = ground;
    bros->OnCollisionEnter2D(again);
    bros->rigid->SetVelocity({0, 3});
    Step(1.5);
    EXPECT_EQ(falls, (std::vector<BrosType>{BrosType::A}));
}

TEST_F(WalkingBrosTest, ABrotherRestingOnAFallenBrotherInTheHoleHasFallen) {
    // A hole too narrow for two side by side: the second comes to rest on the first.
    Box("holeGround", {0, -400}, {120, 100});
    // The walls' inner faces are at -60 and 60, leaving a gap of 120. The hole's floor is at -350,
    // so the first brother starts 10 above it and has settled before the second is dropped from 0.
    Box("wallL", {-110, -150}, {100, 600});
    Box("wallR", {110, -150}, {100, 600});
    Brother(BrosType::B, 0, -340);
    Step(0.5);
    Brother(BrosType::C, 0, 0);
    Step(1.5);
    EXPECT_EQ(falls, (std::vector<BrosType>{BrosType::B, BrosType::C}));
}

TEST_F(WalkingBrosTest, WalkingOverTheHeadsOfFallenBrothersOnThePathIsNoFall) {
    // A hole a brother deep (and the contacts' skin), holding one fallen brother and too narrow
    // for a second; another walks over his head along the path.
    Box("pathL", {-375, -110}, {600, 220});
    // The path's blocks end at -75 and 75 with their tops at 0, and the hole's floor is at -221.5
    // + 50 = -171.5. The walker has to cross that gap of 150 on the fallen brother's head.
    Box("pathR", {375, -110}, {600, 220});
    Box("holeGround", {0, -221.5f}, {150, 100});
    CharaAbcBros3* down = Brother(BrosType::B, 20, -150);
    Step(1);
    // Fatal, because the count of 1 at the end proves nothing about the walker unless the first
    // brother has already fallen.
    ASSERT_EQ(falls.size(), 1u);
    CharaAbcBros3* walker = Brother(BrosType::A, -260);
    down->AnimationWalk(1);
    walker->AnimationWalk(1);
    Step(6);
    EXPECT_GT(X(walker), 200) << "he walks across";
    EXPECT_EQ(falls.size(), 1u) << "and never counts as fallen";
    EXPECT_FALSE(walker->hasFalled);
}

TEST_F(WalkingBrosTest, BumpSoundsComeAtMostTwiceASecond) {
    WithSound({"pombo_hit_soft"});
    Box("path", {0, -50}, {3000, 100});
    CharaAbcBros3* bros = Brother(BrosType::A, 0);
    eng::GameObject* rock = Box("rock", {600, 100}, {50, 50});
    eng::Collision2D bump;
    bump.gameObject = rock;
    bump.relativeVelocity = {4, 0};
    // Sounds made before this point, such as one from landing, are subtracted.
    const int before = Count("sound pombo_hit_soft");
    // The bumps come at 0, 0.2, 0.6 and 1.2 s. The first sounds, the second is too soon after it,
    // and the third sounds again. The fourth has waited long enough, but its relative speed of 2
    // is too soft, which leaves two.
    bros->OnCollisionEnter2D(bump);
    Step(0.2);
    bros->OnCollisionEnter2D(bump);
    Step(0.4);
    bros->OnCollisionEnter2D(bump);
    bump.relativeVelocity = {2, 0};
    Step(0.6);
    bros->OnCollisionEnter2D(bump);
    EXPECT_EQ(Count("sound pombo_hit_soft") - before, 2);
}

TEST_F(WalkingBrosTest, TheHitReactionPlaysOnce) {
    WithSound({"pombo_hit_soft"});
    CharaAbcBros3* bros = Brother(BrosType::C, 0);
    bros->AnimationHit();
    bros->AnimationHit();
    EXPECT_EQ(Count("sound pombo_hit_soft"), 1);
    // The hit plays on track 1, apart from the animation on track 0.
    EXPECT_EQ(bros->anim->CurrentAnimationName(1), "hit");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(StageB101, ArrangementNeedsTheThirdStrictlyBetweenAndHigher) {
    struct Case { eng::Vec3 p0, p1, p2; bool cleared; const char* what; };
    // The third position must have an x strictly between the other two, in either order, and a y
    // above both. In the fifth case -136 is above -150 but below -120, so it fails.
    const Case cases[] = {
        {{100, -150, 0}, {-100, -150, 0}, {0, -136, 0}, true, "A right, B left, C between and higher"},
        {{-100, -150, 0}, {100, -150, 0}, {0, -136, 0}, true, "the mirror clears too"},
        {{100, -150, 0}, {-100, -150, 0}, {100, -136, 0}, false, "a tie in x"},
        {{100, -150, 0}, {-100, -150, 0}, {0, -150, 0}, false, "as low as the others"},
        {{100, -150, 0}, {-100, -120, 0}, {0, -136, 0}, false, "lower than one neighbour"},
        {{100, -150, 0}, {0, -150, 0}, {-100, -136, 0}, false, "C outside, on the left"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScStageB101::IsArranged(c.p0, c.p1, c.p2), c.cleared) << c.what;
}

}  // namespace
