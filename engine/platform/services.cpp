/*
 * Holds the platform-independent half of the game's outside services: language choice, opening
 * URLs, sharing, analytics and the data and cache folders. The public Platform methods check or
 * record a request here and then pass it to the Do... hooks of the installed platform, with the
 * headless one created on demand if none was installed. The folder setters feed the other methods:
 * the asset folder helps decide which local pages may open, and the data folder decides where
 * analytics lines and cached files go. The free functions below supply the language, URL and
 * quoting rules.
 */
#include "services.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../core/log.h"
#include "../core/runtime.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals. It is returned by reference so that Install can replace it.
std::unique_ptr<Platform>& Installed() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

// A single separator is kept, so "/" stays "/" while "data//" becomes "data".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// The cast is needed because std::tolower is undefined for negative char values, which bytes above
// 127 can be.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// True for an empty string, so callers have to check the length themselves.
bool AllAlpha(const std::string& text) {
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

// ISO 8601 in UTC with milliseconds, so lines from different runs sort and compare.
std::string UtcTimestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same instant as the seconds: a count of 1767225600250 ms leaves 250.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", stamp, int(millis));
    return withMillis;
}

}  // namespace

Platform& Platform::Get() {
    std::unique_ptr<Platform>& platform = Installed();
    if (!platform) platform = MakeHeadlessPlatform();
    return *platform;
}

// Destroys the previous platform, so references obtained from Get before this call become invalid.
// Installing null makes the next Get create a headless one.
void Platform::Install(std::unique_ptr<Platform> platform) { Installed() = std::move(platform); }

// The override wins. The device is asked once and its answer kept, so clearing the override later
// returns to that same answer.
std::string Platform::language() {
    if (m_languageOverride) return *m_languageOverride;
    if (!m_deviceLanguage) m_deviceLanguage = DeviceLanguage();
    return *m_deviceLanguage;
}

// An empty code removes the override, and a malformed one leaves the current override in place.
// "pt-BR" is accepted but stored as "pt", while "zh_Hant" becomes "zh-TW"; "en-" is refused
// because a separator needs a region of 2 to 4 letters.
bool Platform::SetLanguageOverride(const std::string& code, std::string* warning) {
    if (code.empty()) {
        m_languageOverride.reset();
        return true;
    }
    size_t split = code.find_first_of("-_");
    std::string language = code.substr(0, split);
    std::string region = split == std::string::npos ? "" : code.substr(split + 1);
    bool wellFormed = (language.size() == 2 || language.size() == 3) && AllAlpha(language) &&
                      (split == std::string::npos || (region.size() >= 2 && region.size() <= 4 && AllAlpha(region)));
    if (!wellFormed) {
        if (warning) *warning = "\"" + code + "\" is not a language code (expected e.g. en, ja, zh-TW)";
        return false;
    }
    m_languageOverride = NormalizeLanguage(language, region);
    return true;
}

std::string Platform::ShippedPage(const std::string& url) const {
    if (url.rfind("file:///", 0) != 0 || url.find("/../") != std::string::npos || url.find("/./") != std::string::npos)
        return "";
    std::vector<std::string> roots;
    if (Runtime* runtime = Runtime::TryCurrent()) roots = runtime->assetRoots;
    if (!m_assetFolder.empty()) roots.push_back(m_assetFolder);
    for (const std::string& root : roots) {
        // The root is encoded the same way as a page's URL from FileUrl, so the two can be
        // compared as plain text.
        std::string prefix = FileUrl(root);
        // The closing slash keeps the root /game/assets from matching a neighbour such as
        // /game/assets2.
        if (prefix.back() != '/') prefix += '/';
        if (url.size() > prefix.size() && url.rfind(prefix, 0) == 0) return url.substr(prefix.size());
    }
    return "";
}

void Platform::OpenURL(const std::string& url) {
    std::string reason;
    // The game's own pages open from disk; no other file does.
    if (!ShippedPage(url).empty()) {
        DoOpenURL(url);
        return;
    }
    if (!IsOpenableURL(url, &reason)) {
        Log::Warn("Refused to open ", url, ": ", reason);
        return;
    }
    DoOpenURL(url);
}

void Platform::SetAssetFolder(const std::string& folder) { m_assetFolder = WithoutTrailingSlash(folder); }

void Platform::SetDataFolder(const std::string& folder) {
    m_dataFolder = WithoutTrailingSlash(folder);
    // The remembered cache folder belonged to the old data folder, and the analytics warning may
    // be given once more for the new one.
    m_cacheFolder.clear();
    m_analyticsWarned = false;
}

// Tries the cache folder inside the data folder, then one in the system's temporary folder, and
// remembers the first that works. If none does, the last path is still returned without being
// remembered, so the next call tries again.
std::string Platform::cacheFolder() {
    std::error_code ec;
    // Checked on each call, since the folder can be deleted while the game runs.
    if (!m_cacheFolder.empty() && fs::is_directory(m_cacheFolder, ec)) return m_cacheFolder;
    std::vector<fs::path> candidates;
    if (!m_dataFolder.empty()) candidates.push_back(fs::path(m_dataFolder) / "cache");
    fs::path temp = fs::temp_directory_path(ec);
    candidates.push_back((ec ? fs::path("/tmp") : temp) / "rollwick-cache");
    for (const fs::path& candidate : candidates) {
        fs::create_directories(candidate, ec);
        if (!ec && fs::is_directory(candidate, ec)) {
            if (candidate != candidates.front())
                Log::Warn("Cache folder ", candidates.front().string(), " cannot be created; using ", candidate.string());
            m_cacheFolder = candidate.string();
            return m_cacheFolder;
        }
    }
    Log::Warn("No cache folder can be created (last tried ", candidates.back().string(), ": ", ec.message(), ")");
    return candidates.back().string();
}

void Platform::Share(const std::string& text, const std::string& link, const std::string& picturePath) {
    std::error_code ec;
    // A missing picture is only logged; the share goes ahead with the path unchanged.
    if (!picturePath.empty() && !fs::is_regular_file(picturePath, ec))
        Log::Warn("Share: picture ", picturePath, " does not exist");
    DoShare(text, link, picturePath);
    m_notice = kShareNotice;
}

// Hands the notice over and clears it, so it is delivered once; the next call gives an empty
// string until Share sets it again.
std::string Platform::TakeNotice() { return std::exchange(m_notice, std::string()); }

// Appends one JSON object per line to the file and then tells the platform, which gets the event
// even when the file could not be written.
void Platform::Analytics(const std::string& eventName, const AnalyticsValues& values) {
    if (eventName.empty()) {
        Log::Warn("Analytics event without a name ignored");
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = UtcTimestamp();
    line["event"] = eventName;
    // Set explicitly so that an event without values is written as {} rather than null.
    line["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) line["values"][key] = value;

    if (m_dataFolder.empty()) {
        if (!m_analyticsWarned) Log::Warn("No data folder: analytics events are not recorded");
        m_analyticsWarned = true;
    } else {
        std::string path = (fs::path(m_dataFolder) / "analytics.jsonl").string();
        // Append mode keeps earlier events, and binary mode keeps the line ending a plain '\n' on
        // Windows.
        std::ofstream out(path, std::ios::app | std::ios::binary);
        // Game text may hold broken UTF-8; replace it rather than throw.
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Forces the buffered text out now, so a write error shows in the stream state tested
        // next.
        out.flush();
        if (!out && !m_analyticsWarned) {
            Log::Warn("Cannot append to ", path, ": analytics events are not recorded");
            m_analyticsWarned = true;
        }
    }
    DoAnalytics(eventName, values);
}

// The flag takes precedence over SDL's per-user folder. An empty result means that no folder is
// available, and SetDataFolder and Prefs both accept it as such.
std::string ResolveDataDir(const std::string& dataDirFlag, std::string* warning) {
    if (warning) warning->clear();
    if (!dataDirFlag.empty()) return WithoutTrailingSlash(dataDirFlag);
    char* path = SDL_GetPrefPath("Rollwick", "Rollwick");
    if (!path) {
        if (warning) *warning = std::string("No per-user data folder (") + SDL_GetError() + ")";
        return "";
    }
    std::string folder = WithoutTrailingSlash(path);
    // SDL allocated the path, so SDL releases it, after the text has been copied.
    SDL_free(path);
    return folder;
}

// The region survives only for Chinese: "ZH" with "hant" gives "zh-TW", "pt" with "BR" gives "pt",
// and an empty language gives "en".
std::string NormalizeLanguage(const std::string& language, const std::string& region) {
    std::string code = Lower(language);
    if (code.empty()) return "en";
    if (code == "zh" && !region.empty()) {
        std::string upper = region;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        // Script subtags stand for the regions that use them.
        if (upper == "HANT") upper = "TW";
        if (upper == "HANS") upper = "CN";
        code += "-" + upper;
    }
    return code;
}

bool IsOpenableURL(const std::string& url, std::string* reason) {
    auto refuse = [&](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return refuse("it contains spaces or control characters");
    std::string lower = Lower(url);
    for (const char* prefix : {"http://", "https://"})
        if (lower.rfind(prefix, 0) == 0)
            return lower.size() > std::string(prefix).size() ? true : refuse("it names no host");
    if (lower.rfind("mailto:", 0) == 0)
        return lower.size() > 7 ? true : refuse("it names no address");
    size_t colon = url.find(':');
    return refuse(colon == std::string::npos ? "it has no scheme"
                                             : "scheme " + url.substr(0, colon) + " is not http, https or mailto");
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    std::error_code ec;
    for (unsigned char c : fs::absolute(path, ec).lexically_normal().string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            url += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

// Escapes line breaks, tabs, quotes and backslashes, so a text with a newline stays on one event
// line. An empty text gives a visible pair of quotes.
std::string QuoteForEvent(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '\\': quoted += "\\\\"; break;
        case '"': quoted += "\\\""; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace eng
