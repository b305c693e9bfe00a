// Every shared word can be drawn in every language the game speaks: a missing glyph would be
// an empty box on a phone.
#include <gtest/gtest.h>

#include "engine/platform/services.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "game/shell/DataWord.h"

namespace {

// Checks 29 words in five languages and two weights, 290 combinations. A failure prints the
// characters that have no glyph, along with the language and the text.
TEST(WordGlyphs, EverySharedWordDrawsInEveryLanguage) {
    // Pointers to the shared words themselves: data() picks the text at the moment of the call, so
    // the same list yields different strings on each pass.
    const Word* words[] = {
        &DataWord::menuHintEnd, &DataWord::menuHintNone, &DataWord::menuHintUpdate, &DataWord::clearNoNext,
        &DataWord::errorItemFull, &DataWord::errorStageOpen, &DataWord::stageScopeNote1_1, &DataWord::stageScopeNote1_2,
        &DataWord::stageScopeNote2_1, &DataWord::stageScopeNote2_2, &DataWord::stageHintlNote,
        &DataWord::endingBnrReview, &DataWord::endingBnrExtra, &DataWord::endingBnrSns, &DataWord::endingBnrLine,
        &DataWord::endingBnr2Line, &DataWord::endingBnrGame, &DataWord::endingBnrGame2, &DataWord::topExtraLabel,
        &DataWord::namePombo, &DataWord::nameItem, &DataWord::nameBtnClose, &DataWord::nameStage,
        &DataWord::nameExtra, &DataWord::namePrivacyPolicy, &DataWord::snsAppName, &DataWord::snsStagePlaying,
        &DataWord::snsStageClear, &DataWord::snsGameClear};
    std::string warning;
    for (const char* language : {"en", "ja", "zh-TW", "es", "ko"}) {
        ASSERT_TRUE(eng::Platform::Get().SetLanguageOverride(language, &warning)) << warning;
        std::string error;
        // Fonts are set up again inside the loop, after the language is chosen, so each pass
        // checks glyphs with fonts initialised under that language.
        ASSERT_TRUE(eng::Fonts::Init(&error)) << error;
        for (const Word* word : words)
            for (eng::FontWeight weight : {eng::FontWeight::Regular, eng::FontWeight::Bold})
                EXPECT_EQ(eng::MissingGlyphs(word->data(), weight), std::u32string()) << language << ": " << word->data();
    }
    // Replaces the override so that Korean, the last language of the loop, does not stay set for
    // later tests.
    eng::Platform::Get().SetLanguageOverride("", &warning);
}

}  // namespace
