#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace eng {

/// A file whose text is not JSON we take; the message is ready to show.
struct JsonTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Parses a scene or skeleton file. Throws JsonTextError with "File.json:LINE:COLUMN: malformed
/// JSON: reason" (a number too large for a double included), or "File.json: values nest deeper
/// than N levels", so a broken file points at the place to mend and never runs the stack out.
nlohmann::json ParseJsonText(const std::string& text, const std::string& label, int maxDepth = 400);

/// "File.json:LINE:COLUMN: malformed JSON: reason" for a parse error in `text`.
std::string MalformedJsonMessage(const nlohmann::json::parse_error& e, const std::string& text, const std::string& label);

}  // namespace eng
