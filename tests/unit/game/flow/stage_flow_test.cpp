#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "flow_rig.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/MenuBtn.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/items/ScopeBase.h"
#include "game/pages/PageMistake.h"
#include "game/pages/PageStageClear.h"
#include "game/pages/PageTop.h"
#include "game/pages/TopBallController.h"
#include "game/pages/TopMenuPanel.h"
#include "game/shell/DataWord.h"
#include "game/stage/BackGroundController.h"
#include "game/stage/FadeOverlay.h"
#include "game/stage/ScEnding.h"

namespace {

using StageFlowTest = FlowRig;

bool Shown(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }

bool Quit() { return eng::Platform::Get().quitRequested(); }

// The back key pressed once in each state the road reaches, from a fresh start each time:
// what it leaves behind. (Starting, before the first frame, is in the table's own test.)
TEST_F(StageFlowTest, BackKeyInEveryStateOfTheRoad) {
    struct Case {
        const char* name;
        int cleared;
        FlowState at;
        std::function<void()> reach;
        std::function<void()> after;
    };
    auto toCleared = [this](int stage) {
        Play(stage);
        Run(2);
        ClearStage();
        ASSERT_TRUE(Until(FlowState::Cleared));
        Run(0.5);
    };
    auto toFailed = [this] {
        Play(2);
        Run(2);
        index->pageMistake->ShowPage();
        ASSERT_TRUE(Until(FlowState::Failed));
        Run(1);
    };
    auto toEndingIn = [this] {
        Play(30);
        Run(2);
        ClearStage();
        ASSERT_TRUE(Until(FlowState::EndingIn));
        Run(3);
    };
    auto leftToTop = [this](const char* stageScene) {
        EXPECT_EQ(flow->state, FlowState::Title);
        EXPECT_EQ(index->currentPage, PageType::Top);
        EXPECT_FALSE(IsLoaded(stageScene));
        EXPECT_FALSE(index->isSceneMoving);
        EXPECT_FALSE(Quit());
        // Nothing of the road comes back over the top page later.
        Run(3);
        EXPECT_EQ(flow->state, FlowState::Title);
        EXPECT_TRUE(Shown(index->pageTop->topBallController));
        EXPECT_FALSE(Shown(index->pageStageClear));
        EXPECT_FALSE(Shown(index->pageMistake));
    };
    const Case cases[] = {
        {"top page quits", 1, FlowState::Title, [] {}, [] { EXPECT_TRUE(Quit()); }},
        {"top menu closes", 1, FlowState::TopMenu,
         [this] {
             index->touch_btn_menu();
             Run(0.4);
         },
         [this] {
             EXPECT_EQ(flow->state, FlowState::Title);
             EXPECT_FALSE(Shown(index->topMenuPanel));
             EXPECT_FALSE(Quit());
         }},
        {"the top page folding is let be", 2, FlowState::Leaving, [this] { index->touch_stage(2); },
         [this] {
             // Half a second on, the page has folded and the stage is coming in.
             EXPECT_EQ(flow->state, FlowState::Entering);
             EXPECT_TRUE(Until(FlowState::Playing));
             EXPECT_TRUE(IsLoaded("StageA7"));
         }},
        {"the entrance is let be", 2, FlowState::Entering,
         [this] {
             index->touch_stage(2);
             ASSERT_TRUE(Until(FlowState::Entering));
             Run(1);
         },
         [this] {
             EXPECT_EQ(flow->state, FlowState::Entering);
             EXPECT_TRUE(Until(FlowState::Playing));
             EXPECT_TRUE(IsLoaded("StageA7"));
         }},
        {"play leaves", 2, FlowState::Playing, [this] { Play(2); }, [&] { leftToTop("StageA7"); }},
        {"the game menu closes", 2, FlowState::GameMenu,
         [this] {
             Play(2);
             Run(2);
             index->touch_btn_menu();
             Run(0.4);
         },
         [this] {
             EXPECT_EQ(flow->state, FlowState::Playing);
             EXPECT_FALSE(Shown(index->gameMenuPanel));
             EXPECT_TRUE(IsLoaded("StageA7"));
         }},
        {"the clear's exit leaves", 2, FlowState::Clearing,
         [this] {
             Play(2);
             Run(2);
             ClearStage();
             ASSERT_TRUE(Until(FlowState::Clearing));
             Run(0.5);
         },
         [&] { leftToTop("StageA7"); }},
        {"the clear page leaves", 2, FlowState::Cleared, [&] { toCleared(2); }, [&] { leftToTop("StageA7"); }},
        {"the chapter fade after next leaves", 10, FlowState::Walking,
         [&] {
             toCleared(10);
             index->touch_btn_next();
             Run(0.45);
             ASSERT_GT(index->backGroundController->fade->coverage(), 0.3f);
         },
         [&] {
             EXPECT_FLOAT_EQ(index->backGroundController->fade->coverage(), 0);
             leftToTop("StageB1");
             EXPECT_FLOAT_EQ(index->backGroundController->fade->coverage(), 0);
         }},
        {"the mistake page leaves", 2, FlowState::Failed, toFailed, [&] { leftToTop("StageA7"); }},
        {"the retry curtain is let be", 2, FlowState::Retrying,
         [&] {
             toFailed();
             index->touch_btn_retry();
         },
         [this] {
             EXPECT_TRUE(Until(FlowState::Playing));
             EXPECT_TRUE(IsLoaded("StageA7"));
         }},
        {"the ending's way in is let be", 29, FlowState::EndingIn, toEndingIn,
         [this] {
             EXPECT_EQ(flow->state, FlowState::EndingIn);
             EXPECT_TRUE(IsLoaded("Ending"));
         }},
        {"the ending's list leaves", 29, FlowState::Ending,
         [&] {
             toEndingIn();
             ASSERT_TRUE(Until(FlowState::Ending, 15));
         },
         [&] { leftToTop("Ending"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(c.cleared);
        c.reach();
        ASSERT_EQ(flow->state, c.at) << ToString(flow->state);
        index->call_back();
        Run(0.5);
        c.after();
    }
}

// The tutorial's notes belong to the stage: leaving it during one takes the bars, the lines
// and OK along, and the top bar no longer covers the logo and the menu button.
TEST_F(StageFlowTest, LeavingTheTutorialDuringANoteTakesTheNoteAlong) {
    StartGame(0, 1);
    Play(Define::tutorialStageNum);
    ScopeBase* notes = index->scopeBase;
    for (double t = 0; t < 8 && !Shown(notes); t += kFrame) Run(kFrame);
    ASSERT_TRUE(Shown(notes)) << "the hero's bump shows note 1";
    Run(1.5);
    index->call_back();
    Run(0.5);
    EXPECT_EQ(flow->state, FlowState::Title);
    EXPECT_FALSE(Shown(notes));
    Run(3);
    EXPECT_FALSE(Shown(notes));
    EXPECT_TRUE(Shown(index->menuBtn));
}

// The list's way to the extra stages is there before the back key is: taking it early must
// not leave the key waiting on the top page.
TEST_F(StageFlowTest, LeavingTheEndingEarlyKeepsTheBackKeyOnTheTopPage) {
    StartGame(29);
    Play(30);
    Run(2);
    ClearStage();
    ASSERT_TRUE(Until(FlowState::EndingIn));
    for (double t = 0; t < 20 && !(index->scEnding && Shown(index->scEnding->areaSelect)); t += kFrame) Run(kFrame);
    ASSERT_TRUE(index->scEnding && Shown(index->scEnding->areaSelect));
    ASSERT_EQ(flow->state, FlowState::EndingIn);
    index->scEnding->TouchSelect();
    Run(1);
    EXPECT_EQ(flow->state, FlowState::Title);
    EXPECT_FALSE(index->isSceneMoving);
    index->call_back();
    EXPECT_TRUE(Quit());
}

// After a minute away the presentation stands over the top page: the key closes it, as it
// closes a message, and the game goes on.
TEST_F(StageFlowTest, BackKeyClosesThePresentationInsteadOfQuitting) {
    StartGame(3);
    index->presentationPanel->OpenPanel(false);
    Run(0.1);
    index->call_back();
    Run(0.5);
    EXPECT_FALSE(index->presentationPanel->isOpen);
    EXPECT_FALSE(Quit());
    EXPECT_EQ(flow->state, FlowState::Title);
    index->call_back();
    EXPECT_TRUE(Quit());
}

// A stage whose scene is missing or broken: back to the top page with a message that says
// so, and the file and the reason in the log; the top page works as before.
TEST_F(StageFlowTest, AStageThatCannotBeOpenedReturnsToTheTopPageAndSaysSo) {
    struct Case {
        const char* name;
        const char* sceneText;  // nullptr: no scene file at all
        const char* logged;
    };
    const Case cases[] = {
        {"missing", nullptr, "StageA2.json"},
        {"broken", R"({"name": "StageRoot", "components": [{"type": "ScStage", "stageBox": "NoSuchBox"}]})",
         "StageA2.json"},
        {"no stage root", R"({"name": "StageRoot"})", "StageA2.json: the scene sets no stage up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failOnErrors = false;
        StartGame(3);
        if (c.sceneText) {
            const std::string folder = runtime.assetRoots.front();
            std::ofstream(folder + "/scenes/StageA2.json") << c.sceneText;
        }
        errors.clear();
        index->touch_stage(4);
        Run(1.5);
        EXPECT_EQ(flow->state, FlowState::Title);
        EXPECT_EQ(index->currentPage, PageType::Top);
        EXPECT_FALSE(IsLoaded("StageA2"));
        EXPECT_FALSE(index->isSceneMoving);
        ASSERT_TRUE(index->messagePanel->isOpen);
        EXPECT_EQ(index->messagePanel->bodyTx->text, DataWord::errorStageOpen.data());
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.find(c.logged) != std::string::npos; }))
            << (errors.empty() ? "nothing logged" : errors.front());
        // The balls are back; the key closes the message first, then quits as ever.
        EXPECT_TRUE(Shown(index->pageTop->topBallController));
        index->call_back();
        Run(0.3);
        EXPECT_FALSE(index->messagePanel->isOpen);
        EXPECT_FALSE(Quit());
        // A stage that does open still does.
        Play(2);
        EXPECT_TRUE(IsLoaded("StageA7"));
    }
}

// The first launch goes into the tutorial without a tap; a second ball tapped while the first
// one's stage is on its way is no second stage.
TEST_F(StageFlowTest, TheTopPageGoesToOneStageAtATime) {
    StartGame(0, 0);
    ASSERT_TRUE(Until(FlowState::Playing, 10));
    EXPECT_EQ(index->playingStage, Define::tutorialStageNum);
    EXPECT_TRUE(IsLoaded("StageA1"));

    StartGame(5);
    index->touch_stage(2);
    index->touch_stage(3);
    Run(0.2);
    index->touch_stage(3);
    ASSERT_TRUE(Until(FlowState::Playing));
    EXPECT_EQ(index->playingStage, 2);
    EXPECT_TRUE(IsLoaded("StageA7"));
    EXPECT_FALSE(IsLoaded("StageA6"));
}

// The flow's states as the event lines show them, through one stage and on to the next.
TEST_F(StageFlowTest, ARoadThroughTwoStages) {
    StartGame(2);
    events.clear();
    Play(2);
    Run(2);
    ClearStage();
    ASSERT_TRUE(Until(FlowState::Cleared));
    index->touch_btn_next();
    ASSERT_TRUE(Until(FlowState::Playing));
    EXPECT_EQ(index->playingStage, 3);
    index->pageMistake->ShowPage();
    ASSERT_TRUE(Until(FlowState::Failed));
    Run(1);
    index->touch_btn_retry();
    ASSERT_TRUE(Until(FlowState::Playing));
    Lines flowLines;
    for (const std::string& e : events)
        if (e.rfind("flow ", 0) == 0) flowLines.push_back(e);
    EXPECT_EQ(flowLines, (Lines{"flow Leaving", "flow Entering", "flow Playing", "flow Clearing", "flow Cleared",
                                "flow Walking", "flow Playing", "flow Failed", "flow Retrying", "flow Playing"}));
}

}  // namespace
