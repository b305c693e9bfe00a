/*
 * Checks the parser of the automation script language, without a runtime. ParseScript turns text
 * into a list of steps or fails with an error that starts with file and line, and SplitWords cuts
 * a single line into words. The tests compare the parsed steps, the messages for bad lines and the
 * treatment of quotes and escapes.
 */
#include <gtest/gtest.h>

#include "engine/automation/script.h"

namespace {

TEST(Script, ParsesEveryCommand) {
    const char* text = R"SCRIPT(# a comment line
pref ClearedStageNum 3
pref HintPermissionA7 "01"
until page Game 10
wait 1.5
tap ScStageA7.treeBox      # trailing comment
press slot 0
move ScStageC5.balloons[0].main 0.5
release
drag slot 1 540 960 0.4
drag "Main Camera" item:Soda
back
focus lost
focus gained
screenshot shots/a7.png
expect page StageClear
expect pref experiencedNum 4
)SCRIPT";
    std::string error;
    auto script = eng::ParseScript(text, "a.txt", &error);
    ASSERT_TRUE(script) << error;
    using K = eng::ScriptStep::Kind;
    std::vector<K> kinds;
    for (auto& s : script->steps) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Pref, K::Pref, K::Until, K::Wait, K::Tap, K::Press, K::Move, K::Release, K::Drag,
                                     K::Drag, K::Back, K::Focus, K::Focus, K::Screenshot, K::Expect, K::Expect}));
    const auto& s = script->steps;
    // Kept as text: read as a number, it would lose its leading zero.
    EXPECT_EQ(s[1].value, "01");
    // The last word of an until is its time-out, so 10 goes to seconds and not into the words.
    EXPECT_EQ(s[2].words, (std::vector<std::string>{"page", "Game"}));
    EXPECT_DOUBLE_EQ(s[2].seconds, 10);
    EXPECT_EQ(s[4].from.target, "ScStageA7.treeBox");
    // The trailing comment and the blanks before it are cut from the step's text.
    EXPECT_EQ(s[4].text, "tap ScStageA7.treeBox");
    EXPECT_EQ(s[4].line, 6);
    EXPECT_EQ(s[5].from.kind, eng::ScriptWhere::Kind::Slot);
    EXPECT_DOUBLE_EQ(s[6].seconds, 0.5);
    EXPECT_EQ(s[8].from.slot, 1);
    EXPECT_EQ(s[8].to.kind, eng::ScriptWhere::Kind::Point);
    EXPECT_EQ(s[8].to.point, eng::Vec2(540, 960));
    EXPECT_DOUBLE_EQ(s[8].seconds, 0.4);
    EXPECT_EQ(s[9].from.target, "Main Camera");
    // This drag gives no duration, so it gets the default of 0.3 s.
    EXPECT_DOUBLE_EQ(s[9].seconds, 0.3);
    EXPECT_FALSE(s[11].focus);
    EXPECT_TRUE(s[12].focus);
}

TEST(Script, MalformedLinesFailWithFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"wait\n", "t.txt:1: usage: wait SECONDS"},
        {"wait soon\n", "t.txt:1: wait must be a number of seconds, got \"soon\""},
        {"\n\nuntil page Game\n", "t.txt:3: the time-out of until must be a number of seconds, got \"Game\""},
        {"jump Pombo\n", "t.txt:1: unknown command \"jump\""},
        {"press slot 7\n", "t.txt:1: `slot` takes an item box slot number 0 to 4"},
        {"press 100\n", "t.txt:1: a point is two numbers: X Y in canvas units"},
        {"drag slot 0\n", "t.txt:1: missing a target, `slot N` or `X Y`"},
        {"tap A B\n", "t.txt:1: unexpected \"B\""},
        {"focus maybe\n", "t.txt:1: usage: focus lost | focus gained"},
        {"screenshot shot.jpg\n", "t.txt:1: usage: screenshot FILE.png"},
        {"expect pref Key\n", "t.txt:1: usage: expect pref KEY VALUE"},
        {"wait 1\npref IsSound 0\n", "t.txt:2: pref lines seed the store before the game starts"},
        {"tap \"Main Camera\n", "t.txt:1: a quote is not closed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::ParseScript(c.text, "t.txt", &error)) << c.text;
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error << "\nwanted: " << c.expected;
    }
}

TEST(Script, QuotedWordsKeepSpacesHashesAndEscapedQuotes) {
    std::string error;
    // A shared text's event line: share "Stage 7 Cleared!\nApp #Rollwick2" LINK
    auto words = eng::SplitWords(R"(until share "\"Stage 7 Cleared!\nApp #Rollwick2\"" https://x 1 # note)", &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(words, (std::vector<std::string>{"until", "share", R"("Stage 7 Cleared!\nApp #Rollwick2")", "https://x", "1"}));
    EXPECT_EQ(eng::SplitWords(R"("a\\b")", &error), (std::vector<std::string>{R"(a\b)"}));
}

}  // namespace
