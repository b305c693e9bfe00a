/*
 * Reads the table of outside addresses from a JSON file and answers lookups by key and device
 * language. Load checks a file completely into a local table and swaps it in at the end, so a
 * refused file changes nothing. LoadFromAssets finds the file and logs a failure; Address triggers
 * it if no load has been tried yet.
 */
#include "game/shell/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/services.h"

namespace {

// Every address the game opens or shares; a file lacking one is refused, so a link never
// silently goes nowhere.
const char* const kKeys[] = {"appUrl_and", "appUrl_ios", "urlGameApp", "urlLine", "urlPrivacyPolicy"};

// Needs a non-null why. The out string is written even when the address is then refused, so use it
// only after a true result.
bool CheckAddress(const nlohmann::json& value, const std::string& where, std::string& out, std::string* why) {
    if (!value.is_string()) {
        *why = where + ": expected an address in double quotes";
        return false;
    }
    out = value.get<std::string>();
    std::string reason;
    // A mailto: link is refused here even if IsOpenableURL accepts it; with no reason given, the
    // message says "not http or https".
    if (!eng::IsOpenableURL(out, &reason) || out.rfind("mailto:", 0) == 0) {
        *why = where + ": \"" + out + "\" is not a web address (" + (reason.empty() ? "not http or https" : reason) + ")";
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
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // next.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) return fail("malformed JSON");
    if (!root.is_object()) return fail("expected an object of addresses");

    std::map<std::string, Entry> entries;
    for (const char* key : kKeys) {
        if (!root.contains(key)) return fail(std::string("missing \"") + key + "\"");
        const nlohmann::json& value = root[key];
        Entry entry;
        std::string why;
        if (value.is_object()) {
            // Both languages are checked first because value is const, and nlohmann's operator[]
            // must not be given a missing key there.
            for (const char* lang : {"ja", "en"})
                if (!value.contains(lang)) return fail(std::string(key) + ": missing \"" + lang + "\"");
            if (!CheckAddress(value["ja"], std::string(key) + ".ja", entry.ja, &why)) return fail(why);
            if (!CheckAddress(value["en"], std::string(key) + ".en", entry.en, &why)) return fail(why);
        } else {
            if (!CheckAddress(value, key, entry.en, &why)) return fail(why);
            entry.ja = entry.en;
        }
        entries[key] = entry;
    }
    // An unknown name fails the whole file, so a misspelt key is reported instead of ignored.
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
    // Set before trying, so a missing or broken file is reported once and not searched for again
    // at each Address call.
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

std::string Settings::Address(const std::string& key) {
    if (!s_loaded) LoadFromAssets();
    auto it = s_entries.find(key);
    if (it == s_entries.end()) return {};
    return eng::Platform::Get().language() == "ja" ? it->second.ja : it->second.en;
}
