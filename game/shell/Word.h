#pragma once
#include <optional>
#include <string>

// One text the player reads, in the five languages the game speaks. The wording shown is
// picked from the device language each time `data()` is read, so a language change shows on
// the next text that is set.
//
// Properties are accessor functions named after them (`data()`, `english()`); a Word never
// changes after construction, but may be replaced as a whole.
class Word {
public:
    Word() = default;
    // English first, unlike the field order. A language left out (std::nullopt) shows the
    // English text; an empty text is kept as empty.
    Word(std::string english, std::optional<std::string> japanese = std::nullopt,
         std::optional<std::string> traditionalChinese = std::nullopt,
         std::optional<std::string> spanish = std::nullopt, std::optional<std::string> korean = std::nullopt);

    const std::string& japanese() const { return m_japanese; }
    const std::string& english() const { return m_english; }
    // Traditional characters, shown for every Chinese device language.
    const std::string& traditionalChinese() const { return m_traditionalChinese; }
    const std::string& spanish() const { return m_spanish; }
    const std::string& korean() const { return m_korean; }

    // The wording for the device language now: Chinese (any), Japanese, Korean, Spanish, and
    // English for every other language.
    const std::string& data() const;

private:
    std::string m_japanese;
    std::string m_english;
    std::string m_traditionalChinese;
    std::string m_spanish;
    std::string m_korean;
};
