/*
 * Feeds small script texts to eng::ParseScript and checks the list of steps, or the error, that
 * comes back. A good text yields an object whose steps carry kind, targets, times, finger and
 * source line; a bad one yields a false result and a message that opens with file and line. Loops
 * are already unrolled in the returned steps, so the tests read them as a flat list. SplitWords
 * and Excerpt, which deal with quoting and with echoing input in messages, are also tested on
 * their own. No game is started here.
 */
#include <gtest/gtest.h>

#include "engine/automation/excerpt.h"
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
    // The kinds are compared as one list, so a step lost, added or moved shows at once. The text
    // has 17 lines and gives 16 steps, because the comment line makes none; the indexes used below
    // count from that list.
    std::vector<K> kinds;
    for (auto& s : script->steps) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Pref, K::Pref, K::Until, K::Wait, K::Tap, K::Press, K::Move, K::Release, K::Drag,
                                     K::Drag, K::Back, K::Focus, K::Focus, K::Screenshot, K::Expect, K::Expect}));
    const auto& s = script->steps;
    // The quotes are gone but the value stays text, so the leading zero of 01 survives.
    EXPECT_EQ(s[1].value, "01");
    // The time-out is taken off the end of the words: `until page Game 10` leaves page and Game
    // here and puts 10 into seconds.
    EXPECT_EQ(s[2].words, (std::vector<std::string>{"page", "Game"}));
    EXPECT_DOUBLE_EQ(s[2].seconds, 10);
    EXPECT_EQ(s[4].from.target, "ScStageA7.treeBox");
    EXPECT_EQ(s[4].text, "tap ScStageA7.treeBox");
    EXPECT_EQ(s[4].line, 6);
    EXPECT_EQ(s[5].from.kind, eng::ScriptWhere::Kind::Slot);
    EXPECT_DOUBLE_EQ(s[6].seconds, 0.5);
    EXPECT_EQ(s[8].from.slot, 1);
    // After `slot 1` come three numbers: 540 and 960 make the end point, and the third, 0.4, is
    // the time the drag takes.
    EXPECT_EQ(s[8].to.kind, eng::ScriptWhere::Kind::Point);
    EXPECT_EQ(s[8].to.point, eng::Vec2(540, 960));
    EXPECT_DOUBLE_EQ(s[8].seconds, 0.4);
    EXPECT_EQ(s[9].from.target, "Main Camera");
    // This drag gives no time, so the parser fills in its default of 0.3 seconds.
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
        // Numbers that are not finite or out of their range never reach the game.
        {"wait nan\n", "t.txt:1: wait must be a number of seconds, got \"nan\""},
        {"wait inf\n", "t.txt:1: wait must be a number of seconds, got \"inf\""},
        {"wait 1e999\n", "t.txt:1: wait must be a number of seconds, got \"1e999\""},
        {"wait -1\n", "t.txt:1: wait must be a number of seconds from 0 to 86400, got \"-1\""},
        {"wait 1e9\n", "t.txt:1: wait must be a number of seconds from 0 to 86400"},
        {"until page Game nan\n", "t.txt:1: the time-out of until must be a number of seconds, got \"nan\""},
        {"drag slot 0 540 960 inf\n", "t.txt:1: drag must be a number of seconds, got \"inf\""},
        {"move 1 1 601\n", "t.txt:1: move must be a number of seconds from 0 to 600"},
        {"tap nan 5\n", "t.txt:1: X must be canvas units, got \"nan\""},
        {"tap 5 1e300\n", "t.txt:1: Y must be canvas units from -10000 to 10000"},
        {"expect pixel 1e99 10 ffffff\n", "t.txt:1: the pixel's X must be canvas units from 0 to 1080, got \"1e99\""},
        {"expect pixel 10 10 ffffff nan\n", "t.txt:1: the tolerance must be a number, got \"nan\""},
        {"expect pixel 10 10 ffffff 300\n", "t.txt:1: the tolerance must be a number from 0 to 255"},
        {"expect value A.b 1 -1\n", "t.txt:1: the tolerance must be a number from 0 to"},
        {"expect value A.b\n", "t.txt:1: usage: expect value TARGET VALUE [TOLERANCE]"},
        {"expect text A \"x\" y\n", "t.txt:1: usage: expect text TARGET \"TEXT\""},
        {"expect quit inf\n", "t.txt:1: the time-out of expect quit must be a number of seconds"},
        {"back\nexpect quit\nwait 1\n", "t.txt:2: expect quit ends a script"},
        {"until value A.b 1\n", "t.txt:1: usage: until value TARGET VALUE TIMEOUT"},
        {"tap A finger 5\n", "t.txt:1: `finger` takes a finger number 0 to 4"},
        {"release finger x\n", "t.txt:1: `finger` takes a finger number 0 to 4"},
        {"stage\n", "t.txt:1: usage: stage ID"},
        {"# jitter: 6\n", "t.txt:1: usage: # jitter: PIXELS SECONDS"},
        {"# jitter: nan 0.05\n", "t.txt:1: the jitter's pixels must be canvas units"},
        {"# jitter: 6 10\n", "t.txt:1: the jitter's seconds must be a number of seconds from 0 to 5"},
        {"wait 1\n# jitter: 6 0.05\n", "t.txt:2: # jitter: is given once, among the comments at the top"},
        // Loops.
        {"for X in 1 2\nwait $X\n", "t.txt:1: this `for` has no `end`"},
        {"end\n", "t.txt:1: `end` without a `for`"},
        {"for x in 1\nend\n", "t.txt:1: a loop variable is written in capitals"},
        {"for A B in 1 2 3\nend\n", "t.txt:1: the `for` over 2 names needs words in groups of 2, got 3"},
        {"for A in\n  1\nwait 1\n", "t.txt:1: the rows of this `for` end without `do`"},
        {"for A in\n  1\ndo\n  wait $A\n", "t.txt:1: this `for` has no `end`"},
        {"wait $SECONDS\n", "t.txt:1: $SECONDS is not a loop variable here"},
        {"for A in 1\n  wait $A\n  wait $B\nend\n", "t.txt:3: $B is not a loop variable here"},
        {"for A in 1 x\n  wait $A\nend\n", "t.txt:2: wait must be a number of seconds, got \"x\""},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps the message of an earlier case from satisfying a later
        // one.
        std::string error;
        EXPECT_FALSE(eng::ParseScript(c.text, "t.txt", &error)) << c.text;
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the message starts with the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error << "\nwanted: " << c.expected;
    }
}

TEST(Script, NewCommandsCarryWhatTheRunnerNeeds) {
    const char* text = R"SCRIPT(# jitter: 6 0.05
# a comment under the jitter line
stage B4
press ScStageA3.btnDown finger 1
tap ScStageA3.btnPunch
move 540 960 0.5 finger 1
release finger 1
expect value ScIndex.scStage.stageInteractable true
expect value ScStageA7.speedScale 1.5 0.01
expect text Canvas/Label "Stage : 7"
until value ScStageB1.hasCleared true 6
expect pixel 10 20 ff6b6b 14
expect quit 2
)SCRIPT";
    std::string error;
    auto script = eng::ParseScript(text, "a.txt", &error);
    ASSERT_TRUE(script) << error;
    // The jitter setting is written as a comment but is read as a setting of the whole script, not
    // as a step; the ordinary comment under it is ignored.
    EXPECT_TRUE(script->hasJitter);
    EXPECT_DOUBLE_EQ(script->jitterPixels, 6);
    EXPECT_DOUBLE_EQ(script->jitterSeconds, 0.05);
    const auto& s = script->steps;
    // Thirteen lines give eleven steps, as the two comment lines make none. This has to be an
    // ASSERT, because the checks below index up to s[10].
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s[0].kind, eng::ScriptStep::Kind::Stage);
    EXPECT_EQ(s[0].key, "B4");
    EXPECT_EQ(s[1].finger, 1);
    EXPECT_EQ(s[1].from.target, "ScStageA3.btnDown");
    // The tap names no finger and gets finger 0.
    EXPECT_EQ(s[2].finger, 0);
    EXPECT_EQ(s[3].finger, 1);
    // The finger words come after the time, and both are read: 0.5 seconds with finger 1.
    EXPECT_DOUBLE_EQ(s[3].seconds, 0.5);
    EXPECT_EQ(s[4].kind, eng::ScriptStep::Kind::Release);
    EXPECT_EQ(s[4].finger, 1);
    // Tolerance is optional, so a comparison without one can be told from one that gives a number.
    // Test it before dereferencing, as the next lines do.
    EXPECT_FALSE(s[5].tolerance);
    ASSERT_TRUE(s[6].tolerance);
    EXPECT_DOUBLE_EQ(*s[6].tolerance, 0.01);
    // A quoted text stays one word, spaces and colon included.
    EXPECT_EQ(s[7].words, (std::vector<std::string>{"text", "Canvas/Label", "Stage : 7"}));
    EXPECT_EQ(s[8].kind, eng::ScriptStep::Kind::Until);
    EXPECT_EQ(s[8].words, (std::vector<std::string>{"value", "ScStageB1.hasCleared", "true"}));
    EXPECT_EQ(s[9].pixel, eng::Vec2(10, 20));
    // The six hex digits are read as one number, red in the highest byte.
    EXPECT_EQ(s[9].rgb, 0xff6b6b);
    EXPECT_EQ(s[9].pixelTolerance, 14);
    EXPECT_DOUBLE_EQ(s[10].seconds, 2);
}

// The outer loop gives DROPS a whole quoted row, and the inner loop splits that row into pairs.
// The row 1 0 3 2 gives limb 1 with colour 0, then limb 3 with colour 2; the row 2 2 gives one
// pair. The wait belongs to the outer loop, so it follows each row once.
TEST(Script, LoopsUnrollWithTheirValuesFilledIn) {
    const char* text = R"SCRIPT(stage B1
for DROPS in          # limb and colour
    "1 0  3 2"        # a row
    "2 2"
do
    for LIMB COLOUR in $DROPS
        drag slot $COLOUR ScStageB1.dropBalls[$LIMB]
    end
    wait 0.5          # $NOT_A_VARIABLE in a comment stays
end
)SCRIPT";
    std::string error;
    auto script = eng::ParseScript(text, "l.txt", &error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> lines;
    // A step from a loop keeps the line it was written on, which is why 7 and 9 come up again,
    // while its text already has the values filled in.
    for (auto& step : script->steps) lines.push_back(std::to_string(step.line) + ": " + step.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"1: stage B1", "7: drag slot 0 ScStageB1.dropBalls[1]",
                                                "7: drag slot 2 ScStageB1.dropBalls[3]", "9: wait 0.5",
                                                "7: drag slot 2 ScStageB1.dropBalls[2]", "9: wait 0.5"}));
}

TEST(Script, EchoedInputIsShortAndPrintable) {
    struct Case {
        // These are std::string and not const char*, because one case holds a zero byte that would
        // end a C string early.
        std::string text;
        std::string expected;
    };
    // Control characters and bytes that are not valid UTF-8 are written as escapes. The last case
    // shows the limit: of 100 letters 60 are kept, followed by three dots.
    const Case cases[] = {
        {"plain", "plain"},
        {"a\nb\tc", "a\\nb\\tc"},
        {std::string("bin\0\x01\x7f", 6), "bin\\x00\\x01\\x7f"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},           // UTF-8 stays as it is
        {"\xe3\x83\x9d\xe3\x83\xb3", "\xe3\x83\x9d\xe3\x83\xb3"},  // Japanese too
        {"\xe3\x83", "\\xe3\\x83"},                              // a cut sequence is bytes
        {"\xc0\xaf", "\\xc0\\xaf"},                              // an overlong form as well
        {std::string(100, 'x'), std::string(60, 'x') + "..."},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::Excerpt(c.text), c.expected) << c.text;
    // A 10 MB word and binary bytes in a script give a short, printable message.
    std::string error;
    EXPECT_FALSE(eng::ParseScript("jump " + std::string(10'000'000, 'x') + "\n", "big.txt", &error));
    EXPECT_LT(error.size(), 120u) << error.substr(0, 200);
    // The literal is split after \x7f because the E that follows would be read as another hex
    // digit. The explicit length of 10 keeps the two zero bytes and the line end in the text.
    EXPECT_FALSE(eng::ParseScript(std::string("\x7f""ELF\x02\x01\x01\0\0\n", 10), "bin.txt", &error));
    EXPECT_EQ(error, "bin.txt:1: unknown command \"\\x7fELF\\x02\\x01\\x01\\x00\\x00\"");
}

TEST(Script, QuotedWordsKeepSpacesHashesAndEscapedQuotes) {
    std::string error;
    // A shared text's event line: share "Stage 7 Cleared!\nApp #Rollwick2" LINK
    auto words = eng::SplitWords(R"(until share "\"Stage 7 Cleared!\nApp #Rollwick2\"" https://x 1 # note)", &error);
    EXPECT_EQ(error, "");
    // Inside quotes, an escaped quote becomes a plain quote, a # starts no comment, and \n stays a
    // backslash and an n. The # outside the quotes ends the line.
    EXPECT_EQ(words, (std::vector<std::string>{"until", "share", R"("Stage 7 Cleared!\nApp #Rollwick2")", "https://x", "1"}));
    EXPECT_EQ(eng::SplitWords(R"("a\\b")", &error), (std::vector<std::string>{R"(a\b)"}));
}

}  // namespace
