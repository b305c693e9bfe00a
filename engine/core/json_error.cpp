/*
 * Turns a parser's byte offset into line and column and puts them, with the label, before the bare
 * reason.
 */
#include "json_error.h"

namespace eng {

std::string MalformedJsonMessage(const nlohmann::json::parse_error& e, const std::string& text, const std::string& label) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string what = e.what();
    // Keep the reason; the position is already in front of it.
    if (size_t cut = what.find("column "); cut != std::string::npos) {
        if (size_t colon = what.find(": ", cut); colon != std::string::npos) what = what.substr(colon + 2);
    } else if (size_t cut2 = what.find("] "); cut2 != std::string::npos) {
        what = what.substr(cut2 + 2);
    }
    return label + ":" + std::to_string(line) + ":" + std::to_string(column) + ": malformed JSON: " + what;
}

}  // namespace eng
