#pragma once
#include <map>
#include <string>

// The outside addresses (store listings, the maker's games, the sticker page, the privacy
// policy), kept in one file of the assets, settings.json, so they change without a build.
// Each entry is an address, or an object with a "ja" and an "en" address chosen by the
// device language when read (Japanese devices "ja", every other language "en"). An address
// is a web address, a page shipped in the assets (a path beside settings.json, opened from
// disk as a file:// address), or empty: that link does not exist and its button is hidden.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Reads the file; false with `error` naming the file and the problem. On failure the
    // addresses already loaded are kept (none at start).
    static bool Load(const std::string& path, std::string* error);
    // Loads settings.json from the asset folders once; a missing or broken file is a logged
    // error naming it. Called at start by the main controller, and by the first read.
    static void LoadFromAssets();
    // True for the keys the file holds.
    static bool IsKey(const std::string& key);
    // The address for `key` in the device's language; empty for an unknown key or no link.
    static std::string Address(const std::string& key);

private:
    struct Entry {
        std::string ja;
        std::string en;
    };
    static inline std::map<std::string, Entry> s_entries;
    static inline bool s_loaded = false;
};
