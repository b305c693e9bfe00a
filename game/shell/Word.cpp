/*
 * Holds one text in five languages and hands out the one matching the device language at each
 * read.
 */
#include "game/shell/Word.h"

#include <utility>

#include "game/shell/DataWord.h"

// The English text is copied, not moved, because each missing language falls back to it, including
// members set up after m_english.
Word::Word(std::string english, std::optional<std::string> japanese, std::optional<std::string> traditionalChinese,
           std::optional<std::string> spanish, std::optional<std::string> korean)
    : m_japanese(japanese.value_or(english)),
      m_english(english),
      m_traditionalChinese(traditionalChinese.value_or(english)),
      m_spanish(spanish.value_or(english)),
      m_korean(korean.value_or(english)) {}

const std::string& Word::data() const {
    switch (DataWord::GetLangIndex()) {
        case DataWord::kJapanese: return m_japanese;
        case DataWord::kChinese: return m_traditionalChinese;
        case DataWord::kSpanish: return m_spanish;
        case DataWord::kKorean: return m_korean;
        default: return m_english;
    }
}
