#include "character_fixture.h"
#include "game/stages/forest/CharaKarate3.h"

namespace {

// The karate man of stage B6 on his real skeleton, placed as the stage places him: scale 100
// under a stage scaled 0.01, so skeleton units are stage units, his feet at the origin.
struct Karate3Test : CharacterTest {
    eng::SkeletonAnimation* anim = nullptr;
    CharaKarate3* karate = nullptr;

    void Make() {
        eng::GameObject* stageBox = scene->CreateObject("StageBox");
        stageBox->transform().SetLocalScale({0.01f, 0.01f, 1});
        eng::GameObject* o = scene->CreateObject("karate");
        o->transform().SetParent(&stageBox->transform(), false);
        o->transform().SetLocalScale({100, 100, 1});
        anim = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("karate3", &error)) << error;
        anim->SetAnimation(0, "idle", false);
        karate = o->AddComponent<CharaKarate3>();
        Step(1.0 / 60);
    }
    // The top of the raised fist, in stage units over the path.
    float FistTop() const { return anim->FindBone("forearmR")->LocalToWorld({55 + 22, 0}).y * 100; }
    // How high his feet are off the path, in stage units.
    float Height() const { return karate->transform().localPosition().y; }
};

TEST_F(Karate3Test, OneJumpAtATimeStrikesOnceAtTheTopAndLandsWhereItBegan) {
    Make();
    int hits = 0, others = 0;
    float fistAtHit = 0, heightAtHit = 0;
    karate->AnimateJump([&] {
        ++hits;
        fistAtHit = FistTop();
        heightAtHit = Height();
    });
    EXPECT_TRUE(karate->isJumpping);
    EXPECT_EQ(anim->CurrentAnimationName(0), "upPunch");
    Step(0.1);
    // A touch in the air is no second jump.
    karate->AnimateJump([&] { ++others; });
    Step(0.1);
    EXPECT_EQ(hits, 1) << "the fist meets the block 0.16 s in";
    // Near the top of the jump, with the fist straight up: the scene's block hangs with its
    // foot 500 over the path, so the fist must reach it there and not before.
    EXPECT_GT(heightAtHit, 90);
    EXPECT_NEAR(fistAtHit, 495, 20);
    Step(0.3);
    EXPECT_FALSE(karate->isJumpping);
    EXPECT_NEAR(Height(), 0, 0.01);
    EXPECT_EQ(anim->CurrentAnimationName(0), "idle");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(others, 0);
    // Landed, he jumps again.
    karate->AnimateJump([&] { ++others; });
    Step(0.5);
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Karate3Test, StandingHisFistsStayWellUnderTheBlock) {
    Make();
    Step(0.5);
    for (const char* bone : {"forearmL", "forearmR", "head"})
        EXPECT_LT(anim->FindBone(bone)->worldPosition().y * 100, 400) << bone;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Karate3Test, HeBlinksThroughThePunch) {
    Make();
    eng::TrackEntry* blink = anim->state()->GetCurrent(1);
    ASSERT_TRUE(blink);
    EXPECT_EQ(blink->animationName(), "blink");
    EXPECT_TRUE(blink->loop);
    karate->AnimateJump(nullptr);
    Step(0.5);
    EXPECT_EQ(anim->state()->GetCurrent(1), blink);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
