/*
 * Reads a JSON file of outside addresses, checks its entries and answers lookups by key and device
 * language. Load builds a whole new table on the side and puts it in place only after the last
 * check, so a refused file leaves the earlier table as it was. Address calls LoadFromAssets when
 * no load has been made yet. The table and the loaded flag are static, so all callers share them.
 */
#include "game/shell/Settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/automation/excerpt.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/services.h"

namespace {

namespace fs = std::filesystem;

// Every address the game opens or shares; a file lacking one is refused, so a link never
// silently goes nowhere.
const char* const kKeys[] = {"appUrl_and", "appUrl_ios", "urlGameApp", "urlLine", "urlPrivacyPolicy"};

// Looks for the separator alone, whatever the scheme; CheckAddress narrows it further.
bool IsWebAddress(const std::string& address) { return address.find("://") != std::string::npos; }

// An address is a web address, a page of the assets beside this file ("privacy/en.html",
// opened from disk), or empty: no such link, and its button is hidden.
bool CheckAddress(const nlohmann::json& value, const std::string& where, const fs::path& folder, std::string& out,
                  std::string* why) {
    if (!value.is_string()) {
        *why = where + ": expected an address in double quotes";
        return false;
    }
    out = value.get<std::string>();
    if (out.empty()) return true;
    std::string reason;
    if (IsWebAddress(out)) {
        // An address that IsOpenableURL accepts is still refused when it starts with "file:". The
        // reason may then be empty, so the message falls back to its own wording.
        if (eng::IsOpenableURL(out, &reason) && out.rfind("file:", 0) != 0) return true;
        *why = where + ": \"" + eng::Excerpt(out) + "\" is not a web address (" + (reason.empty() ? "not http or https" : reason) + ")";
        return false;
    }
    const fs::path page(out);
    // A page has to be relative and free of ".." parts: "privacy/en.html" goes on to the file
    // check, "../en.html" does not.
    bool inside = page.is_relative() && !out.empty();
    for (const fs::path& part : page) inside = inside && part != "..";
    // With an error_code, a lookup that fails counts as no regular file instead of throwing.
    std::error_code ec;
    if (!inside || !fs::is_regular_file(folder / page, ec)) {
        *why = where + ": \"" + eng::Excerpt(out) + "\" is neither a web address nor a page of the assets";
        return false;
    }
    return true;
}


}  // namespace

bool Settings::Load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open the settings file");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which is tested next.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) return fail("malformed JSON");
    if (!root.is_object()) return fail("expected an object of addresses");

    std::map<std::string, Entry> entries;
    const fs::path folder = fs::path(path).parent_path();
    for (const char* key : kKeys) {
        if (!root.contains(key)) return fail(std::string("missing \"") + key + "\"");
        const nlohmann::json& value = root[key];
        Entry entry;
        std::string why;
        if (value.is_object()) {
            for (const char* lang : {"ja", "en"})
                if (!value.contains(lang)) return fail(std::string(key) + ": missing \"" + lang + "\"");
            if (!CheckAddress(value["ja"], std::string(key) + ".ja", folder, entry.ja, &why)) return fail(why);
            if (!CheckAddress(value["en"], std::string(key) + ".en", folder, entry.en, &why)) return fail(why);
        } else {
            // A plain address is checked once and serves both languages.
            if (!CheckAddress(value, key, folder, entry.en, &why)) return fail(why);
            entry.ja = entry.en;
        }
        // Pages of the assets open from disk, wherever the game is installed.
        for (std::string* address : {&entry.ja, &entry.en})
            if (!address->empty() && !IsWebAddress(*address)) *address = eng::FileUrl((folder / *address).string());
        entries[key] = entry;
    }
    // A second pass, over the file's own keys, catches names beyond the required ones, such as a
    // misspelt extra entry.
    for (const auto& [key, value] : root.items()) {
        bool known = key.rfind('_', 0) == 0;  // "_" keys are comments
        for (const char* k : kKeys) known = known || key == k;
        if (!known) return fail("unknown setting \"" + key + "\"");
    }
    s_entries = std::move(entries);
    s_loaded = true;
    return true;
}

void Settings::LoadFromAssets() {
    // Set before the attempt, so a missing or broken file is tried and logged once, not again on
    // every call of Address.
    s_loaded = true;
    eng::Runtime* runtime = eng::Runtime::TryCurrent();
    std::string path = runtime ? runtime->FindAsset(kFileName) : std::string();
    if (path.empty()) {
        eng::Log::Error(kFileName, ": not found in the asset folders: the outside links and share links are empty");
        return;
    }
    std::string error;
    if (!Load(path, &error)) eng::Log::Error(error, ": the outside links and share links are empty");
}

bool Settings::IsKey(const std::string& key) {
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

std::string Settings::Address(const std::string& key) {
    if (!s_loaded) LoadFromAssets();
    // Looked up with find, since operator[] would add an empty entry for an unknown key.
    auto it = s_entries.find(key);
    if (it == s_entries.end()) return {};
    return eng::Platform::Get().language() == "ja" ? it->second.ja : it->second.en;
}
