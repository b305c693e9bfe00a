#pragma once
#include <string_view>

#include "png_file.h"

namespace sfx {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

/// Draws capitals, digits and a little punctuation in a 5x7 pixel font (lower case is shown as
/// capitals); `scale` enlarges each pixel. Returns the x just past the text.
int DrawText(Image& image, int x, int y, std::string_view text, Rgb colour, int scale = 1);
int TextWidth(std::string_view text, int scale = 1);

}  // namespace sfx
