#include <gtest/gtest.h>

#include "engine/platform/services.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "game/stages/forest/ScStageB1.h"

namespace {

// The game menu shows these in the device language: a missing glyph would be an empty box.
TEST(StageB1, HintsDrawInEveryLanguage) {
    std::string warning;
    for (const char* language : {"en", "ja", "zh-TW", "es", "ko"}) {
        ASSERT_TRUE(eng::Platform::Get().SetLanguageOverride(language, &warning)) << warning;
        std::string error;
        ASSERT_TRUE(eng::Fonts::Init(&error)) << error;
        for (const Word& word : ScStageB1::hintWords) {
            EXPECT_FALSE(word.data().empty()) << language;
            EXPECT_EQ(eng::MissingGlyphs(word.data(), eng::FontWeight::Regular), std::u32string()) << language << ": " << word.data();
        }
    }
    eng::Platform::Get().SetLanguageOverride("", &warning);
}

}  // namespace
