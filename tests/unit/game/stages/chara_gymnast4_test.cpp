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

// Heights as the scene gives them: spots at 200 and 460, her hips at 228.
void PlaceAsInTheStage(CharaGymnast4& g) {
    g.startBodyRot = 90;
    g.startBodyPos = {0, 228};
    g.bodyY_Top = 232;
    g.bodyY_Btm = -28;
    g.bodyY_Mid = 102;
    g.bodyY_Btm2 = -171;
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
