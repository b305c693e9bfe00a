/*
 * Loads the key-value store from one SQLite file into a map and then writes single changes back to
 * it. Open drives everything: it makes the folder, opens the database, has Inspect classify the
 * content, and on damage moves the file aside and tries once more with a fresh one. A file that
 * can be read but not written still fills the map, while m_db ends up null, and that null handle
 * makes each later write return false. A good or new file gets WAL mode, a schema if empty, and
 * three prepared statements that the write methods reuse until CloseDb finalizes them.
 */
#include "prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <vector>

#include "../core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Files SQLite keeps beside the database; a moved-aside file takes them along so it still
// opens with everything it had.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// The tables and the version row sit in one transaction, so a failure part way can be rolled back
// whole. The '?' is not a bound parameter: CreateSchema replaces it in the text, because
// sqlite3_exec cannot bind values.
const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "INSERT INTO meta(name, value) VALUES('schema_version', ?);"
    "COMMIT;";

// A prepared statement that finalizes itself; `rc` keeps the first error, prepare included.
struct Query {
    // Stays null when prepare fails; finalizing a null statement does nothing, so the destructor
    // needs no check.
    sqlite3_stmt* statement = nullptr;
    int rc;
    Query(sqlite3* db, const std::string& sql) {
        rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    }
    ~Query() { sqlite3_finalize(statement); }
    // Steps only after a successful prepare or an earlier row. Once rc is SQLITE_DONE or an error,
    // further calls return false and leave rc as it was, so callers can examine it after their
    // loop.
    bool Next() {
        if (rc != SQLITE_OK && rc != SQLITE_ROW) return false;
        rc = sqlite3_step(statement);
        return rc == SQLITE_ROW;
    }
    // Tells a result read to its end from a loop that stopped on an error, since Next returns
    // false for both.
    bool Done() const { return rc == SQLITE_DONE; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
};

// Looks at the link itself rather than its target, so a dangling symlink counts as existing and
// its name is not taken for free.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Local time in 15 characters, such as 20260102-030405, with no characters that a file name cannot
// hold.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Two parts "table a" and "index b" give "table a, index b"; an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

}  // namespace

PrefsFile::~PrefsFile() { Close(); }

// A false return does not mean that values is empty: the read-only exits keep what Inspect loaded.
// On the failing exits m_db is null, so the store behaves as memory only.
bool PrefsFile::Open(const std::string& dataDir, PrefMap* values, std::string* warning) {
    // Releases the statements and handle of an earlier Open before m_db and m_path are reused.
    Close();
    values->clear();
    warning->clear();
    const char* kNotSaved = "; settings will not be saved this session";
    const char* kReadOnly = " is read-only here; playing with the progress it holds, but nothing will be saved this session";
    if (dataDir.empty()) {
        *warning = std::string("No data folder was given") + kNotSaved;
        return false;
    }
    std::error_code ec;
    // An existing folder is no error here; the is_directory test below covers a path that is there
    // but is something else.
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) {
        std::string reason = ec ? ec.message() : "it is not a folder";
        *warning = "Cannot create the data folder " + dataDir + " (" + reason + ")" + kNotSaved;
        return false;
    }
    m_path = (fs::path(dataDir) / kFileName).string();

    std::string problem;
    // Remains Unreadable if the open itself fails, which leads to the read-only attempt after the
    // loop.
    Check check = Check::Unreadable;
    // The second round runs only after a damaged file was moved away, and normally finds a newly
    // created, empty database. If that one is judged damaged too, the loop stops instead of moving
    // files again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails; it carries the message,
            // so the text is copied before CloseDb releases it.
            problem = std::string("cannot be opened (") + sqlite3_errmsg(m_db) + ")";
            CloseDb();
            break;
        }
        // Waits up to 2000 ms for another connection's lock before a call reports that the
        // database is busy.
        sqlite3_busy_timeout(m_db, 2000);
        // Until the file is known to be ours, closing must not checkpoint a WAL into it:
        // a damaged file is kept exactly as it was found.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        check = Inspect(values, &problem);
        if (check != Check::Damaged || attempt == 1) break;

        // The handle must be gone before the rename: Windows refuses to rename a file SQLite holds
        // open, and elsewhere the connection would keep using the moved file.
        CloseDb();
        std::string moveProblem;
        std::string movedTo = MoveAside(&moveProblem);
        if (movedTo.empty()) {
            *warning = "Preferences file " + m_path + " " + problem + "; it could not be moved aside (" +
                       moveProblem + "), so it was left untouched" + kNotSaved;
            return false;
        }
        *warning = "Preferences file " + m_path + " " + problem + "; moved it to " + movedTo +
                   " and started from defaults";
    }
    // ReadOnly closes the current handle and keeps its own error text to itself, so problem still
    // describes the first failure if the fallback fails as well.
    if (check == Check::Unreadable && ReadOnly(values)) {
        *warning = "Preferences file " + m_path + kReadOnly;
        return false;
    }
    // The warning may already tell of a file moved aside in the first round; the new sentence is
    // appended so both facts reach the player.
    if (check == Check::Damaged || check == Check::Unreadable) {
        CloseDb();
        values->clear();
        *warning = (warning->empty() ? "" : *warning + ". ") + "Preferences file " + m_path + " " +
                   problem + kNotSaved;
        return false;
    }
    // SQLite may open a write-protected file read-only although read-write was asked for, and
    // still report success. The values already read are kept.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        CloseDb();
        *warning = "Preferences file " + m_path + " is read-only; its values were read" + kNotSaved;
        return false;
    }

    // Reading can work where writing cannot (a side file that cannot be made): find out now,
    // not at the first clear.
    if (check == Check::Good &&
        (sqlite3_exec(m_db, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr) & 0xff) == SQLITE_READONLY) {
        // Only the handle is dropped; values keeps what Inspect read. The mask above reduces
        // extended codes to their primary one, so every variant of SQLITE_READONLY ends here,
        // while a busy database goes on to the setup.
        CloseDb();
        *warning = "Preferences file " + m_path + kReadOnly;
        return false;
    }
    // The file has passed inspection or is empty, so normal checkpointing on close is turned back
    // on.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // WAL with synchronous=NORMAL: each set commits in microseconds and survives a crash of
    // the game; only a power cut can lose the last few.
    bool ready = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr,
                              nullptr, nullptr) == SQLITE_OK;
    if (!ready) problem = std::string("cannot be set up (") + sqlite3_errmsg(m_db) + ")";
    // The schema has to exist before Prepare, because SQLite resolves the table prefs while
    // compiling the statements.
    if (ready && check == Check::Empty) ready = CreateSchema(&problem);
    if (ready) ready = Prepare(&problem);
    // A good file that fails during setup still leaves its values in the map; only saving is lost.
    if (!ready) {
        CloseDb();
        *warning = (warning->empty() ? "" : *warning + ". ") + "Preferences file " + m_path + " " +
                   problem + kNotSaved;
        return false;
    }
    return true;
}

// Succeeds only for a file that Inspect calls Good; an empty database counts as a failure, as
// there is nothing to read. The handle is closed on every path, so IsOpen stays false even on
// success.
bool PrefsFile::ReadOnly(PrefMap* values) {
    CloseDb();
    if (!Exists(m_path)) return false;
    // A URI, so the file can be read where SQLite cannot make its side files: "mode=ro" reads
    // a journal left beside it, "immutable" reads the file alone.
    std::string escaped;
    // These three characters have a meaning in a URI: a path "a#1%" becomes "a%231%25", which
    // SQLite decodes back to the real name.
    for (char c : m_path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            escaped += hex;
        } else {
            escaped += c;
        }
    }
    // The order matters: the journal-aware mode goes first, and "immutable" is tried only when
    // that gave no good result.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = "file:" + escaped + mode;
        std::string problem;
        Check check = Check::Unreadable;
        if (sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
            check = Inspect(values, &problem);
        CloseDb();
        if (check == Check::Good) return true;
        values->clear();
    }
    return false;
}

// Runs from the most general test to the most specific: readable format, integrity, known tables,
// version, exact columns. Values are stored only after all of these pass. The verdict decides the
// file's fate: Damaged makes Open move it aside, Unreadable leaves it where it is.
PrefsFile::Check PrefsFile::Inspect(PrefMap* values, std::string* problem) {
    // Only the low byte is compared, so extended codes fall into their family: 267 & 0xff is 11,
    // SQLITE_CORRUPT. Other errors, such as a lock held too long, say nothing about the content
    // and give Unreadable.
    auto failed = [&](int rc) {
        int primary = rc & 0xff;
        if (primary == SQLITE_NOTADB) {
            *problem = "is not an SQLite database";
            return Check::Damaged;
        }
        if (primary == SQLITE_CORRUPT) {
            *problem = std::string("is damaged (") + sqlite3_errmsg(m_db) + ")";
            return Check::Damaged;
        }
        *problem = std::string("cannot be read (") + sqlite3_errmsg(m_db) + ")";
        return Check::Unreadable;
    };

    // The first read of the file: a foreign format fails right here.
    std::set<std::string> tables;
    std::vector<std::string> objects;
    {
        // The escape makes the underscore literal, so just SQLite's own "sqlite_" objects are left
        // out and a table called "sqlitex" is still listed.
        Query query(m_db, "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'");
        while (query.Next()) {
            objects.push_back(query.Text(0) + " " + query.Text(1));
            if (query.Text(0) == "table") tables.insert(query.Text(1));
        }
        if (!query.Done()) return failed(query.rc);
    }
    {
        // The argument 1 stops the check at the first problem; a sound database yields the single
        // row "ok".
        Query query(m_db, "PRAGMA integrity_check(1)");
        if (!query.Next()) return failed(query.rc);
        if (query.Text(0) != "ok") {
            std::string report = query.Text(0);
            // Keeps the report on one line, as it becomes part of the warning sentence.
            std::replace(report.begin(), report.end(), '\n', ' ');
            *problem = "fails the integrity check (" + report + ")";
            return Check::Damaged;
        }
    }
    // A newly created file has no objects and ends here; Open then gives it the schema.
    if (objects.empty()) return Check::Empty;

    const std::string notOurs = "is not a Rollwick preferences file (it holds " + Join(objects) + ")";
    if (!tables.count("prefs") || !tables.count("meta")) {
        *problem = notOurs;
        return Check::Damaged;
    }
    {
        Query query(m_db, "SELECT value FROM meta WHERE name = 'schema_version'");
        // No row has two causes: the query finished without finding the entry, or it failed. Only
        // the first means a missing version.
        if (!query.Next()) {
            // SQLITE_ERROR here means the meta table lacks our columns.
            if (!query.Done() && (query.rc & 0xff) != SQLITE_ERROR) return failed(query.rc);
            *problem = query.Done() ? "has no format version" : notOurs;
            return Check::Damaged;
        }
        long long version = sqlite3_column_int64(query.statement, 0);
        // With a schema version of 1, a stored 2 is reported as written by a newer game and a
        // stored 0 as an unknown format. Both count as Damaged.
        if (sqlite3_column_type(query.statement, 0) != SQLITE_INTEGER || version != kSchemaVersion) {
            *problem = (version > kSchemaVersion ? "was written by a newer game (format " : "has an unknown format (") +
                       query.Text(0) + ", this build reads " + std::to_string(kSchemaVersion) + ")";
            return Check::Damaged;
        }
    }
    // Lists column names in table order, with "*" after those in the primary key; table_info gives
    // the name in column 1 and the key position, 0 for none, in column 5.
    auto columns = [&](const char* table) {
        std::vector<std::string> found;
        Query query(m_db, std::string("PRAGMA table_info(") + table + ")");
        while (query.Next()) found.push_back(query.Text(1) + (sqlite3_column_int(query.statement, 5) ? "*" : ""));
        return found;
    };
    // An extra table, index, view or trigger makes the count differ from 2 and fails the file,
    // even if both expected tables are right.
    if (objects.size() != 2 || columns("prefs") != std::vector<std::string>{"key*", "value"} ||
        columns("meta") != std::vector<std::string>{"name*", "value"}) {
        *problem = "has an unexpected layout (it holds " + Join(objects) + ")";
        return Check::Damaged;
    }

    Query query(m_db, "SELECT key, value FROM prefs");
    while (query.Next()) {
        switch (sqlite3_column_type(query.statement, 1)) {
        case SQLITE_INTEGER: (*values)[query.Text(0)] = sqlite3_column_int64(query.statement, 1); break;
        case SQLITE_TEXT: (*values)[query.Text(0)] = query.Text(1); break;
        default: Log::Warn("Preferences file ", m_path, ": key ", query.Text(0), " holds neither an int nor a text; ignored");
        }
    }
    // A read that breaks off half way must not pass for the full set, so the partial map is
    // emptied before the error is classified.
    if (!query.Done()) {
        values->clear();
        return failed(query.rc);
    }
    return Check::Good;
}

bool PrefsFile::CreateSchema(std::string* problem) {
    std::string sql = kCreateSchema;
    sql.replace(sql.find('?'), 1, std::to_string(kSchemaVersion));
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    *problem = std::string("cannot be written (") + sqlite3_errmsg(m_db) + ")";
    // sqlite3_exec stops at the failing statement and can leave the transaction open. The message
    // is taken first because this call replaces it.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Compiles the statements once per open. If a later one fails, the earlier ones stay in their
// members until Open calls CloseDb.
bool PrefsFile::Prepare(std::string* problem) {
    const char* upsert =
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    if (sqlite3_prepare_v2(m_db, upsert, -1, &m_upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1", -1, &m_delete, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(m_db, "DELETE FROM prefs", -1, &m_deleteAll, nullptr) == SQLITE_OK)
        return true;
    *problem = std::string("cannot be prepared (") + sqlite3_errmsg(m_db) + ")";
    return false;
}

// Returns the new path, or an empty string with problem set when the main file did not move. Names
// run base, base-2, base-3 and so on; the search gives up once number 1000 is taken too.
std::string PrefsFile::MoveAside(std::string* problem) const {
    const std::string base = m_path + ".damaged-" + Timestamp();
    std::string target;
    // Never overwrite an earlier casualty, even one from the same second.
    for (int counter = 1;; ++counter) {
        target = counter == 1 ? base : base + "-" + std::to_string(counter);
        bool taken = Exists(target);
        // A name is free only if its side files are free as well, since those are renamed onto the
        // same base.
        for (const char* suffix : kSideSuffixes) taken = taken || Exists(target + suffix);
        if (!taken) break;
        if (counter == 1000) {
            *problem = "no free name beside " + base;
            return "";
        }
    }
    std::error_code ec;
    // The main file goes first: if it cannot move, its side files have not been touched.
    fs::rename(m_path, target, ec);
    if (ec) {
        *problem = ec.message();
        return "";
    }
    for (const char* suffix : kSideSuffixes) {
        if (!Exists(m_path + suffix)) continue;
        fs::rename(m_path + suffix, target + suffix, ec);
        // The main file has moved by now, so a side file that stays behind is logged and the
        // result is still the new path.
        if (ec) Log::Warn("Could not move ", m_path, suffix, " to ", target, suffix, ": ", ec.message());
    }
    return target;
}

// Runs one bound statement to its end and makes it ready for reuse. The reset ends the statement's
// implicit transaction and must come before the next bind, which SQLite rejects on a statement
// still in progress.
bool PrefsFile::Step(sqlite3_stmt* statement, const std::string& what) {
    if (!m_db) return false;
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    Log::Warn("Could not save ", what, " to ", m_path, ": ", sqlite3_errmsg(m_db));
    return false;
}

// The bound type follows the variant's alternative, and Inspect later uses the stored type to
// restore the same one.
bool PrefsFile::Write(const std::string& key, const PrefValue& value) {
    if (!m_db) return false;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement does not depend on the
    // lifetime of the caller's string.
    sqlite3_bind_text(m_upsert, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
    if (const long long* number = std::get_if<long long>(&value))
        sqlite3_bind_int64(m_upsert, 2, *number);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(m_upsert, 2, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    }
    return Step(m_upsert, "key " + key);
}

// Removing a key that is not in the table also returns true, as a DELETE that matches no row still
// completes.
bool PrefsFile::Delete(const std::string& key) {
    if (!m_db) return false;
    sqlite3_bind_text(m_delete, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
    return Step(m_delete, "the removal of key " + key);
}

bool PrefsFile::DeleteAll() {
    if (!m_db) return false;
    return Step(m_deleteAll, "the removal of every key");
}

// Forgets the path too, whereas CloseDb alone keeps it for Open's retry and its messages.
void PrefsFile::Close() {
    CloseDb();
    m_path.clear();
}

// Statements are finalized before the handle, because sqlite3_close refuses to close a connection
// that still has some. Nulling the pointers lets this run repeatedly, as Open and the destructor
// may do.
void PrefsFile::CloseDb() {
    for (sqlite3_stmt** statement : {&m_upsert, &m_delete, &m_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (m_db) sqlite3_close(m_db);
    m_db = nullptr;
}

}  // namespace eng
