/*
 * Builds a bee by hand from a body, two wings, a head and a border, then checks which parts show,
 * how it flies to a head and stings, how its wings beat and which way it turns. SetUp wires the
 * parts and calls Init with a stage that supplies the two head positions. The flight tests give it
 * the border and the wings before calling Fly, then advance the runtime in fixed frames of 1/60 s
 * and read the state between them. Times in the tests therefore count from the call to Fly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "game/motion/TweenAssistance.h"
#include "game/stages/forest/CharaBee.h"
#include "game/stages/forest/ScStageB9.h"

namespace {

// A lemon with its two wings, head and stripes, under a stage that only gives the head's
// places (its object stays inactive, so the stage never starts).
struct BeeTest : ::testing::Test {
    // Declared before scene, whose initialiser already uses it.
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("Bee");
    ScStageB9* stage = nullptr;
    CharaBee* bee = nullptr;
    std::vector<TweenAssistance*> wings;

    void SetUp() override {
        eng::GameObject* holder = scene->CreateObject("Stage");
        holder->SetActive(false);
        stage = holder->AddComponent<ScStageB9>();
        stage->head0Pos = {200, 460, 0};
        stage->head1Pos = {240, 420, 0};

        eng::GameObject* lemon = scene->CreateObject("Lemon");
        lemon->transform().SetLocalPosition({-30, 32, 0});
        // The wings swing from 0 to 40 and to -40 degrees, mirror images of each other.
        for (float end : {40.0f, -40.0f}) {
            eng::GameObject* w = scene->CreateObject("Wing");
            w->transform().SetParent(&lemon->transform());
            auto* wing = w->AddComponent<TweenAssistance>();
            wing->inactiveOnAwake = false;
            wing->useRotation = true;
            wing->startEulerAngles = {0, 0, 0};
            wing->endEulerAngles = {0, 0, end};
            wings.push_back(wing);
        }
        eng::GameObject* head = scene->CreateObject("Head");
        head->transform().SetParent(&lemon->transform());
        eng::GameObject* border = scene->CreateObject("Border");
        border->transform().SetParent(&lemon->transform());
        // The parts are all assigned before Init and the first frame, so the bee has them when it
        // first runs.
        bee = lemon->AddComponent<CharaBee>();
        bee->wingBoxes = wings;
        bee->head = head;
        bee->border = border;
        bee->endPos = {760, 1200, 0};
        bee->Init(stage);
        Step(1.0 / 60);
    }
    void Step(double seconds) {
        // Rounding matters because a product such as 0.05 * 60 may land just under a whole number,
        // and cutting it off would lose a frame. 2.35 s makes 141 frames.
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) runtime.Frame(1.0 / 60);
    }
    eng::Vec3 Pos() const { return bee->transform().localPosition(); }
};

TEST_F(BeeTest, PartsShowAsTheyAreGiven) {
    EXPECT_FALSE(bee->head->activeSelf());
    EXPECT_FALSE(bee->border->activeSelf());
    for (TweenAssistance* w : wings) EXPECT_FALSE(w->gameObject().activeSelf());
    // The border alone leaves the head hidden; it is the wings that bring the head with them.
    bee->AddBorder();
    EXPECT_TRUE(bee->hasGottenBorder);
    EXPECT_TRUE(bee->border->activeSelf());
    EXPECT_FALSE(bee->head->activeSelf());
    bee->AddWing();
    EXPECT_TRUE(bee->hasGottenWing);
    EXPECT_TRUE(bee->head->activeSelf());
    for (TweenAssistance* w : wings) EXPECT_TRUE(w->gameObject().activeSelf());
}

TEST_F(BeeTest, TheFlightStingsOnceOverTheHeadItIsSentToAndFliesOff) {
    for (int headN : {0, 1}) {
        SCOPED_TRACE(headN);
        // The same bee flies twice, so it is put back at its start. This also shows that a
        // finished flight leaves nothing behind that spoils the next.
        bee->transform().SetLocalPosition({-30, 32, 0});
        bee->AddBorder();
        bee->AddWing();
        const eng::Vec3 h = headN == 0 ? stage->head0Pos : stage->head1Pos;
        int stung = 0;
        float yAtSting = 0;
        // The height is noted inside the callback, since the bee has already moved on by the time
        // Step returns. The callback refers to locals of this round, so the flight must end within
        // it.
        bee->Fly(headN, [&] {
            ++stung;
            yAtSting = Pos().y;
        });
        // After 2.35 s it hangs kHover above the head, the sting falls within the next 0.25 s, and
        // by 3.6 s it has reached endPos.
        Step(2.3 + 0.05);
        EXPECT_NEAR(Pos().x, h.x, 1);
        EXPECT_NEAR(Pos().y, h.y + CharaBee::kHover, 8);
        Step(0.25);
        EXPECT_EQ(stung, 1);
        EXPECT_NEAR(yAtSting, h.y, 2) << "the sting comes down on the head";
        EXPECT_EQ(bee->transform().localRotation(), 0) << "upright for the sting";
        Step(1.0);
        EXPECT_EQ(stung, 1);
        EXPECT_NEAR(Pos().x, bee->endPos.x, 1);
        EXPECT_NEAR(Pos().y, bee->endPos.y, 1);
        EXPECT_FALSE(bee->isRotation);
        EXPECT_FALSE(bee->crFlutter.IsRunning());
    }
}

// The wings go from one pose to the other and back on every beat, however the tween lands.
TEST_F(BeeTest, TheWingsFlapByTurnsForTheWholeFlight) {
    bee->AddBorder();
    bee->AddWing();
    bee->Fly(0, {});
    Step(0.3 + 1.0 / 60);
    int flips = 0;
    bool open = bee->isWingOpen;
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1.0 / 60);
        if (bee->isWingOpen != open) ++flips;
        open = bee->isWingOpen;
        const float a = wings[0]->transform().localRotation();
        low = std::min(low, a);
        high = std::max(high, a);
    }
    // A beat of 0.04 s is 2.4 frames. If each one ends on the third frame, 120 frames hold 120 / 3
    // = 40 flips, which is the bound; the ideal count would be 50.
    EXPECT_GE(flips, 40) << "a beat every 0.04 s over 2 s";
    // The first wing swings between 0 and 40, so these two bounds ask it to come within 12 degrees
    // of either end.
    EXPECT_LT(low, 12);
    EXPECT_GT(high, 28);
}

TEST_F(BeeTest, ItFacesWhereItGoesAndKeepsItsHeadingWhenItStops) {
    struct Case {
        eng::Vec2 to;
        float rotation;
    };
    for (const Case& c : {Case{{0, 10}, 0}, Case{{10, 0}, -90}, Case{{-10, 0}, 90}, Case{{10, 10}, -45}}) {
        SCOPED_TRACE(c.rotation);
        bee->transform().SetLocalPosition({0, 0, 0});
        // The jump back to the origin is made with turning off, and a frame passes, so that it is
        // not taken for a heading.
        bee->isRotation = false;
        Step(1.0 / 60);
        bee->isRotation = true;
        bee->transform().SetLocalPosition({c.to.x, c.to.y, 0});
        Step(1.0 / 60);
        EXPECT_NEAR(bee->transform().localRotation(), c.rotation, 0.01f);
        Step(1.0 / 60);  // no movement: no snap back upright
        EXPECT_NEAR(bee->transform().localRotation(), c.rotation, 0.01f);
    }
    // The aim is the angle from the first point to the second, in degrees anticlockwise from the
    // right. The bee's rotation is 90 less, as upright means flying up: a move of (10, 10) aims at
    // 45 and gives -45.
    EXPECT_NEAR(CharaBee::GetAim({0, 0}, {0, 5}), 90, 1e-4f);
    EXPECT_NEAR(CharaBee::GetAim({1, 1}, {0, 1}), 180, 1e-4f);
}

}  // namespace
