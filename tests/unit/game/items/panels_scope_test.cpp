/*
 * Follows the scope's two notes from the sliding bars through typed text and the OK button to
 * hiding. Time is driven frame by frame, and tests change the frame length to measure typing or to
 * let each typing sound be heard. The scope's callbacks go to `hooks`, apart from the sounds in
 * `log`. A note must be fully typed before OK shows, and agreeing clears it for the next one.
 */
#include "panels_rig.h"

#include "engine/text/utf8.h"

namespace {

class ScopeBaseTest : public PanelsRig {
protected:
    Lines hooks;

    void SetUp() override {
        // The base finds `scope`, so it has to run before the actions can be set.
        PanelsRig::SetUp();
        scope->startedNote1Action = [this] { hooks.push_back("started note 1"); };
        scope->endedNote1Action = [this] { hooks.push_back("ended note 1"); };
        scope->endedScope = [this] { hooks.push_back("ended scope"); };
    }

    // Frames until both lines are typed and OK shows, at most `limit` seconds.
    void RunUntilOk(double limit) {
        // Stops at the first frame with the button visible; the limit keeps a note that never
        // finishes from looping for ever.
        for (double t = 0; t < limit && !scope->okBtn->activeInHierarchy(); t += frame) runtime.Frame(frame);
        ASSERT_TRUE(scope->okBtn->activeInHierarchy());
    }

    int Typed() const { return int(std::count(log.begin(), log.end(), "sound typing")); }
};

TEST_F(ScopeBaseTest, JumpIsTypedInFifteenHundredthsOfASecond) {
    // Frames of 5 ms keep the measuring error inside the 0.006 s tolerance below; five characters
    // at 0.03 s make 0.15 s.
    frame = 0.005;
    scope->ShowNote1();
    double started = -1, finished = -1;
    for (double t = 0; t < 3 && finished < 0; t += frame) {
        runtime.Frame(frame);
        if (started < 0 && !scope->txt2->text.empty()) started = t;
        if (started >= 0 && scope->txt2->text == "jump!" && !scope->isAnimatingText) finished = t;
    }
    ASSERT_GE(started, 0);
    // The last character shows at 0.12 s; typing ends after its own 0.03 s.
    EXPECT_NEAR(finished - started, 0.15, 0.006);
}

TEST_F(ScopeBaseTest, EveryCharacterPlaysOneTypingSound) {
    // Frames longer than the effect's repeat gap, so every request is heard.
    frame = 0.09;
    scope->ShowNote1();
    RunUntilOk(5);
    const int line1 = int(eng::DecodeUtf8("Pombo cannot ").size());
    // The spaces count too: 13 characters in the first line and 5 in "jump!" make 18 sounds.
    EXPECT_EQ(Typed(), line1 + 5);
}

TEST_F(ScopeBaseTest, OkWaitsForBothLinesAndEndsNoteOneOnly) {
    scope->ShowNote1();
    EXPECT_EQ(hooks, Lines{});
    Run(0.65);
    EXPECT_EQ(hooks, (Lines{"started note 1"}));
    EXPECT_FALSE(scope->okBtn->activeInHierarchy());
    RunUntilOk(2);
    EXPECT_EQ(scope->txt1->text, "Pombo cannot ");
    EXPECT_EQ(scope->txt2->text, "jump!");
    EXPECT_FALSE(scope->hasAgreed());
    Run(0.3);
    // The button rests at 0.7, not at full scale.
    EXPECT_NEAR(scope->okBtn->transform().localScale().x, 0.7f, 1e-3f);

    scope->touch_ok();
    EXPECT_TRUE(scope->hasAgreed());
    EXPECT_TRUE(scope->txt1->text.empty());
    EXPECT_TRUE(scope->txt2->text.empty());
    EXPECT_FALSE(scope->okBtn->activeInHierarchy());
    EXPECT_EQ(hooks, (Lines{"started note 1", "ended note 1"}));

    scope->ShowNote2();
    // Showing a note takes back the earlier agreement, so a caller waiting on hasAgreed waits
    // again.
    EXPECT_FALSE(scope->hasAgreed());
    RunUntilOk(3);
    EXPECT_EQ(scope->txt1->text, "Let's make a way");
    EXPECT_EQ(scope->txt2->text, "for the Pombo to go!");
    scope->touch_ok();
    // The second note's OK reports nothing; only note one has start and end actions.
    EXPECT_EQ(hooks, (Lines{"started note 1", "ended note 1"}));

    scope->Hide();
    Run(0.1);
    // The scope stays active while it leaves, and "ended scope" comes once it is gone.
    EXPECT_TRUE(Active(scope));
    Run(0.15);
    EXPECT_FALSE(Active(scope));
    EXPECT_EQ(hooks, (Lines{"started note 1", "ended note 1", "ended scope"}));
}

TEST_F(ScopeBaseTest, OkPulsesOnceASecondUntilAgreed) {
    frame = 0.01;
    scope->ShowNote1();
    RunUntilOk(3);
    auto* image = scope->okBtn->GetComponent<eng::Image>();
    // Opacity is read 0.7, 1.0, 1.3 and 2.0 s after OK appears and is 1, 0.7, 1 and 0.7: lowest at
    // each full second, opaque in between.
    Run(0.7);
    EXPECT_NEAR(image->color.a, 1, 1e-3f);
    Run(0.3);
    EXPECT_NEAR(image->color.a, 0.7f, 0.02f);
    Run(0.3);
    EXPECT_NEAR(image->color.a, 1, 0.02f);
    Run(0.7);
    EXPECT_NEAR(image->color.a, 0.7f, 0.02f);

    // Agreeing ends the pulse; the next note's button starts opaque.
    scope->touch_ok();
    Run(1);
    EXPECT_FALSE(scope->crWaitOkBtn.IsRunning());
    scope->ShowNote2();
    RunUntilOk(3);
    EXPECT_EQ(image->color.a, 1);
}

TEST_F(ScopeBaseTest, NoteOneSlidesTheBarsInFromOffScreenEvenWhenTheyWereIn) {
    scope->ShowNote1();
    Run(1);
    const eng::Vec3 in = scope->baseTop->transform().localPosition();
    EXPECT_NEAR(in.y, scope->baseTop->endPosition.y, 0.5f);

    scope->ShowNote1();
    // Read before any frame runs: the call itself puts the bars back outside.
    EXPECT_NEAR(scope->baseTop->transform().localPosition().y, scope->baseTop->startPosition.y, 0.5f);
    EXPECT_NEAR(scope->baseBtm->transform().localPosition().y, scope->baseBtm->startPosition.y, 0.5f);
    EXPECT_TRUE(scope->txt1->text.empty());
}

TEST_F(ScopeBaseTest, TypesJapaneseCharacterByCharacter) {
    eng::Platform::Get().SetLanguageOverride("ja", nullptr);
    frame = 0.09;
    scope->ShowNote1();
    RunUntilOk(5);
    EXPECT_EQ(scope->txt1->text, "ポンボは");
    EXPECT_EQ(scope->txt2->text, "ジャンプできないよ");
    // Characters are counted, not bytes: these 13 take three bytes each in UTF-8, which would make
    // 39 sounds.
    EXPECT_EQ(Typed(), 4 + 9);
}

}  // namespace
