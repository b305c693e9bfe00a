/*
 * Plays stages with a chosen number of hints and checks what the game menu makes of them: the hint
 * button, a text at once, or a closing remark. PlayStage loads a stage, tells the menu, then
 * registers and passes hints on the stage's controller; Open and Close move the menu and run the
 * clock past its animations. Reveals go to the preferences under a key per stage, so they outlive
 * a reload, while passes start over. Passing a hint that was looked at can light the badge on the
 * menu button.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/HintController.h"
#include "game/items/MenuBtn.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/DataWord.h"
#include "items_fixture.h"

namespace {

namespace fs = std::filesystem;

// The game menu from its prefab over the main canvas's rear backdrop, the menu button with its
// badge, and the fixture stage with hints the tests add as a stage script would.
class HintsTest : public ItemsRig {
protected:
    GameMenuPanel* menu = nullptr;
    MenuBtn* menuBtn = nullptr;
    // Null until PlayStage, and replaced by it, since the controller belongs to the stage loaded
    // there.
    HintController* hint = nullptr;
    fs::path dataDir;

    void SetUp() override {
        ItemsRig::SetUp();
        // ctest runs every test in a process of its own, side by side.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name keeps different tests apart, the process id two runs of the same test.
        dataDir = fs::path(::testing::TempDir()) /
                  ("HintsTest_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        // Process ids come round again, so a directory left by a run that died must go, or its old
        // reveals would be loaded.
        fs::remove_all(dataDir);
        std::string warning;
        ASSERT_TRUE(eng::Prefs::Open(dataDir.string(), &warning)) << warning;

        eng::GameObject* canvas = mainScene->CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* white = mainScene->CreateObject("WhiteBase", &canvas->transform());
        white->AddComponent<eng::RectTransform>();
        index->whiteBase = white->AddComponent<eng::Image>();
        std::string error;
        eng::GameObject* root = eng::SceneLoader::Instantiate("GameMenuPanel", &canvas->transform(), mainScene, &error);
        ASSERT_NE(root, nullptr) << error;
        menu = root->GetComponent<GameMenuPanel>();
        index->gameMenuPanel = menu;

        eng::GameObject* button = mainScene->CreateObject("MenuBtn", &canvas->transform());
        button->AddComponent<eng::RectTransform>();
        menuBtn = button->AddComponent<MenuBtn>();
        eng::GameObject* badge = mainScene->CreateObject("HintUpdate", &button->transform());
        badge->AddComponent<eng::RectTransform>();
        menuBtn->hintUpdate = badge->AddComponent<TweenAssistance>();
        menuBtn->hintUpdate->useScale = true;
        menuBtn->hintUpdate->startScale = {0, 0, 1};
        menuBtn->hintUpdate->endScale = {1, 1, 1};
        index->menuBtn = menuBtn;

        // The backdrop starts hidden, so finding it shown later proves that opening the menu
        // switched it on.
        white->SetActive(false);
        menu->Init();
        Run(kFrame);
    }
    // The store is closed before its directory goes, so that it has no open file left there.
    void TearDown() override {
        eng::Prefs::Close();
        fs::remove_all(dataDir);
        ItemsRig::TearDown();
    }

    // A stage with n hints, "hint 0" ... as its script would register them, of which the
    // first `passed` are passed.
    void PlayStage(const std::string& id, int n, int passed = 0) {
        // A second call in one test replays or changes the stage, which needs the earlier one gone
        // first.
        if (stage) UnloadStage();
        LoadStage(id);
        menu->InitStage();
        hint = stage->hintController();
        for (int i = 0; i < n; ++i) hint->AddHint(Word("hint " + std::to_string(i)));
        // With n = 3 and passed = 1, hint 0 is passed and the menu opens on hint 1.
        for (int i = 0; i < passed; ++i) hint->Pass(i, true);
    }
    // Opening is still under way after 0.1 s and settled by 0.3 s, so checks after this see the
    // final state.
    void Open() {
        menu->OpenPanel();
        Run(0.3);
    }
    void Close() {
        menu->ClosePanel();
        Run(0.2);
    }
    // Takes null as not shown, and counts an object under a switched-off parent as hidden.
    bool Shown(eng::GameObject* o) const { return o && o->activeInHierarchy(); }
    // Button and text exclude each other; testing both objects catches a menu that shows the two
    // together.
    bool ShowsButton() const { return Shown(menu->hintBtn) && !Shown(menu->hintBox); }
    bool ShowsText(const std::string& text) const {
        return Shown(menu->hintBox) && !Shown(menu->hintBtn) && menu->hintTxt->text == text;
    }
    // Moves the clock on by a second before looking, so calling it changes the state that later
    // lines see.
    bool BadgeShown() {
        Run(1.0);
        return menuBtn->hintUpdate->gameObject().activeSelf();
    }
    // The fallback "absent" tells a key that was not written from one holding an empty string.
    std::string Stored(const std::string& id) const { return eng::Prefs::GetString("HintPermission" + id, "absent"); }
};

}  // namespace

TEST_F(HintsTest, ARevealedHintIsStoredAndShownAtOnceFromThenOn) {
    PlayStage("A7", 3, 1);
    Open();
    EXPECT_EQ(menu->hintState, 1);
    EXPECT_TRUE(ShowsButton());
    EXPECT_FALSE(menu->isJustLookHint);
    menu->touch_hint();
    EXPECT_TRUE(ShowsText("hint 1"));
    EXPECT_TRUE(menu->isJustLookHint);
    // One character per hint, by position: hint 0 was passed without being revealed and stays 0,
    // hint 1 was revealed and becomes 1.
    EXPECT_EQ(Stored("A7"), "01");
    Close();

    // Playing the stage again: the passes start over, the reveal stays.
    PlayStage("A7", 3);
    Open();
    // Without passes hint 0 is current again, and position 0 of "01" holds 0, so its text stays
    // behind the button.
    EXPECT_TRUE(ShowsButton());
    Close();
    // This makes hint 1 current, whose stored 1 brings the text up without a touch.
    hint->Pass(0, true);
    Open();
    EXPECT_TRUE(ShowsText("hint 1"));
    Close();

    // A restart: the store is read back from its file.
    eng::Prefs::Close();
    std::string warning;
    ASSERT_TRUE(eng::Prefs::Open(dataDir.string(), &warning)) << warning;
    PlayStage("A7", 3, 1);
    Open();
    EXPECT_TRUE(ShowsText("hint 1"));
    // The reveal on A7 left no key for another stage.
    EXPECT_EQ(Stored("A6"), "absent");
    EXPECT_EQ(errors, Lines{});
}

TEST_F(HintsTest, RevealingPadsTheStoredString) {
    struct Case {
        const char* stored;  // nullptr: nothing stored yet
        int hint;
        const char* expected;
    };
    // For "0" and hint 3, zeros fill positions 1 and 2 before the 1 goes in at position 3, giving
    // "0001". "0100" is long enough for hint 2, so one character changes and the rest is kept.
    const Case cases[] = {{nullptr, 2, "001"}, {"0", 3, "0001"}, {"", 0, "1"}, {"0100", 2, "0110"}, {"1", 1, "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "nothing") + ", hint " + std::to_string(c.hint));
        eng::Prefs::DeleteKey("HintPermissionC7");
        if (c.stored) eng::Prefs::SetString("HintPermissionC7", c.stored);
        // Passing as many hints as the index makes exactly that hint the current one.
        PlayStage("C7", 5, c.hint);
        Open();
        // Positions the string lacks count as not revealed.
        EXPECT_TRUE(ShowsButton());
        menu->touch_hint();
        EXPECT_EQ(Stored("C7"), c.expected);
        Close();
    }
}

TEST_F(HintsTest, PassingALookedAtHintAnnouncesTheNextOne) {
    struct Case {
        const char* what;
        int hints;
        bool look;    // reveal the current hint (1) in the menu
        int passNow;  // the hint passed after the menu closed
        bool announced;
    };
    // With three hints, passing hint 1 after looking at it leaves hint 2 to announce; with two,
    // nothing is left. In the last row hint 2 is passed while hint 1 is still current.
    const Case cases[] = {
        {"a further hint remains", 3, true, 1, true},
        {"the looked-at hint was the last", 2, true, 1, false},
        {"the hint was never looked at", 3, false, 1, false},
        {"a later hint passed first", 3, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reveal kept from an earlier case would show the text on opening and count as a look,
        // spoiling the case without one.
        eng::Prefs::DeleteAll();
        PlayStage("A7", c.hints, 1);
        Open();
        if (c.look) menu->touch_hint();
        Close();
        hint->Pass(c.passNow, true);
        EXPECT_EQ(BadgeShown(), c.announced);
        Run(3);
    }
}

TEST_F(HintsTest, PassingAnEarlierHintLeavesTheLookStanding) {
    // Hints 0 and 1 open, the menu shows hint 0's text; passing hint 1 first does not touch the
    // look, so passing hint 0 then still announces hint 2.
    eng::Prefs::SetString("HintPermissionA7", "1");
    PlayStage("A7", 3);
    Open();
    // Position 0 is stored as 1, so opening the menu is itself the look; no touch is needed.
    EXPECT_TRUE(ShowsText("hint 0"));
    Close();
    hint->Pass(1, true);
    EXPECT_TRUE(menu->isJustLookHint);
    EXPECT_FALSE(BadgeShown());
    hint->Pass(0, true);
    EXPECT_FALSE(menu->isJustLookHint);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(HintsTest, StagesWithoutOrPastTheirHintsSayIt) {
    PlayStage("A1", 0);
    Open();
    // No hints gives -1 rather than 0, which would mean the first hint.
    EXPECT_EQ(menu->hintState, -1);
    EXPECT_TRUE(ShowsText("You'll see some hints here \non the harder stages!"));
    EXPECT_TRUE(menu->isJustLookHint);
    Close();

    PlayStage("B1", 2, 2);
    Open();
    EXPECT_TRUE(ShowsText(DataWord::menuHintEnd.data()));
    Close();
}

TEST_F(HintsTest, TheMenuTakesThePageAndTheBackdropWhileOpen) {
    PlayStage("A7", 1);
    log.clear();
    menu->OpenPanel();
    EXPECT_EQ(index->currentPage, PageType::GameMenu);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(menu->stageTxt->text, "Stage : 2");
    EXPECT_TRUE(Shown(&index->whiteBase->gameObject()));
    // The backdrop closes the menu only once it has fully opened.
    Run(0.1);
    EXPECT_FALSE(index->whiteBaseAction);
    Run(0.2);
    EXPECT_NEAR(index->whiteBase->color.a, 0.7f, 1e-3f);
    EXPECT_TRUE(Common::hasShown_gameMenu);
    EXPECT_EQ(eng::Prefs::GetInt("HasShownGameMenu"), 1);

    EXPECT_EQ(menu->soundMarkImg->sprite, menu->soundMarkSps[0]);
    index->touch_btn_sound();
    EXPECT_EQ(menu->soundMarkImg->sprite, menu->soundMarkSps[1]);
    // The second press undoes the first, so the sound setting is as before when the menu closes.
    index->touch_btn_sound();

    index->touch_whiteBase();
    Run(0.2);
    EXPECT_EQ(index->currentPage, PageType::Game);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FALSE(Shown(&menu->gameObject()));
    EXPECT_FALSE(Shown(&index->whiteBase->gameObject()));
    EXPECT_FALSE(index->whiteBaseAction);
    EXPECT_FALSE(index->soundBtnAction);
    // The log was cleared after the stage loaded, so this also shows that toggling the sound logs
    // no line.
    EXPECT_EQ(log, (Lines{"sound open", "sound close"}));
}

TEST_F(HintsTest, TheTutorialStageDoesNotCountAsHavingSeenTheMenu) {
    PlayStage("A1", 0);
    Open();
    // Opening the menu on A7 sets both the flag and the stored value; on A1 both stay unset.
    EXPECT_FALSE(Common::hasShown_gameMenu);
    EXPECT_EQ(eng::Prefs::GetInt("HasShownGameMenu"), 0);
}
