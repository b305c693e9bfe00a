/*
 * Plays short automation scripts through the script runner on a real runtime, with a fake pointer
 * driver in place of real input. Start parses the text, gives the runner its driver and adds it to
 * the runtime as a subsystem; Run then steps frames of 1/60 s until the runner finishes. The
 * driver answers hit tests from a list of boxes and logs what was hit and in which frame, and the
 * tests compare that log, the recorded finger points or the runner's failure text. The slot,
 * drop-offset and stage hooks are static, so they outlast a test unless they are put back.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/automation/runner.h"
#include "engine/automation/targets.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_router.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A screen of named boxes: the runner's pointer lands on them as the input layer would say.
class FakeDriver : public eng::PointerDriver {
public:
    struct Box {
        eng::GameObject* object;
        eng::Vec2 centre;
        float half;
    };
    std::vector<Box> boxes;
    std::vector<std::string> log;
    // Up leaves both maps alone, so a test can still read a finger's first and last points after
    // its release.
    std::map<int, eng::Vec2> at;   // where each finger is now
    std::map<int, eng::Vec2> down; // where each finger went down

    bool ScreenPointOf(eng::GameObject& object, eng::Vec2& out) override {
        for (const Box& b : boxes)
            if (b.object == &object) { out = b.centre; return true; }
        return false;
    }
    eng::Vec2 CanvasToScreen(eng::Vec2 canvas) override { return canvas; }
    // The first box in list order wins and edges count as inside: A, centred at 200 with half 40,
    // covers 160 to 240 on both axes. The fixture's boxes don't overlap (Slot ends at y 150, B
    // starts at 160), so their order doesn't matter to a hit.
    eng::GameObject* ObjectAt(eng::Vec2 p, bool) override {
        for (const Box& b : boxes)
            if (std::abs(p.x - b.centre.x) <= b.half && std::abs(p.y - b.centre.y) <= b.half) return b.object;
        return nullptr;
    }
    void Down(int id, eng::Vec2 p) override { Record("down", id, p); down[id] = at[id] = p; }
    void Move(int id, eng::Vec2 p) override { at[id] = p; }
    void Up(int id, eng::Vec2 p) override { Record("up", id, p); }
    void BackKey() override { log.push_back("back"); }

    // The name of what a point lands on, for the log.
    std::string Name(eng::Vec2 p) {
        eng::GameObject* o = ObjectAt(p, false);
        return o ? o->name() : "nothing";
    }

private:
    // The frame number is rounded because summed steps of 1/60 are inexact, and truncating could
    // turn frame 3 into 2. Moves are not logged at all, and the back key logs no frame.
    void Record(const char* what, int id, eng::Vec2 p) {
        log.push_back(std::string(what) + " " + std::to_string(id) + " " + Name(p) + " t=" +
                      std::to_string(int(std::lround(eng::Runtime::Current().time.unscaledTime / kFrame))));
    }
};

struct RunnerTest : ::testing::Test {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    FakeDriver driver;
    std::unique_ptr<eng::ScriptRunner> runner;

    RunnerTest() {
        driver.boxes = {{scene->CreateObject("A"), {200, 200}, 40}, {scene->CreateObject("B"), {600, 200}, 40},
                        {scene->CreateObject("Slot"), {540, 100}, 50}};
        eng::TargetResolver::SetSlotResolver([this](int) { return driver.boxes[2].object; });
    }
    // The runtime was given a raw pointer to the runner, so it is taken out before the members are
    // destroyed. The resolvers are cleared because their lambdas refer to this fixture or to a
    // test's locals.
    ~RunnerTest() override {
        if (runner) runtime.RemoveSubsystem(runner.get());
        eng::TargetResolver::SetSlotResolver(nullptr);
        eng::TargetResolver::SetDropOffset(nullptr);
    }

    // Assigning runner destroys the previous one, so a test that starts another script must call
    // RemoveSubsystem on the old runner first. On a parse error ASSERT_TRUE returns from Start
    // only; the calling test goes on.
    void Start(const std::string& text, std::optional<std::uint64_t> seed = std::nullopt) {
        std::string error;
        std::optional<eng::Script> script = eng::ParseScript(text, "r.txt", &error);
        ASSERT_TRUE(script) << error;
        runner = std::make_unique<eng::ScriptRunner>(std::move(*script));
        runner->SetPointerDriver(&driver);
        if (seed) runner->SetSeed(*seed);
        runtime.AddSubsystem(runner.get());
    }
    // The default limit is about 33 s of game time (2000 / 60), so a script that never finishes
    // can't hang the test. A small limit stops a script midway, as Run(3) does before GameEnded.
    void Run(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !runner->finished(); ++i) runtime.Frame(kFrame);
    }
};

// A command without a finger uses finger 0, so finger 1 stays down on A while finger 0 taps B. The
// release logs B, not A, because the move of 0.1 s (6 frames) has carried finger 1 there.
TEST_F(RunnerTest, TwoFingersHoldOneAndTapAnother) {
    Start("press A finger 1\ntap B\nmove B 0.1 finger 1\nrelease finger 1\n");
    Run();
    EXPECT_FALSE(runner->failed()) << runner->failure();
    EXPECT_EQ(driver.log, (std::vector<std::string>{"down 1 A t=1", "down 0 B t=2", "up 0 B t=3", "up 1 B t=11"}));
}

TEST_F(RunnerTest, AFingerMustBeDownToMoveAndUpToPress) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"move A finger 2\n", "r.txt:1: move A finger 2: move needs a pressed finger 2 (press first)"},
        {"press A finger 1\npress B finger 1\n", "r.txt:2: press B finger 1: finger 1 is already pressed (release it first)"},
        {"release finger 3\n", "r.txt:1: release finger 3: finger 3 is not pressed"},
    };
    for (const Case& c : cases) {
        if (runner) runtime.RemoveSubsystem(runner.get());
        Start(c.script);
        Run();
        EXPECT_EQ(runner->failure(), c.message);
    }
}

TEST_F(RunnerTest, TheGameEndingPassesOnlyAtExpectQuit) {
    Start("back\nexpect quit\n");
    Run(3);
    runner->GameEnded();
    EXPECT_TRUE(runner->finished());
    EXPECT_FALSE(runner->failed()) << runner->failure();

    runtime.RemoveSubsystem(runner.get());
    Start("back\nwait 1\nexpect quit\n");
    Run(5);
    runner->GameEnded();
    EXPECT_EQ(runner->failure(), "r.txt:2: wait 1: the game quit before the script's end (a script that means the game to quit "
                                 "ends with `expect quit`)");

    runtime.RemoveSubsystem(runner.get());
    Start("expect quit 0.5\n");
    Run();
    EXPECT_EQ(runner->failure(), "r.txt:1: expect quit 0.5: the game did not quit within 0.5 s");
}

// The jitter line gives a reach in units and a time in seconds; here only the reach is in play.
// Without a seed it has no effect and the taps hit the exact centres.
TEST_F(RunnerTest, ASeedMovesEveryPointWithinItsTargetAndTheSeedDecidesWhere) {
    auto tapPoints = [&](std::optional<std::uint64_t> seed) {
        if (runner) runtime.RemoveSubsystem(runner.get());
        driver.down.clear();
        std::vector<eng::Vec2> points;
        Start("# jitter: 60 0\ntap A\ntap B finger 1\n", seed);
        Run();
        EXPECT_FALSE(runner->failed()) << runner->failure();
        // The map is ordered by finger id, so A's point (finger 0) comes before B's (finger 1).
        // Were both taps made with one finger, the second would overwrite the first.
        for (auto& [id, p] : driver.down) points.push_back(p);
        return points;
    };
    EXPECT_EQ(tapPoints(std::nullopt), (std::vector<eng::Vec2>{{200, 200}, {600, 200}}));
    std::vector<eng::Vec2> one = tapPoints(1), again = tapPoints(1), two = tapPoints(2);
    EXPECT_EQ(one, again);
    EXPECT_NE(one, two);
    // The reach (60) is wider than the boxes (40 each way): every point still lands on its box.
    for (const auto* points : {&one, &two}) {
        EXPECT_EQ(driver.Name((*points)[0]), "A");
        EXPECT_EQ(driver.Name((*points)[1]), "B");
        EXPECT_NE((*points)[0], eng::Vec2(200, 200));
    }
}

TEST_F(RunnerTest, ASeedStartsEachTouchEarlyOrLate) {
    // The frames of the four pointer events, counted from the script's start.
    auto tapFrames = [&](std::uint64_t seed) {
        if (runner) runtime.RemoveSubsystem(runner.get());
        driver.log.clear();
        // The runtime's clock runs on from one script to the next, so the frames are made relative
        // to this start before they are compared.
        const int start = int(std::lround(runtime.time.unscaledTime / kFrame));
        Start("# jitter: 0 0.2\nwait 1\ntap A\ntap B\n", seed);
        Run();
        std::vector<int> frames;
        for (const std::string& line : driver.log) frames.push_back(std::stoi(line.substr(line.find("t=") + 2)) - start);
        return frames;
    };
    std::vector<int> one = tapFrames(1), two = tapFrames(2);
    EXPECT_NE(one, two);
    for (const auto* frames : {&one, &two}) {
        ASSERT_EQ(frames->size(), 4u);
        // The tap after the wait lands within 0.2 s (12 frames) of its second.
        EXPECT_GE(frames->front(), 60 - 12);
        EXPECT_LE(frames->front(), 60 + 12 + 1);
    }
}

TEST_F(RunnerTest, AMoveFromASlotCarriesTheItemFromItsFirstFrame) {
    // The box starts carrying once the finger has moved past the drag threshold from the slot.
    const eng::Vec2 lift{0, 160};
    // This runs while the runner moves the finger. Checking count first keeps down[0] from
    // inserting a zero point before the press.
    eng::TargetResolver::SetDropOffset([&]() -> std::optional<eng::Vec2> {
        if (!driver.down.count(0)) return std::nullopt;
        const eng::Vec2 moved = driver.at[0] - driver.down[0];
        if (moved.Length() <= eng::PointerRouter::DragThreshold()) return std::nullopt;
        return lift;
    });
    Start("press slot 0\nmove A 0.2\nrelease\n");
    std::vector<eng::Vec2> path;
    while (!runner->finished()) {
        runtime.Frame(kFrame);
        path.push_back(driver.at[0]);
    }
    EXPECT_FALSE(runner->failed()) << runner->failure();
    // The finger ends where the drop point (160 above it) is on A; on the way, after the first
    // lift, every point lies on the line toward that end.
    EXPECT_EQ(path.back(), driver.boxes[0].centre - lift);
    // The cross product divided by the length of e is the point's distance from the line, so the
    // tolerance allows a drift of 1% of the travel. The last point is skipped because it is the
    // end itself.
    const eng::Vec2 start = path[2], end = path.back();
    for (size_t i = 3; i + 1 < path.size(); ++i) {
        const eng::Vec2 d = path[i] - start, e = end - start;
        EXPECT_NEAR(d.x * e.y - d.y * e.x, 0, 1e-2 * e.Length() * e.Length()) << i;
    }
}

TEST_F(RunnerTest, StageOpensThroughTheGamesOpenerAndItsProgressIsSeeded) {
    // The opener is static, so the game's own is kept here and put back at the end of the test.
    const eng::StageOpener game = eng::ScriptRunner::stageOpener();
    int topFrames = 0;
    bool tapped = false;
    // In order, the callbacks give a stage's prefs or refuse it, report the top page ready from
    // the fourth call on, return box B as the ball, and report the stage open once a down and an
    // up are logged.
    eng::ScriptRunner::SetStageOpener({
        [](const std::string& id, eng::StageOpener::Prefs& prefs, std::string* error) {
            if (id != "B4" && id != "B1") { *error = "there is no stage " + id; return false; }
            prefs = {{"ClearedStageNum", id == "B4" ? "13" : "10"}, {"experiencedNum", "4"}};
            return true;
        },
        [&] { return ++topFrames > 3; },
        [&](const std::string&, std::string*) { return driver.boxes[1].object; },
        [&](const std::string&) { tapped = tapped || driver.log.size() >= 2; return tapped; },
    });
    Start("pref ClearedStageNum 12\nstage B4\nstage B1\npref HasShownGameMenu 1\n");
    std::string error;
    // For ClearedStageNum, B4 asks for 13 and B1 for 10, so the stage lines settle on 13; the pref
    // line then sets 12, although it comes first in the script.
    std::optional<eng::StageOpener::Prefs> seeds = runner->PrefSeeds(&error);
    ASSERT_TRUE(seeds) << error;
    // Progress only grows across the stage lines; a pref line has the last word.
    EXPECT_EQ(*seeds, (eng::StageOpener::Prefs{{"ClearedStageNum", "12"}, {"experiencedNum", "4"}, {"HasShownGameMenu", "1"}}));
    Run();
    EXPECT_FALSE(runner->failed()) << runner->failure();
    // The ball is tapped once the top page takes taps and the ball has stood still.
    EXPECT_EQ(driver.log.front(), "down 0 B t=8");

    runtime.RemoveSubsystem(runner.get());
    Start("stage Z9\n");
    EXPECT_FALSE(runner->PrefSeeds(&error));
    EXPECT_EQ(error, "r.txt:1: stage Z9: there is no stage Z9");
    eng::ScriptRunner::SetStageOpener(game);
}

}  // namespace
