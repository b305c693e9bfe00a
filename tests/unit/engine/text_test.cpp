/*
 * Checks the text system from bytes to laid-out lines: decoding, choosing a font face for the
 * language, finding missing glyphs and breaking lines. The fixture starts the fonts before each
 * test and clears the language override afterwards, because fonts and platform are state shared by
 * the whole process. A changed language reaches the fonts only through another Init, so tests
 * switch first and start the fonts again. Line-break tests measure a piece of text without a limit
 * and derive the width to test from it, which keeps them independent of exact font metrics.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace {

struct TextTest : ::testing::Test {
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::Fonts::Init(&error)) << error;
    }
    void TearDown() override {
        std::string warning;
        eng::Platform::Get().SetLanguageOverride("", &warning);
    }
    // The assertion inside returns from this helper only, so the calling test goes on after a
    // failure, which is still recorded.
    static void UseLanguage(const char* code) {
        std::string warning;
        ASSERT_TRUE(eng::Platform::Get().SetLanguageOverride(code, &warning)) << warning;
    }
};

// Shows the breaks in one string for comparing; an empty line in the middle appears as two bars in
// a row.
std::string Joined(const eng::TextLayout& layout) {
    std::string s;
    for (const auto& l : layout.lines) s += (s.empty() ? "" : "|") + l.text;
    return s;
}

}  // namespace

TEST_F(TextTest, EveryLanguageHasAllItsGlyphs) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {{"en", "Next hint: make a way for the Pombo to go!"},
                          {"ja", "次のヒント。ボールを箱に入れて、ポンボの道を作ろう！"},
                          {"zh-TW", "沒有更多提示，幫波波開一條路。"},
                          {"es", "¡Hola! ¿Próxima pista? Ñandú, acción, pingüino."},
                          {"ko", "힌트: 폼보가 지나갈 길을 만들어 주세요."}};
    for (const Case& c : cases) {
        UseLanguage(c.language);
        ASSERT_TRUE(eng::Fonts::Init(nullptr));
        for (eng::FontWeight w : {eng::FontWeight::Regular, eng::FontWeight::Bold})
            EXPECT_EQ(eng::MissingGlyphs(c.text, w), std::u32string()) << c.language << ": " << c.text;
    }
}

TEST_F(TextTest, TheFaceFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* family;
    };
    // English and Spanish share the Japanese face, while Korean and Traditional Chinese each need
    // their own.
    const Case cases[] = {{"ja", "Noto Sans CJK JP"}, {"ko", "Noto Sans CJK KR"}, {"zh-TW", "Noto Sans CJK TC"},
                          {"en", "Noto Sans CJK JP"}, {"es", "Noto Sans CJK JP"}};
    for (const Case& c : cases) {
        UseLanguage(c.language);
        std::string error;
        ASSERT_TRUE(eng::Fonts::Init(&error)) << error;
        EXPECT_EQ(eng::Fonts::family(), c.family) << c.language;
    }
}

TEST_F(TextTest, AMissingGlyphIsAnErrorNamingTheText) {
    std::vector<std::string> errors;
    eng::Log::SetErrorListener([&](const std::string& m) { errors.push_back(m); });
    // An Egyptian hieroglyph: in no CJK font.
    EXPECT_FALSE(eng::CheckGlyphs("Pombo \xF0\x93\x80\x80 rolls", eng::FontWeight::Regular, "Root/Sign"));
    EXPECT_TRUE(eng::CheckGlyphs("沒有更多提示", eng::FontWeight::Regular, "Root/Sign"));
    // Removed before the assertion below, which can leave the test early: the listener refers to a
    // local vector that must not be used after that.
    eng::Log::SetErrorListener(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Pombo"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Root/Sign"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("U+13000"), std::string::npos) << errors[0];
}

TEST_F(TextTest, AMissingFamilyNamesThePackageToInstall) {
    // A fontconfig that knows only DejaVu (or nothing at all, where DejaVu is absent).
    const auto dir = std::filesystem::path(::testing::TempDir()) / "rollwick_fonts_missing";
    std::filesystem::create_directories(dir / "cache");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the fonts read it.
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                                      << "<cachedir>" << (dir / "cache").string() << "</cachedir></fontconfig>";
    const char* was = std::getenv("FONTCONFIG_FILE");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string previous = was ? was : "";
    // Shut down first, so that Init starts afresh under the changed configuration instead of
    // keeping the fonts SetUp loaded.
    eng::Fonts::Shutdown();
    setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
    std::string error;
    const bool started = eng::Fonts::Init(&error);
    const bool ready = eng::Fonts::ready();
    // The environment belongs to the whole process, so it is put back before any result is
    // checked. The last Init then brings the real fonts back for the tests that follow.
    if (was) setenv("FONTCONFIG_FILE", previous.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    eng::Fonts::Shutdown();
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(started);
    EXPECT_FALSE(ready);
    for (const char* m : {"Noto Sans CJK JP", "install fonts-noto-cjk"}) EXPECT_NE(error.find(m), std::string::npos) << error;
    std::string back;
    EXPECT_TRUE(eng::Fonts::Init(&back)) << "the real fonts again: " << back;
}

TEST_F(TextTest, NoLineStartsWithAClosingMark) {
    // Widths chosen so a plain character break would put the mark at a line's start.
    const char* texts[] = {"ヒントを見る。次のヒント。", "沒有更多提示，請再試一次！", "「ポンボ」が転がる、転がる……",
                           "ポーズ！ボール？ゴール。", "まってー！ヒントー！", "波波說“再試一次”，然後滾走了。"};
    for (const char* text : texts) {
        // From one full-width character of 40 units to ten, so that each mark meets the line's end
        // at some width.
        for (float width = 60; width <= 400; width += 20) {
            eng::TextLayout layout = eng::LayoutText(text, {40, eng::FontWeight::Regular, 1, width});
            ASSERT_TRUE(layout.measured);
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                std::u32string line = eng::DecodeUtf8(layout.lines[i].text);
                // Must be fatal: front and back of an empty string are undefined.
                ASSERT_FALSE(line.empty()) << text << " at " << width;
                EXPECT_FALSE(eng::IsLineStartForbidden(line.front())) << Joined(layout) << " at width " << width;
                EXPECT_FALSE(eng::IsLineEndForbidden(line.back())) << Joined(layout) << " at width " << width;
            }
        }
    }
}

TEST_F(TextTest, TheMarkPullsTheCharacterBeforeItDown) {
    eng::TextStyle style{40, eng::FontWeight::Regular, 1, 0};
    // A maximum width of 0 sets no limit, so this is the natural width of six characters. With 2
    // units to spare the full stop does not fit, and the sixth character moves down with it,
    // leaving five.
    float six = eng::LayoutText("ヒントを見る", style).size.x;
    style.maxWidth = six + 2;  // room for six characters, not for the full stop
    EXPECT_EQ(Joined(eng::LayoutText("ヒントを見る。", style)), "ヒントを見|る。");
}

TEST_F(TextTest, LatinAndHangulBreakAtSpacesCjkAnywhere) {
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    eng::TextStyle style{40, eng::FontWeight::Regular, 1, 0};
    float hello = eng::LayoutText("¡Hola! Next", style).size.x;
    float korean = eng::LayoutText("폼보가 지나갈", style).size.x;
    // The limits are the measured first lines plus 4 units, too little for the next word. The
    // space at the break belongs to neither line, and each newline breaks even without a limit.
    const Case cases[] = {{"¡Hola! Next hint", hello + 4, "¡Hola! Next|hint"},
                          {"폼보가 지나갈 길을", korean + 4, "폼보가 지나갈|길을"},
                          {"Next\nhint", 0, "Next|hint"},
                          {"Line one\n\nthree", 0, "Line one||three"}};
    for (const Case& c : cases) {
        style.maxWidth = c.width;
        EXPECT_EQ(Joined(eng::LayoutText(c.text, style)), c.lines) << c.text;
    }
    // A word longer than the width is cut rather than overflowing.
    style.maxWidth = 100;
    for (const auto& line : eng::LayoutText("Rollwickrollwickrollwick", style).lines) EXPECT_LE(line.width, 100.5f);
}

TEST_F(TextTest, LayoutIsInCanvasUnitsAndNeedsNoRenderer) {
    eng::TextLayout one = eng::LayoutText("次のヒント", {40, eng::FontWeight::Regular, 1, 0});
    eng::TextLayout two = eng::LayoutText("次のヒント\n次のヒント", {40, eng::FontWeight::Regular, 1.5f, 0});
    ASSERT_TRUE(one.measured);
    // The tolerance of 6 units allows for small differences in the measured advances.
    EXPECT_NEAR(one.size.x, 200, 6);  // five full-width characters of 40 units
    EXPECT_EQ(two.lines.size(), 2u);
    EXPECT_NEAR(two.lineHeight, one.lineHeight * 1.5f, 1);
    EXPECT_NEAR(two.size.y, two.lineHeight * 2, 1e-3f);
}

TEST(Utf8, DecodesAndEncodesBackAndMarksBrokenBytes) {
    std::string text = "¡Hola! 次の힌트 \xF0\x9F\x8E\x88";
    // The text mixes characters of one, two, three and four bytes, so each length goes both ways.
    EXPECT_EQ(eng::EncodeUtf8(eng::DecodeUtf8(text)), text);
    // 0xC3 announces a second byte that never comes, and the replacement character stands in for
    // it.
    EXPECT_EQ(eng::DecodeUtf8("a\xC3").back(), U'\uFFFD');
    EXPECT_EQ(eng::DecodeUtf8("\xE3\x81\xAF").front(), U'は');
}
