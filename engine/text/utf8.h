#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Characters after which a line may break anywhere: CJK ideographs, kana, fullwidth forms,
/// CJK punctuation. Hangul is not among them: Korean breaks at spaces, like English.
bool IsBreakAnywhere(char32_t c);
/// Our kinsoku rule: no line starts with a closing mark (、。，．！？）」』】〕〉》ー… and their
/// fullwidth and ASCII forms).
bool IsLineStartForbidden(char32_t c);
/// ...and no line ends with an opening bracket (「『（【〔〈《 and their other forms).
bool IsLineEndForbidden(char32_t c);

}  // namespace eng
