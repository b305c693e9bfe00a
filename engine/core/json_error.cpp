#include "json_error.h"

namespace eng {

namespace {

std::string Place(const std::string& text, size_t byte, const std::string& label) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return label + ":" + std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

std::string MalformedJsonMessage(const nlohmann::json::parse_error& e, const std::string& text, const std::string& label) {
    std::string what = e.what();
    // Keep the reason; the position is already in front of it.
    if (size_t cut = what.find("column "); cut != std::string::npos) {
        if (size_t colon = what.find(": ", cut); colon != std::string::npos) what = what.substr(colon + 2);
    } else if (size_t cut2 = what.find("] "); cut2 != std::string::npos) {
        what = what.substr(cut2 + 2);
    }
    return Place(text, e.byte, label) + ": malformed JSON: " + what;
}

nlohmann::json ParseJsonText(const std::string& text, const std::string& label, int maxDepth) {
    // Copying, printing and building walk a value recursively: refuse a runaway nesting here.
    auto depthGuard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > maxDepth)
            throw JsonTextError(label + ": values nest deeper than " + std::to_string(maxDepth) + " levels");
        return true;
    };
    try {
        return nlohmann::json::parse(text, depthGuard);
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonTextError(MalformedJsonMessage(e, text, label));
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double ("1e999") comes without a place: find its text.
        std::string what = e.what(), place = label;
        if (size_t open = what.find('\''), close = what.rfind('\''); open != std::string::npos && close > open) {
            std::string token = what.substr(open + 1, close - open - 1);
            if (size_t at = text.find(token); !token.empty() && at != std::string::npos) place = Place(text, at + 1, label);
            what = "number " + token + " is too large";
        }
        throw JsonTextError(place + ": malformed JSON: " + what);
    }
}

}  // namespace eng
