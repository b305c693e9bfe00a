#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/// "File.json:LINE:COLUMN: malformed JSON: reason" for a parse error in `text`, so a broken
/// scene or skeleton file points at the place to mend.
std::string MalformedJsonMessage(const nlohmann::json::parse_error& e, const std::string& text, const std::string& label);

}  // namespace eng
