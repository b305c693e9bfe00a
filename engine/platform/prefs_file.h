#pragma once
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// One stored preference: an int or a text, kept apart so reading one as the other fails.
using PrefValue = std::variant<long long, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

/// The SQLite file behind Prefs: opens and checks it, moves a damaged one aside, and writes
/// each change through in its own transaction. Reads are the caller's business (its cache).
class PrefsFile {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr int kSchemaVersion = 1;

    PrefsFile() = default;
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// Opens (or creates) dataDir/prefs.sqlite and fills `values` with what it holds.
    /// A damaged or foreign file is moved aside first and the store starts empty.
    /// Returns false when no writable file could be had; `values` then holds whatever
    /// could still be read. `warning` gets one readable sentence whenever something was off.
    bool Open(const std::string& dataDir, PrefMap* values, std::string* warning);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }

    /// Each call is its own committed transaction. False (and a warning in the log) on failure.
    bool Write(const std::string& key, const PrefValue& value);
    bool Delete(const std::string& key);
    bool DeleteAll();

private:
    enum class Check { Good, Empty, Damaged, Unreadable };

    Check Inspect(PrefMap* values, std::string* problem);
    /// Reads the file without writing anything beside it (a read-only folder); closed after.
    bool ReadOnly(PrefMap* values);
    bool CreateSchema(std::string* problem);
    bool Prepare(std::string* problem);
    bool Step(sqlite3_stmt* statement, const std::string& what);
    std::string MoveAside(std::string* problem) const;
    void CloseDb();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    std::string m_path;
};

}  // namespace eng
