/*
 * Exercises the code around a stage: the ball label with the stage number, the storing of progress
 * at the goal, the registration of a stage with the main controller, the distortion strength and
 * the trigger relay. Most tests share a fixture that installs a headless platform, creates a
 * "Main" scene with an ScIndex and collects the analytics lines that are logged. Stage tests set
 * playingStage on that index first, then create a scene whose name carries the stage ID and add an
 * ScStage to it, which registers itself at once. The last two tests need no fixture and call the
 * objects directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/sprite.h"
#include "engine/render/screen_distortion.h"
#include "engine/render/sprite_renderer.h"
#include "game/pages/AnalyticManager.h"
#include "game/shell/Common.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"
#include "game/stage/ScStageBase.h"
#include "game/stage/StageClearLabel.h"
#include "game/stage/StageRender.h"
#include "game/stage/TriggerSender.h"

namespace {

using Lines = std::vector<std::string>;

// The stage script hears the goal after the progress is stored.
class GoalProbe : public ScStageBase {
public:
    // Borrowed from the test. It must be set before the goal is reached, as StageClearGoal uses it
    // unchecked.
    Lines* log = nullptr;
    // Writes down the cleared number as it is at the moment of the call, so the logged text itself
    // shows whether the progress was stored before or after.
    void StageClearGoal() override {
        log->push_back("script goal, cleared " + std::to_string(Common::clearedStageNum));
    }
};

// A main controller on an object of its own scene, without the main scene's parts: enough
// for the stage root, the clear label and the digits. Its first frame never runs.
class StageFramework : public testing::Test {
protected:
    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        eng::Prefs::DeleteAll();
        Common::reportPhaseAction = &AnalyticManager::SetEventPhase;
        // rfind with position 0 matches at the start of the line only, so other log lines are
        // dropped. The callback captures the fixture, which is why TearDown has to remove it.
        m_listener = eng::Events::AddListener([this](double, const std::string& line) {
            if (line.rfind("analytics", 0) == 0) events.push_back(line);
        });
        eng::Scene* main = runtime.scenes.CreateScene("Main");
        index = main->CreateObject("Index")->AddComponent<ScIndex>();
        // The index in stageNumSps is the digit itself, and the name "digit_7" lets Shown read it
        // back.
        for (int d = 0; d < 10; ++d) {
            digits[d].name = "digit_" + std::to_string(d);
            index->stageNumSps.emplace_back(&digits[d]);
        }
    }
    void TearDown() override {
        eng::Events::RemoveListener(m_listener);
        // digits is declared after runtime and so destroyed before it. Clearing the scenes here
        // removes the renderers while the sprites they refer to still exist.
        runtime.scenes.Clear();
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
    }

    // The digit each renderer shows, "-" for a hidden one.
    static std::string Shown(eng::SpriteRenderer* r) {
        if (!r->gameObject().activeSelf()) return "-";
        // Cuts the six characters of "digit_" off the name; "?" stands for a visible renderer that
        // has no sprite yet.
        return r->sprite ? r->sprite->name.substr(6) : "?";
    }

    eng::Runtime runtime;
    ScIndex* index = nullptr;
    eng::Sprite digits[10];
    Lines events;

private:
    int m_listener = 0;
};

TEST_F(StageFramework, ClearLabelShowsTheStageNumberOnTheBallInUse) {
    eng::Scene* scene = runtime.scenes.GetScene("Main");
    eng::GameObject* labelObject = scene->CreateObject("Label");
    auto* label = labelObject->AddComponent<StageClearLabel>();
    auto digitOn = [&](eng::GameObject* ball, const char* name) {
        return scene->CreateObject(name, &ball->transform())->AddComponent<eng::SpriteRenderer>();
    };
    label->ball = scene->CreateObject("Ball", &labelObject->transform());
    label->ballExtra = scene->CreateObject("BallExtra", &labelObject->transform());
    label->ballNumImg0 = digitOn(label->ball, "Num0");
    label->ballNumImg1 = digitOn(label->ball, "Num1");
    label->ballNumImg2 = digitOn(label->ball, "Num2");
    label->balllExtraNumImg0 = digitOn(label->ballExtra, "Num0");
    label->balllExtraNumImg1 = digitOn(label->ballExtra, "Num1");
    label->balllExtraNumImg2 = digitOn(label->ballExtra, "Num2");

    struct Case {
        int stage;
        Lines main, extra;  // single, tens, units
    };
    // One label goes through the cases in order, so state carries over: stage 103 leaves the main
    // ball at the 2 and 1 of stage 21 and shows 103 - 100 = 3 on the extra ball. The extra column
    // is compared only for stages above 100.
    const Case cases[] = {
        {7, {"7", "-", "-"}, {"?", "?", "?"}},
        {21, {"-", "2", "1"}, {"?", "?", "?"}},
        {103, {"-", "2", "1"}, {"3", "-", "-"}},
    };
    for (const Case& c : cases) {
        index->playingStage = c.stage;
        label->SetStageNum();
        const Lines main = {Shown(label->ballNumImg0), Shown(label->ballNumImg1), Shown(label->ballNumImg2)};
        EXPECT_EQ(main, c.main) << "stage " << c.stage;
        if (c.stage > 100) {
            const Lines extra = {Shown(label->balllExtraNumImg0), Shown(label->balllExtraNumImg1),
                                 Shown(label->balllExtraNumImg2)};
            EXPECT_EQ(extra, c.extra) << "stage " << c.stage;
        }
    }
}

TEST_F(StageFramework, HidingAHiddenLabelLeavesItHidden) {
    eng::GameObject* labelObject = runtime.scenes.GetScene("Main")->CreateObject("Label");
    auto* label = labelObject->AddComponent<StageClearLabel>();
    labelObject->SetActive(false);
    // Both argument values are tried, since neither may switch an inactive label back on.
    label->HideStageClearLabel(false);
    label->HideStageClearLabel(true);
    EXPECT_FALSE(labelObject->activeSelf());
}

TEST_F(StageFramework, StageClearGoalStoresProgressOnceAndAlwaysTheMark) {
    Lines log;
    struct Case {
        const char* id;
        int stage;
        int clearedBefore;
        int clearedAfter;
        Lines analytics;
    };
    // Stage 5 after 4 raises the number to 5 and reports a milestone; stage 5 after 12 must not
    // lower it and reports nothing. The HasClearedStageID mark is expected in each case, including
    // the replay.
    const Case cases[] = {
        {"A5", 5, 4, 5, {"analytics phase phase_B=B5"}},
        {"A5", 5, 12, 12, {}},  // an old stage again: no new number, no milestone
        {"C101", 103, 102, 103, {"analytics phase phase_D=D3"}},
    };
    for (const Case& c : cases) {
        Common::clearedStageNum = c.clearedBefore;
        Common::anPhaseNum = 0;
        eng::Prefs::DeleteAll();
        events.clear();
        log.clear();
        index->playingStage = c.stage;
        // The ID is taken from the scene name: "StageA5" gives the "A5" that the event handler
        // later reads from baseStageID.
        eng::Scene* scene = runtime.scenes.CreateScene(std::string("Stage") + c.id);
        eng::GameObject* root = scene->CreateObject("StageRoot");
        auto* stage = root->AddComponent<ScStage>();
        // The probe sits on the same object as the ScStage; that is where the stage's goal call
        // finds it.
        root->AddComponent<GoalProbe>()->log = &log;
        stage->goalEvent.Add([&](ScStage& sender) { log.push_back("goalEvent from " + sender.baseStageID); });
        ASSERT_EQ(index->scStage, stage);
        EXPECT_EQ(stage->stageNum, c.stage);

        stage->StageClearGoal();
        EXPECT_EQ(Common::clearedStageNum, c.clearedAfter) << c.id;
        EXPECT_EQ(eng::Prefs::GetInt(std::string("HasClearedStageID") + c.id), 1) << c.id;
        EXPECT_EQ(events, c.analytics) << c.id;
        EXPECT_EQ(log, (Lines{"script goal, cleared " + std::to_string(c.clearedAfter), std::string("goalEvent from ") + c.id}));
        // This also destroys the "Main" scene and the old ScIndex, so index is pointed at a new
        // one before the next case uses it. The new one has no digit sprites, which these cases do
        // not need.
        runtime.scenes.Clear();
        index = runtime.scenes.CreateScene("Main")->CreateObject("Index")->AddComponent<ScIndex>();
    }
}

TEST_F(StageFramework, AStageSceneOutsideTheCatalogueIsNotRegistered) {
    std::vector<std::string> errors;
    // The listener refers to a local vector, so it is taken off again as soon as the stage has
    // been added.
    eng::Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
    eng::Scene* scene = runtime.scenes.CreateScene("StageZ9");
    scene->CreateObject("StageRoot")->AddComponent<ScStage>();
    eng::Log::SetErrorListener(nullptr);
    EXPECT_EQ(index->scStage, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Define.baseStageIds にシーンIDが登録されていません"), std::string::npos) << errors[0];
}

TEST(StageRender, HalfStrengthIsTheMeanOfEachPair) {
    eng::ScreenDistortion effect;
    StageRender render;
    render.material = &effect;
    render.minSinWave = 10, render.maxSinWave = 30;
    // Here the minimum is the larger number: the value has to run downwards, 900 + (300 - 900) *
    // 0.5 = 600, so the pair must not be sorted or clamped.
    render.minSinWidth = 900, render.maxSinWidth = 300;
    render.minSinSpeed = 1, render.maxSinSpeed = 3;
    render.minSinColorDistant = 0, render.maxSinColorDistant = 8;
    render.effectStrength = 0.5f;
    render.SetStrength();
    EXPECT_FLOAT_EQ(effect.strength, 0.5f);
    EXPECT_FLOAT_EQ(effect.wave, 20);
    EXPECT_FLOAT_EQ(effect.width, 600);
    EXPECT_FLOAT_EQ(effect.speed, 2);
    EXPECT_FLOAT_EQ(effect.colorDistance, 4);
}

TEST(TriggerSender, OnlyTheActionsThatAreSetHearTheirEvents) {
    TriggerSender sender;
    eng::BoxCollider2D other;
    int entries = 0;
    // Compares addresses, so the entry counts only if the very collider passed in arrives at the
    // action.
    sender.triggerEnterAction = [&](eng::Collider2D& c) { entries += &c == &other; };
    sender.OnTriggerEnter2D(other);
    sender.OnTriggerExit2D(other);  // no exit action: ignored
    EXPECT_EQ(entries, 1);
}

}  // namespace
