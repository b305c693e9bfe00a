/*
 * Checks how a Word chooses its text from the device language and what the shared words contain. A
 * Word holds up to five texts; reading it through data() asks the platform for the current
 * language each time, while accessors such as english() return one fixed language. A language that
 * was left out falls back to English, and the tests lean on that to tell which translations were
 * really written. The fixture installs a new headless platform for each test, and the language is
 * then changed through its override.
 */
#include "game/shell/Word.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/services.h"
#include "game/shell/DataWord.h"

namespace {

class WordTest : public testing::Test {
protected:
    void SetUp() override { eng::Platform::Install(eng::MakeHeadlessPlatform()); }
    void TearDown() override { eng::Platform::Install(nullptr); }
    // The assertion leaves only this helper, so a refused language is recorded as a failure while
    // the calling test goes on.
    static void SetLanguage(const std::string& code) {
        std::string warning;
        ASSERT_TRUE(eng::Platform::Get().SetLanguageOverride(code, &warning)) << warning;
    }
};

TEST_F(WordTest, DeviceLanguagePicksTheText) {
    // Each text is the code of its own language, so the string returned shows directly which slot
    // was picked.
    const Word word("en", "ja", "zh", "es", "ko");
    struct Case { const char* language; const char* text; int langIndex; };
    // Region does not matter for supported languages: "es-MX" reads Spanish, and every Chinese
    // code shares the one Chinese text at index 2. Unsupported languages such as German take
    // English at index 0.
    const Case cases[] = {
        {"en", "en", 0},    {"ja", "ja", 1},    {"zh-TW", "zh", 2}, {"zh-CN", "zh", 2}, {"zh", "zh", 2},
        {"zh-HK", "zh", 2}, {"es", "es", 3},    {"es-MX", "es", 3}, {"ko", "ko", 4},    {"de", "en", 0},
        {"fr", "en", 0},    {"pt-BR", "en", 0},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(word.data(), c.text) << c.language;
        EXPECT_EQ(DataWord::GetLangIndex(), c.langIndex) << c.language;
    }
}

// The same object is read under two languages, so a Word that kept its first answer would fail on
// the second read.
TEST_F(WordTest, TheLanguageIsReadAgainOnEveryRead) {
    const Word word("Item", "アイテム");
    SetLanguage("ja");
    EXPECT_EQ(word.data(), "アイテム");
    SetLanguage("en");
    EXPECT_EQ(word.data(), "Item");
}

TEST_F(WordTest, LeftOutLanguagesShowEnglishButEmptyTextsStayEmpty) {
    const Word englishOnly("Stage");
    // nullopt marks a left-out language in the middle of the list, so the later Spanish and Korean
    // texts keep their places.
    const Word withoutChinese("Close", "とじる", std::nullopt, "Cerrar", "닫기");
    // Left out and empty are different. In Chinese this word falls back to its English text, which
    // is itself empty, so the result is empty. The next word shows the other side: its empty
    // Japanese text is shown as it is, but Korean, left out, gives "Pombo".
    const Word emptyEnglish("", "ポンボ");
    const Word emptyJapanese("Pombo", "");
    struct Case { const Word& word; const char* language; const char* text; };
    const Case cases[] = {
        {englishOnly, "ja", "Stage"},   {englishOnly, "ko", "Stage"},     {withoutChinese, "zh-TW", "Close"},
        {withoutChinese, "es", "Cerrar"}, {emptyEnglish, "en", ""},       {emptyEnglish, "zh-TW", ""},
        {emptyEnglish, "ja", "ポンボ"}, {emptyJapanese, "ja", ""},        {emptyJapanese, "ko", "Pombo"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(c.word.data(), c.text) << c.word.english() << " in " << c.language;
    }
}

// How many languages a shared word is written in: five, English and Japanese, or English alone.
enum class Written { AllFive, EnglishAndJapanese, EnglishOnly };

TEST_F(WordTest, EverySharedWordHasFiveTexts) {
    struct Case { const char* name; const Word& word; Written written; };
    const Case cases[] = {
        {"menuHintEnd", DataWord::menuHintEnd, Written::AllFive},
        {"menuHintNone", DataWord::menuHintNone, Written::AllFive},
        {"clearNoNext", DataWord::clearNoNext, Written::AllFive},
        {"errorItemFull", DataWord::errorItemFull, Written::AllFive},
        {"errorStageOpen", DataWord::errorStageOpen, Written::AllFive},
        {"stageScopeNote1_1", DataWord::stageScopeNote1_1, Written::AllFive},
        {"stageScopeNote1_2", DataWord::stageScopeNote1_2, Written::AllFive},
        {"stageScopeNote2_1", DataWord::stageScopeNote2_1, Written::AllFive},
        {"stageScopeNote2_2", DataWord::stageScopeNote2_2, Written::AllFive},
        {"stageHintlNote", DataWord::stageHintlNote, Written::AllFive},
        {"endingBnrReview", DataWord::endingBnrReview, Written::AllFive},
        {"endingBnrExtra", DataWord::endingBnrExtra, Written::AllFive},
        {"namePombo", DataWord::namePombo, Written::EnglishAndJapanese},
        {"nameItem", DataWord::nameItem, Written::EnglishAndJapanese},
        {"nameBtnClose", DataWord::nameBtnClose, Written::EnglishAndJapanese},
        {"snsAppName", DataWord::snsAppName, Written::EnglishAndJapanese},
        {"snsStagePlaying", DataWord::snsStagePlaying, Written::EnglishAndJapanese},
        {"snsStageClear", DataWord::snsStageClear, Written::EnglishAndJapanese},
        {"snsGameClear", DataWord::snsGameClear, Written::EnglishAndJapanese},
        {"menuHintUpdate", DataWord::menuHintUpdate, Written::EnglishAndJapanese},
        {"topExtraLabel", DataWord::topExtraLabel, Written::EnglishAndJapanese},
        {"endingBnrSns", DataWord::endingBnrSns, Written::EnglishAndJapanese},
        {"endingBnrLine", DataWord::endingBnrLine, Written::EnglishAndJapanese},
        {"endingBnr2Line", DataWord::endingBnr2Line, Written::EnglishAndJapanese},
        {"endingBnrGame", DataWord::endingBnrGame, Written::EnglishAndJapanese},
        {"endingBnrGame2", DataWord::endingBnrGame2, Written::EnglishAndJapanese},
        {"nameStage", DataWord::nameStage, Written::EnglishOnly},
        {"nameExtra", DataWord::nameExtra, Written::EnglishOnly},
        {"namePrivacyPolicy", DataWord::namePrivacyPolicy, Written::EnglishOnly},
    };
    for (const Case& c : cases) {
        const Word& w = c.word;
        // Because accessors fall back to English, this also holds for words written in fewer than
        // five languages.
        for (const std::string* text : {&w.english(), &w.japanese(), &w.traditionalChinese(), &w.spanish(), &w.korean()})
            EXPECT_FALSE(text->empty()) << c.name;
        // A forgotten translation would come back as the English text, so differing from English
        // is the sign that all four others were written.
        if (c.written == Written::AllFive) {
            for (const std::string* text : {&w.japanese(), &w.traditionalChinese(), &w.spanish(), &w.korean()})
                EXPECT_NE(*text, w.english()) << c.name;
        } else {
            // One comparison covers both remaining kinds: the Japanese text must differ from
            // English for EnglishAndJapanese and equal it for EnglishOnly. For nameStage both
            // sides are false, so the check passes.
            EXPECT_EQ(w.japanese() != w.english(), c.written == Written::EnglishAndJapanese) << c.name;
            // Catches the opposite slip too: a word that gains a Chinese, Spanish or Korean text
            // must be moved to another kind in the table.
            for (const std::string* text : {&w.traditionalChinese(), &w.spanish(), &w.korean()})
                EXPECT_EQ(*text, w.english()) << c.name;
        }
    }
}

TEST_F(WordTest, SharedWordsOnGermanAndSimplifiedChineseDevices) {
    SetLanguage("de");
    EXPECT_EQ(DataWord::GetLangIndex(), 0);
    EXPECT_EQ(DataWord::menuHintEnd.data(), "There are no more hints.");
    // data() returns the template as stored; {0} is not filled in at this point.
    EXPECT_EQ(DataWord::snsStageClear.data(), "Stage {0} Cleared!");
    SetLanguage("zh-CN");
    // A Simplified Chinese device gets the Traditional Chinese text, the only Chinese one a Word
    // holds.
    EXPECT_EQ(DataWord::menuHintEnd.data(), "沒有更多提示");
    // This word has no Chinese text, so even a Chinese device shows English.
    EXPECT_EQ(DataWord::nameItem.data(), "Item");
}

// These accessors do not depend on the device language, so none is set here. The comparisons are
// exact: trimming the blank after "cannot", or the one before the line break in menuHintNone,
// would fail.
TEST_F(WordTest, TrailingBlanksAndLineBreaksAreKept) {
    EXPECT_EQ(DataWord::stageScopeNote1_1.english(), "Pombo cannot ");
    EXPECT_EQ(DataWord::topExtraLabel.english(), "Extra\nStage ");
    EXPECT_EQ(DataWord::menuHintNone.english(), "You'll see some hints here \non the harder stages!");
    EXPECT_EQ(DataWord::stageHintlNote.japanese(), "ヒントは\nここから\n見られるよ！");
}

}  // namespace
