/*
 * Drives the static state of Common on a headless platform and checks that its fields, the stored
 * preferences and its two hooks agree. The fixture wipes the store, plugs in the hooks and loads
 * defaults before each test. Tests then either act through Common and read the result back with
 * eng::Prefs, or write the store first and call SetInit, which also stands for an app restart.
 * Since Common's fields and the hook variables outlive a test, a new test depends on that reset.
 */
#include "game/shell/Common.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "game/shell/Define.h"
#include "game/shell/Enums.h"

namespace {

using Phases = std::vector<std::pair<std::string, int>>;

// What the hooks see: the stage the main controller would be playing, the phases reported.
std::string g_playingBaseStageId;
Phases g_phases;

class CommonTest : public testing::Test {
protected:
    // The platform is in place before preferences are touched, and TearDown wipes them before
    // removing it. SetInit comes last: it reads the emptied store and so replaces field values
    // left by the previous test.
    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        eng::Prefs::DeleteAll();
        g_playingBaseStageId.clear();
        g_phases.clear();
        // The lambda reads the global at call time, so a test switches stage by assigning
        // g_playingBaseStageId, without installing the hook again.
        Common::playingBaseStageIdSource = [] { return g_playingBaseStageId; };
        Common::reportPhaseAction = [](const std::string& letter, int number) { g_phases.emplace_back(letter, number); };
        Common::SetInit();
    }
    void TearDown() override {
        Common::playingBaseStageIdSource = nullptr;
        Common::reportPhaseAction = nullptr;
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
    }

    // What the stage root stores when the hero reaches the goal.
    static void ReachGoal(const std::string& baseStageId) {
        int stageNum = Define::GetStageNum(baseStageId);
        // The comparison lives in this helper, while the cleared mark below is written on every
        // call. With 12 reached, A5 gives 12 < 5, which is false, so the number stays but A5 still
        // gets its mark.
        if (Common::clearedStageNum < stageNum) Common::SetClearedStageNum(stageNum);
        Common::SetHasClearedStageID(baseStageId);
    }
};

TEST_F(CommonTest, SaveKeysAreTheStoredKeyTexts) {
    // Saved data is looked up by these exact texts, mixed capitals included, so renaming one would
    // orphan existing saves. The numbers have gaps and are pinned one by one.
    struct Case { SaveKey key; const char* text; int number; };
    const Case cases[] = {
        {SaveKey::ClearedStageNum, "ClearedStageNum", 0}, {SaveKey::HasClearedStageID, "HasClearedStageID", 1},
        {SaveKey::experiencedNum, "experiencedNum", 2},   {SaveKey::anPhaseNum, "anPhaseNum", 3},
        {SaveKey::IsSound, "IsSound", 4},                 {SaveKey::HintPermission, "HintPermission", 5},
        {SaveKey::HasShownGameMenu, "HasShownGameMenu", 8},
        {SaveKey::HasShownItemFromItemBox, "HasShownItemFromItemBox", 9},
        {SaveKey::HasPushed_review, "HasPushed_review", 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.key), c.text);
        EXPECT_EQ(int(c.key), c.number) << c.text;
    }
}

TEST_F(CommonTest, FreshInstallStartsWithSoundOnAndNothingDone) {
    // Values unlike the defaults go in first; otherwise the checks would pass even if SetInit left
    // the fields alone.
    Common::isSound = false;
    Common::clearedStageNum = 7;
    Common::hasPushed_review = true;
    Common::SetInit();

    EXPECT_TRUE(Common::isSound);
    EXPECT_EQ(Common::seVolume, 1.0f);
    EXPECT_EQ(Common::bgmVolume, 1.0f);
    EXPECT_EQ(Common::clearedStageNum, 0);  // only stage 1 opens
    EXPECT_EQ(Common::experiencedNum, 0);   // the top page shows its tutorial form
    EXPECT_EQ(Common::anPhaseNum, 0);
    EXPECT_FALSE(Common::hasShown_gameMenu);
    EXPECT_FALSE(Common::hasShown_item_fromItemBox);
    EXPECT_FALSE(Common::hasPushed_review);
    // The permission is looked up per stage, so a stage must be playing before the read. With
    // nothing stored for B3 the answer is "0".
    g_playingBaseStageId = "B3";
    EXPECT_EQ(Common::hintPermission(), "0");
}

TEST_F(CommonTest, SetInitReadsTheStore) {
    // Each stored value differs from its default, sound being the one flag that starts true, so a
    // key that SetInit failed to read would show up.
    eng::Prefs::SetInt("IsSound", 0);
    eng::Prefs::SetInt("ClearedStageNum", 103);
    eng::Prefs::SetInt("experiencedNum", 4);
    eng::Prefs::SetInt("anPhaseNum", 212);
    eng::Prefs::SetInt("HasShownGameMenu", 1);
    eng::Prefs::SetInt("HasShownItemFromItemBox", 1);
    eng::Prefs::SetInt("HasPushed_review", 1);
    Common::SetInit();

    EXPECT_FALSE(Common::isSound);
    EXPECT_EQ(Common::clearedStageNum, 103);
    EXPECT_EQ(Common::experiencedNum, 4);
    EXPECT_EQ(Common::anPhaseNum, 212);
    EXPECT_TRUE(Common::hasShown_gameMenu);
    EXPECT_TRUE(Common::hasShown_item_fromItemBox);
    EXPECT_TRUE(Common::hasPushed_review);
}

TEST_F(CommonTest, StoredFlagsOtherThanOneReadAsFalse) {
    // Both values are non-zero, so a plain non-zero test would read them as true. For IsSound they
    // also show that a stored odd value does not fall back to the default of true.
    for (int stored : {2, -1}) {
        for (const char* key : {"IsSound", "HasShownGameMenu", "HasShownItemFromItemBox", "HasPushed_review"})
            eng::Prefs::SetInt(key, stored);
        Common::SetInit();
        EXPECT_FALSE(Common::isSound) << stored;
        EXPECT_FALSE(Common::hasShown_gameMenu) << stored;
        EXPECT_FALSE(Common::hasShown_item_fromItemBox) << stored;
        EXPECT_FALSE(Common::hasPushed_review) << stored;
    }
    // A text where an int belongs reads as absent.
    eng::Prefs::DeleteAll();
    // The text "0" tells the two outcomes apart: parsed as a number it would turn sound off, while
    // treated as absent it leaves the default on.
    eng::Prefs::SetString("IsSound", "0");
    Common::SetInit();
    EXPECT_TRUE(Common::isSound);
}

TEST_F(CommonTest, FlagOperationsWriteMemoryAndStoreAndSurviveARestart) {
    // The operations and flags are static members, so ordinary function and bool pointers can
    // address them.
    struct Case { void (*operation)(); const char* key; bool* field; };
    const Case cases[] = {
        {&Common::ShowGameMenu, "HasShownGameMenu", &Common::hasShown_gameMenu},
        {&Common::ShowItemFromItemBox, "HasShownItemFromItemBox", &Common::hasShown_item_fromItemBox},
        {&Common::PushedReview, "HasPushed_review", &Common::hasPushed_review},
    };
    for (const Case& c : cases) {
        c.operation();
        EXPECT_TRUE(*c.field) << c.key;
        // The fallback of -1 keeps a missing key distinct from a stored 0 or 1.
        EXPECT_EQ(eng::Prefs::GetInt(c.key, -1), 1) << c.key;
        *c.field = false;
        // The field was just set to false, so a true value after this call can come from the store
        // alone.
        Common::SetInit();
        EXPECT_TRUE(*c.field) << c.key;
    }
}

TEST_F(CommonTest, FirstGameMenuSendsItsEvent) {
    std::vector<std::string> lines;
    int listener = eng::Events::AddListener([&](double, const std::string& line) { lines.push_back(line); });
    Common::ShowGameMenu();
    // The listener holds a reference to the local vector, so it is removed before that vector goes
    // out of scope.
    eng::Events::RemoveListener(listener);
    EXPECT_EQ(lines, (std::vector<std::string>{"analytics show_gameMenu"}));
}

TEST_F(CommonTest, ReplayingALowerStageKeepsTheNumberButMarksTheStage) {
    ReachGoal("B3");  // stage 12
    ReachGoal("A5");  // stage 5
    EXPECT_EQ(Common::clearedStageNum, 12);
    EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum", -1), 12);
    EXPECT_EQ(eng::Prefs::GetInt("HasClearedStageIDB3", -1), 1);
    EXPECT_EQ(eng::Prefs::GetInt("HasClearedStageIDA5", -1), 1);
    // Marks are kept per stage: reaching number 12 does not imply a mark for stage 1, which was
    // never played here.
    EXPECT_FALSE(eng::Prefs::HasKey("HasClearedStageIDA1"));
}

TEST_F(CommonTest, ExtraStagesRaiseTheNumberAndMainStagesNeverLowerIt) {
    ReachGoal("C10");
    EXPECT_EQ(Common::clearedStageNum, 30);
    // This is play order, 101 to 106, so each call raises the number by passing the comparison in
    // ReachGoal. A7 afterwards is stage 2 and fails it.
    for (const char* extra : {"B101", "A101", "C101", "C102", "B102", "A102"}) ReachGoal(extra);
    EXPECT_EQ(Common::clearedStageNum, 106);
    ReachGoal("A7");
    EXPECT_EQ(Common::clearedStageNum, 106);
    Common::SetInit();
    EXPECT_EQ(Common::clearedStageNum, 106);
    EXPECT_EQ(eng::Prefs::GetInt("HasClearedStageIDA7", -1), 1);
}

TEST_F(CommonTest, TutorialProgressOnlyGrowsAndReportsEachStepOnce) {
    for (int step : {1, 2, 3, 4}) Common::SetExperiencedNum(step);
    EXPECT_EQ(g_phases, (Phases{{"A", 1}, {"A", 2}, {"A", 3}, {"A", 4}}));

    g_phases.clear();
    // One step is lower than the current 4 and one equals it. Both must be ignored, so progress
    // needs a strictly greater step. Unlike the cleared stage number, this guard sits inside
    // Common.
    Common::SetExperiencedNum(2);
    Common::SetExperiencedNum(4);
    EXPECT_TRUE(g_phases.empty());
    EXPECT_EQ(Common::experiencedNum, 4);
    EXPECT_EQ(eng::Prefs::GetInt("experiencedNum", -1), 4);
}

TEST_F(CommonTest, StepTwoAfterAStoredFourChangesNothing) {
    eng::Prefs::SetInt("experiencedNum", 4);
    // Loading 4 must not report a phase either, because g_phases is expected to be empty at the
    // end.
    Common::SetInit();
    Common::SetExperiencedNum(2);
    EXPECT_TRUE(g_phases.empty());
    EXPECT_EQ(eng::Prefs::GetInt("experiencedNum", -1), 4);
}

TEST_F(CommonTest, HintPermissionsOfDifferentStagesNeverMix) {
    eng::Prefs::SetString("HintPermissionC1", "11");
    g_playingBaseStageId = "C7";
    EXPECT_EQ(Common::hintPermission(), "0");
    // The game menu pads "0" to three places before it reveals the third hint.
    Common::SetHintPermission("001");

    EXPECT_EQ(eng::Prefs::GetString("HintPermissionC7"), "001");
    EXPECT_EQ(eng::Prefs::GetString("HintPermissionC1"), "11");
    EXPECT_FALSE(eng::Prefs::HasKey("HintPermission"));
    // C10 matters because its key begins with the whole key of C1: a prefix match would return
    // "11" instead of the default "0".
    for (const auto& [stage, expected] : std::vector<std::pair<std::string, std::string>>{
             {"C7", "001"}, {"C1", "11"}, {"C10", "0"}, {"A7", "0"}}) {
        g_playingBaseStageId = stage;
        EXPECT_EQ(Common::hintPermission(), expected) << stage;
    }
}

TEST_F(CommonTest, HintPermissionWithoutAPlayingStageIsAnError) {
    std::vector<std::string> errors;
    eng::Log::SetErrorListener([&](const std::string& message) { errors.push_back(message); });
    // With no source hook there is no stage to build a key from. The read answers "0", the write
    // stores nothing, and the two calls together log two errors.
    Common::playingBaseStageIdSource = nullptr;
    EXPECT_EQ(Common::hintPermission(), "0");
    Common::SetHintPermission("1");
    eng::Log::SetErrorListener(nullptr);

    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(eng::Prefs::HasKey("HintPermission"));
}

}  // namespace
