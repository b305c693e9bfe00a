/*
 * Answers reads from an in-memory map and passes each real change on to the SQLite file behind it.
 * One Store, built on first use, is shared by all the static methods. Open fills the map from the
 * file, setters update the map before the file, and Close empties both. Without an open file the
 * same calls still work, on the map alone.
 */
#include "prefs.h"

#include <climits>

#include "../core/log.h"
#include "prefs_file.h"

namespace eng {
namespace {

struct Store {
    PrefsFile file;
    PrefMap values;
    std::string dataDir;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Put(const std::string& key, PrefValue value) {
    Store& store = TheStore();
    auto found = store.values.find(key);
    // An unchanged value costs no disk write. The kind counts too: replacing the int 1 with the
    // text "1" is a change and gets written.
    if (found != store.values.end() && found->second == value) return;
    store.values[key] = value;
    // A failed write is logged by the file; the value still holds for this session.
    store.file.Write(key, value);
}

}  // namespace

bool Prefs::Open(const std::string& dataDir, std::string* warning) {
    Store& store = TheStore();
    std::string problem;
    // A false result does not mean an empty map: values from a read-only file are loaded all the
    // same.
    bool persistent = store.file.Open(dataDir, &store.values, &problem);
    store.dataDir = dataDir;
    if (!problem.empty()) Log::Warn(problem);
    if (warning) *warning = problem;
    return persistent;
}

void Prefs::Close() {
    Store& store = TheStore();
    store.file.Close();
    store.values.clear();
    store.dataDir.clear();
}

bool Prefs::IsPersistent() { return TheStore().file.IsOpen(); }

std::string Prefs::dataDir() { return TheStore().dataDir; }

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const PrefMap& values = TheStore().values;
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // Null when the key holds a text, so the wrong kind falls back to the default just like a
    // number outside int, such as 3000000000.
    const long long* number = std::get_if<long long>(&found->second);
    // Only SetInt writes ints, but the file can be edited by hand.
    if (!number || *number < INT_MIN || *number > INT_MAX) return defaultValue;
    return int(*number);
}

void Prefs::SetInt(const std::string& key, int value) { Put(key, PrefValue(static_cast<long long>(value))); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const PrefMap& values = TheStore().values;
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Put(key, PrefValue(value)); }

bool Prefs::HasKey(const std::string& key) { return TheStore().values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    // A key that memory does not hold never reaches the file.
    if (store.values.erase(key) > 0) store.file.Delete(key);
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    store.file.DeleteAll();
}

}  // namespace eng
