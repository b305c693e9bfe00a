#include "character_fixture.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/stage/TriggerSender.h"
#include "game/stages/cave/CharaAbcBros5.h"

namespace {

// A fan of stage C8 under a balloon that floats still (no gravity), in a stage box scaled 0.01.
struct CheeringFanTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::PhysicsWorld physics{runtime};
    CharaAbcBros5* fan = nullptr;
    eng::Rigidbody2D* balloon = nullptr;

    // The balloon's centre, in the stage box's canvas units; the fan stands at the origin and
    // pushes from (-70, 150), his reach 180 x 320 centred at (0, 360).
    void Make(int brosType, eng::Vec2 balloonAt) {
        eng::GameObject* box = scene->CreateObject("StageBox");
        box->transform().SetLocalScale({0.01f, 0.01f, 1});
        eng::GameObject* ball = scene->CreateObject("Balloon", &box->transform());
        ball->transform().SetLocalPosition({balloonAt.x, balloonAt.y, 0});
        balloon = ball->AddComponent<eng::Rigidbody2D>();
        balloon->mass = 1;
        balloon->gravityScale = 0;
        ball->AddComponent<eng::CircleCollider2D>()->radius = 104;

        eng::GameObject* f = scene->CreateObject("Fan", &box->transform());
        eng::GameObject* skel = scene->CreateObject("Skel", &f->transform());
        skel->transform().SetLocalScale({100, 100, 1});
        auto* anim = skel->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("fans", &error)) << error;
        eng::GameObject* area = scene->CreateObject("HitArea", &f->transform());
        area->transform().SetLocalPosition({-70, 150, 0});
        auto* trigger = area->AddComponent<eng::BoxCollider2D>();
        trigger->isTrigger = true;
        trigger->size = {180, 320};
        trigger->offset = {70, 210};
        fan = f->AddComponent<CharaAbcBros5>();
        fan->brosType = brosType;
        fan->hitArea = area->AddComponent<TriggerSender>();
        fan->balloon = ball;
        Step(0.1);
    }
    eng::Vec2 Velocity() const { return balloon->velocity(); }
    const eng::Attachment* Pen() const { return fan->anim->skeleton()->FindSlot("penR")->attachment(); }
};

TEST_F(CheeringFanTest, BareHandedCheerPushesOnceALittleAwayFromHisReachsPlace) {
    WithSound({"injecting_air"});
    Make(0, {40, 360});
    ASSERT_TRUE(fan->isStayingHitArea);
    fan->AnimationCheer();
    EXPECT_EQ(Count("sound injecting_air"), 1);
    EXPECT_EQ(fan->anim->CurrentAnimationName(), "spectator_cheer");
    EXPECT_FLOAT_EQ(fan->anim->GetCurrent(0)->mixDuration, 0.1f);
    Step(0.3);
    // 30 N for one 0.02 s step on 1 kg, along (110, 210) from (-70, 150) to (40, 360).
    const eng::Vec2 v = Velocity();
    EXPECT_NEAR(v.Length(), 30 * 0.02f, 0.02f);
    EXPECT_NEAR(v.x / v.y, 110.0f / 210.0f, 0.02f);
    const eng::Vec2 after = Velocity();
    Step(1);
    EXPECT_NEAR(Velocity().Length(), after.Length(), 1e-3f) << "one push per cheer";
    EXPECT_FALSE(fan->isForward);
}

TEST_F(CheeringFanTest, CheerOutsideHisReachPushesNothing) {
    Make(0, {400, 360});
    ASSERT_FALSE(fan->isStayingHitArea);
    fan->AnimationCheer();
    Step(0.5);
    EXPECT_FLOAT_EQ(Velocity().Length(), 0);
    fan->HavePen();
    fan->AnimationCheer();
    Step(0.5);
    EXPECT_FLOAT_EQ(Velocity().Length(), 0);
}

TEST_F(CheeringFanTest, PenlightGivesHisOwnSkinFromTheSetupPose) {
    for (int n : {0, 1, 2}) {
        Make(n, {0, 360});
        EXPECT_EQ(Pen(), nullptr) << n;
        fan->HavePen();
        EXPECT_TRUE(fan->isHavePen);
        ASSERT_NE(Pen(), nullptr) << n;
        EXPECT_EQ(Pen()->spriteName, std::string("stages/C8/fans.svg#pen_") + "abc"[n]) << n;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CheeringFanTest, WavingPushesHardThenDrivesRightForThirtyOneSteps) {
    Make(1, {-70, 500});
    ASSERT_TRUE(fan->isStayingHitArea);
    fan->HavePen();
    fan->AnimationCheer();
    EXPECT_EQ(fan->anim->CurrentAnimationName(), "spectator_light");
    EXPECT_TRUE(fan->anim->GetCurrent(0)->loop);
    // Straight up from (-70, 150): 200 N for a step is 4 m/s.
    Step(0.05);
    EXPECT_TRUE(fan->isForward);
    EXPECT_GT(Velocity().y, 3.5f);
    // Still in his reach, but no second push while the drive is on; the drive adds 2 N to the
    // right each step while the balloon is slower than 1 m/s that way.
    fan->balloon->transform().SetLocalPosition({-70, 500, 0});
    balloon->SetVelocity({0, 0});
    int steps = 0;
    while (fan->isForward && steps < 100) {
        Step(0.02);
        ++steps;
    }
    EXPECT_NEAR(fan->forwardCount, CharaAbcBros5::kForwardSteps, 0);
    EXPECT_NEAR(Velocity().x, CharaAbcBros5::kForwardSteps * 2 * 0.02f, 0.15f);
}

TEST_F(CheeringFanTest, LettingGoStopsTheWaving) {
    Make(2, {2000, 360});
    fan->HavePen();
    fan->AnimationCheer();
    Step(0.1);
    EXPECT_TRUE(bool(fan->crAnimationCheer));
    fan->AnimationIdle();
    EXPECT_FALSE(bool(fan->crAnimationCheer));
    EXPECT_EQ(fan->anim->CurrentAnimationName(), "spectator_idle");
    EXPECT_FLOAT_EQ(fan->anim->GetCurrent(0)->mixDuration, 0.1f);
}

}  // namespace
