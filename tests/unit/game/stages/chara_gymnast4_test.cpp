#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "game/stages/forest/CharaGymnast4.h"

namespace {

// Every state of the four limbs: empty or one of the four colours.
template <class Fn>
void ForEachState(Fn fn) {
    for (int a = -1; a < 4; ++a)
        for (int b = -1; b < 4; ++b)
            for (int c = -1; c < 4; ++c)
                for (int d = -1; d < 4; ++d) fn(std::array<int, 4>{a, b, c, d});
}

// Heights as the scene gives them: spots at 250 and 480, her hips at 240.
void PlaceAsInTheStage(CharaGymnast4& g) {
    g.startBodyRot = 90;
    g.startBodyPos = {0, 240};
    g.bodyY_Top = 240;
    g.bodyY_Btm = 10;
    g.bodyY_Mid = 125;
    g.bodyY_Btm2 = -116.5f;
}

TEST(CharaGymnast4, SixteenWinningPoses) {
    const std::array<int, 4> wins[] = {
        {-1, 0, -1, 2}, {1, 0, -1, 2}, {-1, 0, 3, 2}, {1, 0, 3, 2},
        {2, -1, 0, -1}, {2, 3, 0, -1}, {2, -1, 0, 1}, {2, 3, 0, 1},
        {2, -1, -1, 0}, {2, 3, -1, 0}, {2, -1, 1, 0}, {2, 3, 1, 0},
        {-1, 0, 2, -1}, {1, 0, 2, -1}, {-1, 0, 2, 3}, {1, 0, 2, 3}};
    int count = 0;
    ForEachState([&](const std::array<int, 4>& s) {
        bool listed = false;
        for (const auto& w : wins) listed |= w == s;
        EXPECT_EQ(CharaGymnast4::IsWinning(s), listed) << s[0] << " " << s[1] << " " << s[2] << " " << s[3];
        count += CharaGymnast4::IsWinning(s);
    });
    EXPECT_EQ(count, 16);
}

// The stage opens because every win lays her sideways at the spots' middle height, which the
// scene keeps high enough for the hero to roll under.
TEST(CharaGymnast4, EveryWinLiesSidewaysAtMidHeight) {
    CharaGymnast4 g;
    PlaceAsInTheStage(g);
    ForEachState([&](const std::array<int, 4>& s) {
        if (!CharaGymnast4::IsWinning(s)) return;
        const CharaGymnast4::BodyGoal goal = g.GoalOf(s);
        EXPECT_FLOAT_EQ(std::fabs(goal.rotation - g.startBodyRot), 90) << s[0] << s[1] << s[2] << s[3];
        EXPECT_FLOAT_EQ(goal.position.y, g.startBodyPos.y + g.bodyY_Mid);
        EXPECT_FLOAT_EQ(std::fabs(goal.position.x - g.startBodyPos.x), g.bodyX_Dis);
    });
}

TEST(CharaGymnast4, PoseRuleRows) {
    CharaGymnast4 g;
    PlaceAsInTheStage(g);
    struct Case {
        std::array<int, 4> limbs;
        float rotation, x, y;
    };
    const float d = g.bodyX_Dis;
    const Case cases[] = {
        {{-1, -1, -1, -1}, 0, 0, 0},                       // nothing pulls: standing
        {{-1, -1, 2, 3}, 110, d, g.bodyY_Btm},             // both feet right, no hands
        {{-1, -1, 2, -1}, 70, d, g.bodyY_Btm},             // one foot right
        {{-1, 3, 2, -1}, -30, 2.5f * d, g.bodyY_Mid},      // a hand and a foot right
        {{-1, -1, 2, 0}, 0, 0, g.bodyY_Btm2},              // feet crossed
        {{1, -1, 2, 0}, 10, -d, g.bodyY_Btm2},             // feet crossed, a hand left
        {{3, -1, 2, 0}, -10, d, g.bodyY_Btm2},             // feet crossed, a hand right
        {{1, 0, -1, -1}, 80, -d, g.bodyY_Mid},             // both hands left
        {{-1, 0, -1, -1}, 60, -d, g.bodyY_Mid},            // one hand left
        {{-1, 3, -1, -1}, -60, d, g.bodyY_Mid},            // one hand right
        {{2, 0, -1, -1}, 0, 0, g.bodyY_Mid},               // hands crossed
    };
    for (const Case& c : cases) {
        const CharaGymnast4::BodyGoal goal = g.GoalOf(c.limbs);
        const std::string name = std::to_string(c.limbs[0]) + " " + std::to_string(c.limbs[1]) + " " +
                                 std::to_string(c.limbs[2]) + " " + std::to_string(c.limbs[3]);
        EXPECT_FLOAT_EQ(goal.rotation, g.startBodyRot + c.rotation) << name;
        EXPECT_FLOAT_EQ(goal.position.x, g.startBodyPos.x + c.x) << name;
        EXPECT_FLOAT_EQ(goal.position.y, g.startBodyPos.y + c.y) << name;
    }
}

}  // namespace

#include "character_fixture.h"

namespace {

// The gymnast of the stage scene, with her four spots beside her under a 0.01 stage box.
struct PosingGymnastTest : CharacterTest {
    CharaGymnast4* gymnast = nullptr;
    eng::SkeletonAnimation* anim = nullptr;
    std::vector<eng::GameObject*> spots;

    void SetUp() override {
        CharacterTest::SetUp();
        eng::GameObject* box = scene->CreateObject("StageBox");
        box->transform().SetLocalScale({0.01f, 0.01f, 1});
        const eng::Vec2 at[] = {{-100, 480}, {-100, 250}, {180, 480}, {180, 250}};
        for (eng::Vec2 p : at) {
            eng::GameObject* spot = scene->CreateObject("Spot", &box->transform());
            spot->transform().SetLocalPosition({p.x, p.y, 0});
            spots.push_back(spot);
        }
        eng::GameObject* o = scene->CreateObject("Gymnast", &box->transform());
        o->transform().SetLocalPosition({40, 0, 0});
        o->transform().SetLocalScale({100, 100, 1});
        anim = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("gymnast4", &error)) << error;
        anim->SetAnimation(0, "idle", true);
        gymnast = o->AddComponent<CharaGymnast4>();
        gymnast->points = spots;
        for (const char* bone : {"handTargetL", "handTargetR", "footTargetL", "footTargetR"})
            gymnast->targets.push_back({bone, {}, -1});
        gymnast->bodyBone = "body";
        Step(0.1);
    }
    // Distance in stage units from a limb's tip to the spot of its colour.
    float Miss(const char* bone, int colour) const {
        const eng::Bone* b = anim->FindBone(bone);
        const eng::Vec2 tip = b->LocalToWorld({b->data().length, 0});
        const eng::Vec3 spot = spots[size_t(colour)]->transform().position();
        return eng::Vec2::Distance(tip, {spot.x, spot.y}) * 100;
    }
};

TEST_F(PosingGymnastTest, BodyHeightsComeFromTheSpots) {
    EXPECT_FLOAT_EQ(gymnast->startBodyRot, 90);
    EXPECT_NEAR(gymnast->bodyY_Top, 480 - gymnast->startBodyPos.y, 0.01);
    EXPECT_NEAR(gymnast->bodyY_Btm, 250 - gymnast->startBodyPos.y, 0.01);
    EXPECT_NEAR(gymnast->bodyY_Mid + gymnast->startBodyPos.y, 365, 0.01);
}

// The skeleton is built so that in every winning pose her hands and feet really hold their
// spots, lying sideways over the path.
TEST_F(PosingGymnastTest, EveryWinningPoseHoldsTheSpots) {
    const char* tips[] = {"forearmL", "forearmR", "shinL", "shinR"};
    ForEachState([&](const std::array<int, 4>& s) {
        if (!CharaGymnast4::IsWinning(s)) return;
        for (int limb = 0; limb < 4; ++limb) gymnast->ChangeTarget(limb, s[size_t(limb)]);
        Step(0.6);
        const std::string pose = std::to_string(s[0]) + " " + std::to_string(s[1]) + " " + std::to_string(s[2]) +
                                 " " + std::to_string(s[3]);
        EXPECT_NEAR(std::fabs(eng::DeltaAngle(anim->FindBone("body")->worldRotation(), 90)), 90, 1) << pose;
        for (int limb = 0; limb < 4; ++limb) {
            if (s[size_t(limb)] >= 0) {
                EXPECT_LT(Miss(tips[limb], s[size_t(limb)]), 2) << pose << ": " << tips[limb];
            }
        }
        for (int limb = 0; limb < 4; ++limb) gymnast->RemoveTarget(limb);
        Step(0.6);
    });
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PosingGymnastTest, StartleKeepsThePose) {
    int wins = 0;
    gymnast->Init([&] { ++wins; });
    gymnast->ChangeTarget(1, 0);
    gymnast->ChangeTarget(3, 2);
    EXPECT_EQ(wins, 1);
    Step(0.6);
    const float before = anim->FindBone("body")->worldRotation();
    gymnast->AnimationHit();
    Step(3);
    EXPECT_EQ(anim->CurrentAnimationName(1), "hit");
    EXPECT_TRUE(anim->GetCurrent(1)->loop);
    EXPECT_NEAR(eng::DeltaAngle(anim->FindBone("body")->worldRotation(), before), 0, 0.5);
    EXPECT_EQ(anim->FindSlot("head")->attachmentName(), "look");
}

}  // namespace
