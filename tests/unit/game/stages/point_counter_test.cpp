/*
 * Checks a pecking bird, a flapping bird and a breaking box on simulated time, then the counter's
 * number and text conversions, which need no scene. Each fixture's Make builds the objects,
 * assigns the component's fields and runs one frame, so the component has started before a test
 * acts on it. Tests then start an action with a callback and advance in 1/60 s frames, comparing
 * callbacks, visibility and logged sounds with the expected moments. Where sounds are counted,
 * WithSound runs before Make.
 */
#include "character_fixture.h"
#include "engine/core/random.h"
#include "game/motion/TweenAssistance.h"
#include "game/stages/cave/WoodenBox.h"
#include "game/stages/forest/CharaBird.h"
#include "game/stages/forest/CharaBird2.h"
#include "game/stages/forest/PointCounterStage.h"

namespace {

// A peck whose strike is keyed twice, 0.03 s apart (one hit), and a second strike later.
const char* kBird = R"({
  "bones": [ { "name": "root" } ],
  "events": { "hit": { "string": "hit" }, "step": { "string": "step" } },
  "animations": {
    "idle": { "duration": 0.5 }, "repeatedly": { "duration": 0.2 },
    "peck": { "duration": 0.4, "events": [ { "time": 0.1, "name": "hit" }, { "time": 0.13, "name": "hit" },
                                          { "time": 0.25, "name": "hit" } ] } } })";

// Uses the inline skeleton above, so the strike times are known here and don't move when the
// shipped bird is edited.
struct BirdTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::SkeletonAnimation* anim = nullptr;
    CharaBird2* bird = nullptr;
    eng::GameObject* burst = nullptr;

    // Without a burst the pointer stays null and is handed to the bird that way. The method
    // returns void because ASSERT_TRUE needs that.
    void Make(bool withBurst) {
        eng::GameObject* o = scene->CreateObject("Bird");
        anim = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        auto data = eng::SkeletonData::Parse("inline", kBird, "inline.json", &error);
        ASSERT_TRUE(data) << error;
        anim->SetSkeletonData(data);
        if (withBurst) burst = scene->CreateObject("Burst");
        // The scene sets the burst before the component wakes.
        o->SetActive(false);
        bird = o->AddComponent<CharaBird2>();
        bird->bakuhatsu = burst;
        o->SetActive(true);
        runtime.Frame(1.0 / 60);
    }
};

TEST_F(BirdTest, PeckHitsOncePerStrikeFlashesTheBurstAndSettlesBackToIdle) {
    WithSound({"click"});
    Make(true);
    EXPECT_FALSE(burst->activeSelf()) << "hidden until a hit";
    int hits = 0;
    bird->AnimationPeck([&] { ++hits; });
    // Step rounds to whole frames: 0.12 s is 7 frames, about 0.117 s, which falls after the key at
    // 0.1 and before its double at 0.13.
    Step(0.12);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(burst->activeSelf());
    Step(0.08);
    // The key 0.03 s after the strike is the same strike.
    EXPECT_EQ(hits, 1);
    // Now 18 frames, 0.3 s, have passed, so the key at 0.25 has fired. It is 0.15 s after the
    // first strike, far enough to count as a new one.
    Step(0.1);
    EXPECT_EQ(hits, 2);
    // A hit during the burst starts its 0.2 s again: past the first one's end it still shows.
    Step(0.05);
    EXPECT_TRUE(burst->activeSelf());
    // This brings the total to 0.5 s: the burst restarted at about 0.25 has run out near 0.45, and
    // the 0.4 s peck has ended, so idle must be back.
    Step(0.15);
    EXPECT_FALSE(burst->activeSelf());
    EXPECT_EQ(Count("sound click"), 2);
    EXPECT_EQ(bird->PlayingAnimName(), "idle") << "the bird froze on the peck's last frame";
    EXPECT_EQ(bird->currentAnimName, "idle");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BirdTest, WithoutABurstImageAHitStillCounts) {
    Make(false);
    int hits = 0;
    bird->AnimationPeck([&] { ++hits; });
    Step(0.5);
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BirdTest, IdleAndFrenzyNameWhatTheyPlay) {
    Make(true);
    bird->AnimationRepeatedly();
    EXPECT_EQ(bird->currentAnimName, "repeatedly");
    ASSERT_TRUE(anim->GetCurrent(0));
    EXPECT_TRUE(anim->GetCurrent(0)->loop);
    // The frenzy lasts 0.2 s, so 0.5 s covers more than two rounds and shows that it keeps looping
    // instead of settling to idle as a peck does.
    Step(0.5);
    EXPECT_EQ(bird->PlayingAnimName(), "repeatedly");
    bird->AnimationIdle();
    EXPECT_EQ(bird->currentAnimName, "idle");
    EXPECT_FALSE(anim->GetCurrent(0)->loop);
    // A peck from the frenzy hears its hit and comes to rest, as from idle.
    bird->AnimationRepeatedly();
    int hits = 0;
    bird->AnimationPeck([&] { ++hits; });
    Step(0.6);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(bird->PlayingAnimName(), "idle");
}

// Guards the real asset, which the inline skeleton can't. Hits are matched by the event's string
// value, not its name, and a second "hit" key in the peck would fail here.
TEST_F(BirdTest, ShippedSkeletonPecksWithOneHit) {
    std::string error;
    auto data = eng::SkeletonData::Load("bird2", &error);
    ASSERT_TRUE(data) << error;
    for (const char* name : {"idle", "peck", "repeatedly"}) ASSERT_TRUE(data->FindAnimation(name)) << name;
    int hits = 0;
    for (const eng::Event& e : data->FindAnimation("peck")->events) hits += e.stringValue == "hit";
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(data->FindAnimation("repeatedly")->events.empty()) << "the phone counts, not the frenzy";
}

struct FlapTest : CharacterTest {
    CharaBird* bird = nullptr;
    eng::GameObject* wing = nullptr;
    void Make() {
        eng::GameObject* o = scene->CreateObject("BirdFly");
        wing = scene->CreateObject("Wing", &o->transform());
        bird = o->AddComponent<CharaBird>();
        bird->wing = wing;
        runtime.Frame(1.0 / 60);
    }
};

TEST_F(FlapTest, StopOnABirdThatNeverFlewOnlyHidesTheWing) {
    Make();
    EXPECT_FALSE(wing->activeSelf());
    // The first frame hid the wing, so it is shown by hand; otherwise the check below would pass
    // even if StopFlutter did nothing.
    wing->SetActive(true);
    bird->StopFlutter();
    EXPECT_FALSE(wing->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FlapTest, FlappingTwiceStillStopsAtOnce) {
    Make();
    bird->Flutter();
    Step(0.05);
    // The second call comes while the first flap is running. If both routines survived, stopping
    // the one held in crFlutter would leave the other turning the wing.
    bird->Flutter();
    Step(0.1);
    EXPECT_TRUE(wing->activeSelf());
    EXPECT_TRUE(bird->crFlutter.IsRunning());
    bird->StopFlutter();
    const float angle = wing->transform().localRotation();
    Step(0.3);
    EXPECT_FALSE(wing->activeSelf());
    EXPECT_FLOAT_EQ(wing->transform().localRotation(), angle) << "a flap routine was left running";
}

struct BoxTest : CharacterTest {
    eng::Audio audio{runtime};
    WoodenBox* box = nullptr;
    TweenAssistance* hammer = nullptr;
    std::vector<eng::GameObject*> pieces;

    // With a count of 0, fragment stays null and the list stays empty, which is the case of a box
    // that has no pieces to fling.
    void Make(int fragmentCount) {
        eng::GameObject* o = scene->CreateObject("WoodenBox");
        eng::GameObject* h = scene->CreateObject("Hammer", &o->transform());
        hammer = h->AddComponent<TweenAssistance>();
        hammer->useRotation = true;
        hammer->startEulerAngles = {0, 0, 10};
        hammer->endEulerAngles = {0, 0, 90};
        box = o->AddComponent<WoodenBox>();
        box->hammer = hammer;
        if (fragmentCount > 0) {
            box->fragment = scene->CreateObject("Frags", &o->transform());
            for (int i = 0; i < fragmentCount; ++i) {
                pieces.push_back(scene->CreateObject("Frag", &box->fragment->transform()));
                box->fragments.push_back(pieces.back());
            }
        }
        // This frame starts the components; after it the hammer and any fragments are expected to
        // be hidden until the break.
        runtime.Frame(1.0 / 60);
    }
};

TEST_F(BoxTest, BreakTellsTheHitAtHalfASecondAndTheEndAtThreeQuartersThenGoes) {
    WithSound({"break_short"});
    // A fixed seed makes the random throws repeatable, so the comparison of two pieces below can't
    // fail by chance on some runs.
    eng::Random::Seed(7);
    Make(4);
    EXPECT_FALSE(box->fragment->activeSelf());
    EXPECT_FALSE(hammer->gameObject().activeSelf()) << "the hammer shows only for the blow";
    // -1 stands for "not called yet", so a callback that never fires fails the time checks.
    double hitAt = -1, doneAt = -1;
    const double start = eng::Time::time();
    box->hitAction = [&] { hitAt = eng::Time::time() - start; };
    box->AnimateBreak([&] { doneAt = eng::Time::time() - start; });
    // If this call were accepted, its callback would write -100 and the check for 0.75 would fail.
    box->AnimateBreak([&] { doneAt = -100; });  // a second blow while it breaks is ignored
    Step(0.3);
    EXPECT_TRUE(hammer->gameObject().activeSelf());
    Step(0.3);
    // The tolerance is a little over one frame (about 0.017 s), since a callback can only run on a
    // frame boundary.
    EXPECT_NEAR(hitAt, 0.5, 0.02);
    EXPECT_EQ(Count("sound break_short"), 1);
    EXPECT_TRUE(box->fragment->activeSelf());
    EXPECT_FALSE(hammer->gameObject().activeSelf());
    // Flung apart at random: no two pieces go the same way.
    EXPECT_NE(pieces[0]->transform().localPosition().x, pieces[1]->transform().localPosition().x);
    Step(0.3);
    EXPECT_NEAR(doneAt, 0.75, 0.02);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoxTest, ABoxWithoutFragmentsStillSwingsSoundsAndGoes) {
    WithSound({"break_short"});
    Make(0);
    bool done = false;
    box->AnimateBreak([&] { done = true; });
    // 48 frames make 0.8 s, just past the end at 0.75. No hitAction is set here, so the break must
    // also finish without one.
    Step(0.8);
    EXPECT_TRUE(done);
    EXPECT_EQ(Count("sound break_short"), 1);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// WithLeadingOne puts the digit 1 in front of the text and reads the result as a number: "15"
// becomes "115", a gain of 100, while "3000" becomes "13000", a gain of 10000. The gain therefore
// depends on how many digits are shown, and NumberText must give plain digits with no separator or
// decimal part.
TEST(PointCounter, NumbersReadAndGrowAsTheCounterShowsThem) {
    struct Case {
        float value;
        const char* shown;
        float withOne;
    };
    // Two rows chain: 3000 grows to 13000, which is then fed in to give 113000. The largest
    // result, 1111114, is still small enough for a float to hold exactly.
    const Case cases[] = {{0, "0", 10}, {15, "15", 115}, {3000, "3000", 13000}, {13000, "13000", 113000},
                          {1114, "1114", 11114}, {111114, "111114", 1111114}};
    for (const Case& c : cases) {
        EXPECT_EQ(PointCounterStage::NumberText(c.value), c.shown);
        EXPECT_FLOAT_EQ(PointCounterStage::WithLeadingOne(c.shown), c.withOne) << c.shown;
    }
    EXPECT_EQ(PointCounterStage::WithLeadingOne("x"), 0) << "an unreadable text gives no points";
}

}  // namespace
