#pragma once
#include <string>

namespace eng {

/// The player's key-value store of int and text values, kept in `prefs.sqlite` in the data
/// folder. Reads come from memory; every change is committed to the file at once.
/// Main thread only.
///
/// Typed like the platform stores it stands in for: a key holds either an int or a text, and
/// reading it as the other kind gives the default. Before Open (or after Close, or when the
/// file could not be had) every operation works on memory alone, so game code runs in tests
/// without a file.
class Prefs {
public:
    /// Opens dataDir/prefs.sqlite, creating the folder and the file as needed, and replaces
    /// whatever memory held with the file's values. A damaged or foreign file is moved aside
    /// (to prefs.sqlite.damaged-YYYYMMDD-HHMMSS, never over another) and the store starts
    /// empty. Returns true when changes will be saved; false means memory only. `warning`
    /// (may be null) receives a sentence naming the file, the problem and what was done, or
    /// is cleared; the same sentence goes to the log.
    static bool Open(const std::string& dataDir, std::string* warning);
    /// Closes the file and empties memory.
    static void Close();
    /// True while changes go to a file.
    static bool IsPersistent();
    /// The folder given to the last Open (empty when closed), also when running from memory.
    static std::string dataDir();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace eng
