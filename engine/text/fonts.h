#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class FontWeight { Regular, Bold };

/// The game's fonts: Noto Sans CJK, found through fontconfig by family name. One face covers
/// all five languages; the face index picks the regional glyph forms and follows the
/// device language (Japanese forms for ja, en, es; Korean for ko; Traditional Chinese for
/// zh-TW). Open fonts are kept per weight, pixel size and outline width.
class Fonts {
public:
    /// Finds the faces for the current language. False with a message naming the package to
    /// install when the family is missing or fontconfig answers with another family.
    static bool Init(std::string* error);
    static bool ready();
    /// An open font at `pixels` (canvas units at the nominal size), with an outline of
    /// `outline` pixels; null when Init failed. Re-reads the faces if the language changed.
    static TTF_Font* Get(FontWeight weight, int pixels, int outline = 0);
    /// The family and face in use, for messages ("Noto Sans CJK JP").
    static const std::string& family();
    /// The fontconfig family asked for a language code.
    static std::string FamilyFor(const std::string& language);
    /// Closes every font and fontconfig (exit, and tests that switch languages).
    static void Shutdown();
};

}  // namespace eng
