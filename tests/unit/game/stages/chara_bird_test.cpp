/*
 * Runs a wing through simulated frames and checks that its angle sweeps between CharaBird's two
 * limits, then holds still once stopped. Make assigns the wing before the first frame, Flutter
 * shows it at the lower limit, and WingAngle turns each frame's rotation into a signed angle for
 * the comparisons.
 */
#include "character_fixture.h"
#include "game/stages/forest/CharaBird.h"

namespace {

struct BirdBeatTest : CharacterTest {
    CharaBird* bird = nullptr;
    eng::GameObject* wing = nullptr;

    void Make() {
        eng::GameObject* o = scene->CreateObject("Bird");
        wing = scene->CreateObject("Wing");
        wing->transform().SetParent(&o->transform(), false);
        bird = o->AddComponent<CharaBird>();
        bird->wing = wing;
        Step(1.0 / 60);
    }
    float WingAngle() const {
        // A rotation of 350 reads as -10, so it compares directly with limits on either side of
        // zero.
        float a = std::fmod(wing->transform().localRotation(), 360.0f);
        return a > 180 ? a - 360 : a;
    }
};

TEST_F(BirdBeatTest, FlapsBetweenItsTwoAnglesUntilStopped) {
    Make();
    bird->Flutter();
    EXPECT_TRUE(wing->activeSelf());
    EXPECT_NEAR(WingAngle(), CharaBird::kWingDown, 0.01);
    float lowest = 0, highest = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1.0 / 60);
        lowest = std::min(lowest, WingAngle());
        highest = std::max(highest, WingAngle());
    }
    // A beat a seventh of a second: a second of flapping sweeps the whole way both ways, and
    // never past either end.
    EXPECT_NEAR(highest, CharaBird::kWingUp, 6);
    EXPECT_NEAR(lowest, CharaBird::kWingDown, 6);
    EXPECT_LE(highest, CharaBird::kWingUp + 0.01f);
    EXPECT_GE(lowest, CharaBird::kWingDown - 0.01f);
    bird->StopFlutter();
    // The 0.3 s that follow span about two beats, long enough for a flap still running to move the
    // wing.
    const float stoppedAt = WingAngle();
    Step(0.3);
    EXPECT_FALSE(wing->activeSelf());
    EXPECT_FLOAT_EQ(WingAngle(), stoppedAt);
}

}  // namespace
