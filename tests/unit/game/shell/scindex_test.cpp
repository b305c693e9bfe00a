/*
 * Drives the main controller by setting its public state and calling its handlers directly, then
 * watches what comes out: event lines, stored preferences and logged errors. The fixture builds a
 * scene with just the controller and its share manager, and gathers share events in a list that
 * the tests inspect. Listeners capture test data by reference or through the fixture, so each is
 * removed before that data goes away.
 */
#include "game/shell/ScIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "game/pages/SNSManager.h"

namespace {

using Lines = std::vector<std::string>;

// The main controller alone on an object; its first frame, which needs the main scene's
// parts, never runs.
class MainController : public testing::Test {
protected:
    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        // Preferences are wiped before and after each test, so a sound setting stored by one
        // cannot change the starting state of another.
        eng::Prefs::DeleteAll();
        m_listener = eng::Events::AddListener([this](double, const std::string& line) {
            if (line.rfind("share", 0) == 0) shares.push_back(line);
        });
        // The share links are settings of the game's assets.
        runtime.assetRoots = {ROLLWICK_SOURCE_ASSETS};
        eng::GameObject* object = runtime.scenes.CreateScene("Main")->CreateObject("Index");
        // A borrowed pointer: the component belongs to the scene, so it must not be used once the
        // scenes are cleared in TearDown.
        index = object->AddComponent<ScIndex>();
        index->snsManager = object->AddComponent<SNSManager>();
    }
    void TearDown() override {
        eng::Events::RemoveListener(m_listener);
        // Scenes go while the platform is still installed, in the reverse of the order they were
        // set up.
        runtime.scenes.Clear();
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
    }
    eng::Runtime runtime;
    ScIndex* index = nullptr;
    Lines shares;

private:
    int m_listener = 0;
};

TEST_F(MainController, PlayingStageNameForMainAndExtraStages) {
    // Extra stages are named by their number less 100, so 103 reads "Extra3"; main stages use the
    // plain number.
    const std::pair<int, const char*> cases[] = {{7, "7"}, {30, "30"}, {103, "Extra3"}, {106, "Extra6"}};
    for (auto [stage, name] : cases) {
        index->playingStage = stage;
        EXPECT_EQ(index->playingStageName(), name);
    }
    index->playingStage = 106;
    EXPECT_TRUE(index->isExtraLastStage());
    index->playingStage = 105;
    EXPECT_FALSE(index->isExtraLastStage());
}

TEST_F(MainController, ShareTextFollowsThePage) {
    index->playingStage = 7;
    struct Case {
        PageType page;
        bool shares;
        std::string text;
    };
    // The event line shows a line break as a backslash followed by n, so the expected texts hold
    // those two characters and not a real newline.
    const Case cases[] = {
        {PageType::Top, false, ""},
        {PageType::Game, false, ""},
        {PageType::TopMenu, true, "App #Rollwick2"},
        {PageType::StageClear, true, "Stage 7 Cleared!\\nApp #Rollwick2"},
        {PageType::Mistake, true, "Playing Stage 7!\\nApp #Rollwick2"},
    };
    for (const Case& c : cases) {
        shares.clear();
        index->currentPage = c.page;
        index->touch_btn_share();
        if (!c.shares) {
            EXPECT_EQ(shares, Lines{}) << ToString(c.page);
            continue;
        }
        ASSERT_EQ(shares.size(), 1u) << ToString(c.page);
        // Only the start of the line is compared. The closing quote and blank fix where the text
        // ends, so extra words after it would fail; whatever follows is left unchecked.
        EXPECT_EQ(shares[0].rfind("share \"" + c.text + "\" ", 0), 0u) << shares[0];
    }
}

TEST_F(MainController, SoundSwitchIsStored) {
    int refreshed = 0;
    index->soundBtnAction = [&] { ++refreshed; };
    index->touch_btn_sound();
    // The default of -1 tells a missing key from a stored 0. With empty preferences sound counts
    // as on, so the first press stores 0 and the second 1.
    EXPECT_EQ(eng::Prefs::GetInt("IsSound", -1), 0);
    index->touch_btn_sound();
    EXPECT_EQ(eng::Prefs::GetInt("IsSound", -1), 1);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(MainController, ARetryWaitsForAStageSceneToUnload) {
    index->playingBaseStageId = "Z0";  // no such scene: a reload attempt shows as a failed load
    Lines loads;
    int id = eng::Events::AddListener([&](double, const std::string& line) {
        if (line.rfind("scene-load", 0) == 0) loads.push_back(line);
    });
    eng::Log::SetErrorListener([](const std::string&) {});
    // "Ending" is not a stage scene, so its unloading must not set off the retry; "StageZ0" is
    // one, and its load attempt follows at once.
    index->OnUnloadRetry("Ending");
    EXPECT_EQ(loads, Lines{});
    index->OnUnloadRetry("StageZ0");
    EXPECT_EQ(loads, Lines{"scene-load-failed StageZ0"});
    eng::Log::SetErrorListener(nullptr);
    // The listener refers to the local list, so it has to be removed before the test returns.
    eng::Events::RemoveListener(id);
}

TEST_F(MainController, AMainSceneWithoutItsPartsSaysWhichAreMissing) {
    std::vector<std::string> errors;
    eng::Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
    index->Start();
    eng::Log::SetErrorListener(nullptr);
    // Missing parts are gathered into one message rather than one error each. The share manager is
    // not in the list because the fixture supplied it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Main.json: Index: ScIndex needs se, bgm, backGroundController, pageTop, retryBase, "
                         "pageStageClear, pageMistake, stageNumSps (10 digits), a StageFlow beside it");
}

}  // namespace
