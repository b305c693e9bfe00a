#include "character_fixture.h"
#include "game/stages/street/CharaGymnast3.h"

namespace {

struct Gymnast3Test : CharacterTest {
    eng::Audio audio{runtime};
    eng::SkeletonAnimation* anim = nullptr;
    CharaGymnast3* gymnast = nullptr;

    void Make(GymnastType type) {
        eng::GameObject* o = scene->CreateObject("Gymnast");
        anim = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("gymnast3", &error)) << error;
        gymnast = o->AddComponent<CharaGymnast3>();
        gymnast->gymnastType = type;
        runtime.Frame(1.0 / 60);  // Start: the event listener goes on, startY is taken
    }
    void MakeStanding(int* landed) {
        Make(GymnastType::Stand);
        gymnast->InitStand([landed] { ++*landed; });
    }
};

TEST_F(Gymnast3Test, SkeletonHasWhatTheStagesAskFor) {
    std::string error;
    auto data = eng::SkeletonData::Load("gymnast3", &error);
    ASSERT_TRUE(data) << error;
    for (const char* name : {"idle", "jump", "rise", "surprise", "stand_ready", "stand_jump1", "stand_jump2"})
        EXPECT_TRUE(data->FindAnimation(name)) << name;
    EXPECT_TRUE(data->FindSkin("girl"));
    // Only the big jump lands: a "landing" anywhere else would clear the stand on a small hop.
    for (const char* name : {"idle", "jump", "rise", "surprise", "stand_ready", "stand_jump1", "stand_jump2"}) {
        int landings = 0;
        for (const eng::Event& e : data->FindAnimation(name)->events) landings += e.stringValue == "landing";
        EXPECT_EQ(landings, std::string(name) == "stand_jump2" ? 1 : 0) << name;
    }
    // The lean is scrubbed over 0..2 s, upright at 1 s.
    EXPECT_FLOAT_EQ(data->FindAnimation("stand_ready")->duration, 2);
    // The startle loops over whatever the body does, so it keys only the effect parts.
    for (const eng::BoneTimeline& t : data->FindAnimation("surprise")->bones) {
        const std::string& bone = data->bones[size_t(t.bone)].name;
        EXPECT_TRUE(bone == "sweat" || bone == "shock") << bone;
    }
}

TEST_F(Gymnast3Test, ReleaseAtZeroLeanStillHopsQuietly) {
    WithSound({"jump"});
    int landed = 0;
    MakeStanding(&landed);
    gymnast->JumpStand();
    EXPECT_EQ(Count("sound jump"), 1);
    EXPECT_TRUE(gymnast->isAngleTweening);
    EXPECT_FALSE(gymnast->hasCleared);
    // p = 0.1: the hop lasts 0.19 s and throws the lean to -1.2.
    Step(0.2);
    EXPECT_FALSE(gymnast->isAngleTweening);
    EXPECT_NEAR(gymnast->angle, -1.2f, 0.2f);
    Step(1);
    EXPECT_NEAR(gymnast->transform().localPosition().y, gymnast->startY, 1e-3) << "the hop came back down";
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Gymnast3Test, ScrubbedTimeStaysWithinTheLeanAnimation) {
    int landed = 0;
    MakeStanding(&landed);
    for (float lean : {40.0f, -40.0f, 0.0f, 5.0f}) {
        gymnast->angle = lean;
        gymnast->velocity = 0;
        gymnast->destinationAngle = lean;
        runtime.Frame(1.0 / 60);
        const float want = std::clamp(lean * CharaGymnast3::pressPoint + 1, 0.0f, 2.0f);
        EXPECT_NEAR(gymnast->standReadyTrack->trackTime, want, 1e-3) << lean;
    }
}

TEST_F(Gymnast3Test, PumpedInRhythmTheLeanGrowsToTheBigJump) {
    int landed = 0;
    MakeStanding(&landed);
    // Press, let go at the top of each swing back, press again once let go.
    std::vector<float> releases;
    gymnast->destinationAngle = 1;
    float prev = 0;
    for (int frame = 0; frame < 60 * 6 && !gymnast->hasCleared; ++frame) {
        runtime.Frame(1.0 / 60);
        if (!gymnast->isAngleTweening && prev > 0 && gymnast->velocity <= 0 && gymnast->angle > 0) {
            releases.push_back(gymnast->angle);
            gymnast->JumpStand();
            gymnast->destinationAngle = 1;  // pressed again during the hop: kept
        }
        prev = gymnast->velocity;
    }
    ASSERT_TRUE(gymnast->hasCleared);
    ASSERT_EQ(releases.size(), 3u);
    EXPECT_LT(releases[0], releases[1]);
    EXPECT_GT(releases[2], CharaGymnast3::kBigJumpShare * gymnast->maxAngle);
    Step(2.5);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(anim->CurrentAnimationName(2), "surprise");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Gymnast3Test, AfterTheBigJumpReleasesDoNothingAndTheSpringStops) {
    WithSound({"jump"});
    int landed = 0;
    MakeStanding(&landed);
    gymnast->angle = 10;
    gymnast->JumpStand();
    EXPECT_TRUE(gymnast->hasCleared);
    EXPECT_EQ(anim->CurrentAnimationName(1), "stand_jump2");
    gymnast->JumpStand();
    gymnast->destinationAngle = 1;
    Step(0.5);
    EXPECT_EQ(Count("sound jump"), 1);
    EXPECT_FLOAT_EQ(gymnast->angle, 10);
    Step(2);
    gymnast->JumpStand();
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(Count("sound jump"), 1);
}

TEST_F(Gymnast3Test, HopCallbackWaitsForTheHopNotAStartleOnAnotherTrack) {
    Make(GymnastType::Rise);
    int done = 0;
    gymnast->AnimationSurprise(1);
    gymnast->AnimationJump([&] { ++done; });
    Step(0.65);  // the startle's first loop (0.6 s) has completed, the hop (0.7 s) not
    EXPECT_EQ(done, 0);
    Step(0.2);
    EXPECT_EQ(done, 1);
    gymnast->AnimationRise();
    Step(0.4);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
