#pragma once
#include <string>
#include <string_view>

namespace eng {

/// Script input echoed in a message, safe to print: at most maxChars characters, cut with
/// "..."; a line break written \n, a tab \t, other control characters and bytes that are not
/// UTF-8 \xNN. A binary file or a 10 MB word gives one short, readable line.
std::string Excerpt(std::string_view text, size_t maxChars = 60);

}  // namespace eng
