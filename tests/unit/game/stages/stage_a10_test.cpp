#include <gtest/gtest.h>

#include <cmath>

#include "game/stages/street/ScStageA10.h"

namespace {

// The house's windows in their grid: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
struct Cell {
    int column, row;
};
constexpr Cell kCells[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

// Every clue points from its window straight at the window it names, so a player who follows
// the arrow reaches the right one.
TEST(StageA10, EveryClueAnglePointsAtTheWindowItNames) {
    for (int from = 0; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            if (from == to) continue;
            const float dx = float(kCells[to].column - kCells[from].column);
            const float dy = float(kCells[to].row - kCells[from].row);
            const float expected = std::atan2(dy, dx) * 180 / 3.14159265f;
            EXPECT_NEAR(CharaAbcBrosWindow::ArrowAngle(from, to), expected, 1e-3f) << from << " to " << to;
        }
    }
}

TEST(StageA10, NoWindowToPointAtLeavesTheArrowPointingRight) {
    for (int to : {-1, 4, 99}) EXPECT_EQ(CharaAbcBrosWindow::ArrowAngle(0, to), 0) << to;
    for (int from : {-1, 4}) EXPECT_EQ(CharaAbcBrosWindow::ArrowAngle(from, 1), 0) << from;
}

}  // namespace
