/*
 * Runs the preference store on real files: values closed and read back, damaged or foreign files
 * moved aside, and folders where nothing can be saved. The store is reached through static
 * functions and so shared by the process; each test gets its own temporary folder, and the store
 * is closed before that folder is deleted. RunSql and QueryOne open connections of their own, to
 * build odd databases and to see what is on disk without asking the store. The tests of bad files
 * read the bytes before opening the store and compare them with the copy it leaves.
 */
#include "engine/platform/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

// A file that is not there reads as an empty string. The bad-file test counts on this for
// databases that have no -wal file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The assertions return from this helper only, so a caller goes on after a failure, though the
// test is marked as failed.
void RunSql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied first because the message belongs to SQLite and is freed next. The result is checked
    // last, so a failing statement still closes its connection.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string QueryOne(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // Read-only, so that looking cannot create the file or change it.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The column's text belongs to the statement, so it had to be copied into the result before
    // this.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// The moved-aside databases, without the -wal and -shm files SQLite keeps beside them.
std::set<fs::path> DamagedCopies(const fs::path& dir) {
    std::set<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        bool side = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with("prefs.sqlite.damaged-") && !side) found.insert(entry.path());
    }
    return found;
}

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the X's, so it needs a string it may change, and
        // the root is taken from that string afterwards.
        std::string pattern = (fs::temp_directory_path() / "rollwick-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // Not created here: the store has to make its data folder itself, and tests that put a
        // file there first create it themselves.
        m_dir = m_root / "data";
        m_file = m_dir / "prefs.sqlite";
    }
    void TearDown() override {
        eng::Prefs::Close();
        fs::remove_all(m_root);
    }
    // Closing drops what the store holds in memory, so whatever is read after this came from the
    // file.
    bool Reopen(std::string* warning = nullptr) {
        eng::Prefs::Close();
        return eng::Prefs::Open(m_dir.string(), warning);
    }

    fs::path m_root, m_dir, m_file;
};

TEST_F(PrefsTest, ValuesSurviveReopen) {
    // Filled beforehand to show that a successful Open empties the warning rather than leaving it
    // alone.
    std::string warning = "stale";
    ASSERT_TRUE(eng::Prefs::Open(m_dir.string(), &warning));
    EXPECT_EQ(warning, "");
    EXPECT_TRUE(fs::exists(m_file));
    EXPECT_EQ(eng::Prefs::dataDir(), m_dir.string());

    eng::Prefs::SetInt("ClearedStageNum", 7);
    eng::Prefs::SetInt("ClearedStageNum", 12);
    eng::Prefs::SetInt("Lowest", INT_MIN);
    eng::Prefs::SetInt("Highest", INT_MAX);
    eng::Prefs::SetString("HintPermissionC7", "001");
    eng::Prefs::SetString("Empty", "");
    eng::Prefs::SetString("Japanese", "ステージ7クリア！");
    eng::Prefs::SetInt("Dropped", 1);
    eng::Prefs::DeleteKey("Dropped");
    // Deleting a key that does not exist must do no harm to the others.
    eng::Prefs::DeleteKey("NeverThere");

    ASSERT_TRUE(Reopen(&warning)) << warning;
    EXPECT_EQ(warning, "");
    EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum", -1), 12);
    EXPECT_EQ(eng::Prefs::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(eng::Prefs::GetInt("Highest"), INT_MAX);
    EXPECT_EQ(eng::Prefs::GetString("HintPermissionC7", "0"), "001");
    EXPECT_TRUE(eng::Prefs::HasKey("Empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(eng::Prefs::GetString("Empty", "default"), "");
    EXPECT_EQ(eng::Prefs::GetString("Japanese"), "ステージ7クリア！");
    EXPECT_FALSE(eng::Prefs::HasKey("Dropped"));
    EXPECT_EQ(eng::Prefs::GetInt("Dropped", 5), 5);
    EXPECT_EQ(eng::Prefs::GetInt("experiencedNum", 0), 0);
    EXPECT_EQ(eng::Prefs::GetString("HintPermissionA1", "0"), "0");
}

TEST_F(PrefsTest, ReadingTheOtherKindGivesTheDefault) {
    ASSERT_TRUE(eng::Prefs::Open(m_dir.string(), nullptr));
    eng::Prefs::SetInt("IsSound", 1);
    eng::Prefs::SetString("Digits", "5");
    eng::Prefs::SetString("Changed", "text first");
    // The later set replaces the kind as well as the value: the old text must be gone for
    // GetString too.
    eng::Prefs::SetInt("Changed", 3);
    // The same checks run twice, first on the open store and then on what it read back from the
    // file, so the kind of each value has to survive on disk.
    for (bool reopened : {false, true}) {
        if (reopened) {
            ASSERT_TRUE(Reopen());
        }
        SCOPED_TRACE(reopened ? "after reopen" : "in memory");
        EXPECT_EQ(eng::Prefs::GetString("IsSound", "none"), "none");
        EXPECT_EQ(eng::Prefs::GetInt("IsSound", 9), 1);
        // The text "5" is not turned into a number; an int lookup of a string gives the default.
        EXPECT_EQ(eng::Prefs::GetInt("Digits", 9), 9);
        EXPECT_EQ(eng::Prefs::GetString("Digits", "none"), "5");
        EXPECT_EQ(eng::Prefs::GetInt("Changed", 9), 3);
        EXPECT_EQ(eng::Prefs::GetString("Changed", "none"), "none");
    }
}

TEST_F(PrefsTest, EachSetIsCommittedAtOnce) {
    ASSERT_TRUE(eng::Prefs::Open(m_dir.string(), nullptr));
    eng::Prefs::SetInt("anPhaseNum", 112);
    eng::Prefs::SetString("HintPermissionA7", "01");
    // A second connection sees the values while the store is still open.
    EXPECT_EQ(QueryOne(m_file, "SELECT value FROM prefs WHERE key = 'anPhaseNum'"), "112");
    // SQLite keeps a type with each value, and these two show that ints and strings are stored as
    // different ones.
    EXPECT_EQ(QueryOne(m_file, "SELECT typeof(value) FROM prefs WHERE key = 'anPhaseNum'"), "integer");
    EXPECT_EQ(QueryOne(m_file, "SELECT typeof(value) FROM prefs WHERE key = 'HintPermissionA7'"), "text");
    EXPECT_EQ(QueryOne(m_file, "SELECT value FROM meta WHERE name = 'schema_version'"), "1");
    // The WAL mode is recorded in the database file, so a separate connection reports it too.
    EXPECT_EQ(QueryOne(m_file, "PRAGMA journal_mode"), "wal");
    eng::Prefs::DeleteAll();
    EXPECT_EQ(QueryOne(m_file, "SELECT count(*) FROM prefs"), "0");
    ASSERT_TRUE(Reopen());
    EXPECT_FALSE(eng::Prefs::HasKey("anPhaseNum"));
}

TEST_F(PrefsTest, ClosedStoreWorksInMemory) {
    // No Open has been called in this test, and the fixture closes the store after each one.
    EXPECT_FALSE(eng::Prefs::IsPersistent());
    eng::Prefs::SetInt("ClearedStageNum", 4);
    eng::Prefs::SetString("HintPermissionA2", "1");
    EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum"), 4);
    EXPECT_EQ(eng::Prefs::GetString("HintPermissionA2"), "1");
    eng::Prefs::Close();
    EXPECT_FALSE(eng::Prefs::HasKey("ClearedStageNum"));
    EXPECT_FALSE(fs::exists(m_dir));
}

struct BadFile {
    const char* what;
    // Called with the store's path inside an empty folder that exists; it leaves the bad file
    // there.
    std::function<void(const fs::path& file)> make;
    const char* problem;  // regex over the warning
};

// A sound database with somebody else's table: only its contents show that it is not the game's.
void MakeForeignDatabase(const fs::path& file) {
    RunSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);");
}

// Its latest rows live only in the -wal file: reading the file must not fold them in.
void MakeForeignDatabaseWithLog(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT, points INTEGER);", nullptr, nullptr, nullptr);
    // Without this, closing the last connection would fold the log into the main file and delete
    // it, and the case would be the same as the plain foreign database.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO scores VALUES('bo', 4);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Proves that the log outlived the close, so the case tests what it is meant to.
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

// The tables are named as the store's are, so the version is what sets this file apart: 2, where
// the store writes 1.
void MakeNewerPrefs(const fs::path& file) {
    RunSql(file,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
           "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
           "INSERT INTO meta VALUES('schema_version', 2); INSERT INTO prefs VALUES('IsSound', 0);");
}

void MakeBrokenPage(const fs::path& file) {
    std::string warning;
    ASSERT_TRUE(eng::Prefs::Open(file.parent_path().string(), &warning)) << warning;
    // 300 values of 100 bytes make 30000 bytes, which need at least eight pages of 4096, so the
    // table is more than one page.
    for (int i = 0; i < 300; ++i) eng::Prefs::SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    // Closing the last connection moves the logged rows into the main file, so the bytes read next
    // hold them.
    eng::Prefs::Close();
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 4 * 4096u);
    // Page 2 is the root of the preferences table.
    std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\x5a');
    WriteFile(file, bytes);
}

// Damage only the integrity check sees: reading every key still works.
void MakeBrokenFreePage(const fs::path& file) {
    std::string warning;
    ASSERT_TRUE(eng::Prefs::Open(file.parent_path().string(), &warning)) << warning;
    for (int i = 0; i < 300; ++i) eng::Prefs::SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    // Emptied pages stay in the file on its free list instead of being cut off, which gives the
    // list a page to damage.
    for (int i = 0; i < 300; ++i) eng::Prefs::DeleteKey("key" + std::to_string(i));
    eng::Prefs::Close();
    std::string bytes = ReadFile(file);
    // The header's first freelist trunk page (big-endian at offset 32) gets a wild next-trunk link.
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The bytes go through unsigned char, since a negative char would spread its sign over the
    // higher bits of the sum.
    size_t trunk = (at(32) << 24) | (at(33) << 16) | (at(34) << 8) | at(35);
    // Zero would mean an empty free list, and page 1 holds the header.
    ASSERT_GT(trunk, 1u);
    // Pages are numbered from 1: page 5, for example, starts at byte 16384.
    size_t offset = (trunk - 1) * 4096;
    ASSERT_LT(offset + 4, bytes.size());
    // The first four bytes of a trunk page name the next one; this points far past the end of the
    // file.
    bytes.replace(offset, 4, "\x7f\xff\xff\xff", 4);
    WriteFile(file, bytes);
}

TEST_F(PrefsTest, BadFileIsMovedAsideUntouched) {
    const BadFile cases[] = {
        {"text", [](const fs::path& f) { WriteFile(f, "ClearedStageNum=30\n"); }, "is not an SQLite database"},
        {"foreign database", MakeForeignDatabase, "is not a Rollwick preferences file \\(it holds table scores\\)"},
        {"foreign database with its log", MakeForeignDatabaseWithLog, "is not a Rollwick preferences file"},
        {"newer format", MakeNewerPrefs, "was written by a newer game \\(format 2"},
        {"broken page", MakeBrokenPage, "is damaged|fails the integrity check"},
        {"broken free page", MakeBrokenFreePage, "fails the integrity check"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // The store must let go of the last case's files before they are deleted.
        eng::Prefs::Close();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        c.make(m_file);
        // Taken before Open, because afterwards a new store stands at this path.
        const std::string original = ReadFile(m_file);
        const std::string originalLog = ReadFile(m_file.string() + "-wal");

        std::string warning;
        EXPECT_TRUE(eng::Prefs::Open(m_dir.string(), &warning));
        std::set<fs::path> copies = DamagedCopies(m_dir);
        ASSERT_EQ(copies.size(), 1u) << warning;
        const fs::path copy = *copies.begin();
        // No number follows the time here, as the folder was empty and the plain name was free.
        EXPECT_THAT(copy.filename().string(), ContainsRegex("^prefs\\.sqlite\\.damaged-[0-9]{8}-[0-9]{6}$"));
        EXPECT_EQ(ReadFile(copy), original);
        // An equal log shows that the store did not fold it into the main file while finding out
        // what the file was.
        EXPECT_EQ(ReadFile(copy.string() + "-wal"), originalLog);
        EXPECT_THAT(warning, HasSubstr(m_file.string()));
        EXPECT_THAT(warning, ContainsRegex(c.problem));
        EXPECT_THAT(warning, HasSubstr("moved it to " + copy.string()));

        // The new file starts from defaults and keeps what is written to it.
        EXPECT_FALSE(eng::Prefs::HasKey("IsSound"));
        // Left over from the broken-page case, where the old file held this key; nothing is
        // carried over from a file that was moved.
        EXPECT_FALSE(eng::Prefs::HasKey("key1"));
        eng::Prefs::SetInt("IsSound", 0);
        ASSERT_TRUE(Reopen(&warning));
        EXPECT_EQ(warning, "");
        EXPECT_EQ(eng::Prefs::GetInt("IsSound", 1), 0);
        // Still one: the new file is accepted when opened again and is not moved aside in turn.
        EXPECT_EQ(DamagedCopies(m_dir).size(), 1u);
    }
}

TEST_F(PrefsTest, SideFilesMoveWithTheDamagedFile) {
    fs::create_directories(m_dir);
    WriteFile(m_file, "garbage main file, long enough to look like something");
    WriteFile(m_dir / "prefs.sqlite-wal", "garbage write-ahead log");
    std::string warning;
    EXPECT_TRUE(eng::Prefs::Open(m_dir.string(), &warning));
    std::set<fs::path> copies = DamagedCopies(m_dir);
    ASSERT_EQ(copies.size(), 1u) << warning;
    const fs::path main = *copies.begin();
    EXPECT_EQ(ReadFile(main), "garbage main file, long enough to look like something");
    EXPECT_EQ(ReadFile(main.string() + "-wal"), "garbage write-ahead log");
    // Compares contents and not existence, because the new store may keep a -wal file of its own
    // under this name.
    EXPECT_NE(ReadFile(m_dir / "prefs.sqlite-wal"), "garbage write-ahead log");
}

// Builds the plain name for a given second in local time, the form the store is expected to use.
std::string DamagedName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("prefs.sqlite.damaged-") + stamp;
}

TEST_F(PrefsTest, DamagedFilesOfTheSameSecondAreAllKept) {
    fs::create_directories(m_dir);
    // Earlier casualties under the names this second (and its neighbours) would take.
    std::set<fs::path> decoys;
    std::time_t now = std::time(nullptr);
    // Five names, from one second back to three ahead, so the plain name stays taken even if the
    // clock ticks during the loop below.
    for (std::time_t when = now - 1; when <= now + 3; ++when) {
        decoys.insert(m_dir / DamagedName(when));
        WriteFile(m_dir / DamagedName(when), "decoy");
    }
    const std::string contents[] = {"first broken file", "second broken file", "third broken file"};
    for (const std::string& bytes : contents) {
        eng::Prefs::Close();
        WriteFile(m_file, bytes);
        std::string warning;
        EXPECT_TRUE(eng::Prefs::Open(m_dir.string(), &warning));
        // With the plain name taken, the copy has to get a number after the time.
        EXPECT_THAT(warning, ContainsRegex("moved it to .*damaged-[0-9]{8}-[0-9]{6}-[0-9]+ "));
    }
    // A multiset, so that a copy kept twice would show as well as one that was lost.
    std::multiset<std::string> kept;
    for (const fs::path& copy : DamagedCopies(m_dir))
        if (!decoys.count(copy)) kept.insert(ReadFile(copy));
    EXPECT_EQ(kept, (std::multiset<std::string>{contents[0], contents[1], contents[2]}));
    // The earlier files must not be overwritten to make room.
    for (const fs::path& decoy : decoys) EXPECT_EQ(ReadFile(decoy), "decoy") << decoy;
}

TEST_F(PrefsTest, UnusableFolderFallsBackToMemory) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& root)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"folder below a file",
         [](const fs::path& root) {
             // A plain file cannot hold a folder, so creating it fails even for root, whom folder
             // permissions would not stop.
             WriteFile(root / "plain-file", "x");
             return root / "plain-file" / "data";
         },
         "Cannot create the data folder .*plain-file/data \\("},
        {"store name taken by a folder",
         [](const fs::path& root) {
             // The folder itself is fine here; it is the store's own name that cannot be opened as
             // a file.
             fs::create_directories(root / "taken" / "prefs.sqlite");
             return root / "taken";
         },
         "Preferences file .*taken/prefs\\.sqlite (cannot be opened|cannot be read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = c.make(m_root);
        std::string warning;
        EXPECT_FALSE(eng::Prefs::Open(dir.string(), &warning));
        EXPECT_THAT(warning, ContainsRegex(c.problem));
        EXPECT_THAT(warning, HasSubstr("settings will not be saved this session"));
        EXPECT_FALSE(eng::Prefs::IsPersistent());
        // The failed Open must still leave a working store in memory.
        eng::Prefs::SetInt("ClearedStageNum", 3);
        EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum"), 3);
        EXPECT_TRUE(DamagedCopies(m_root).empty());
        eng::Prefs::Close();
    }
    // Unlike a bad file, the folder in the way is left where it is.
    EXPECT_TRUE(fs::is_directory(m_root / "taken" / "prefs.sqlite"));
}

// A store SQLite can read but not write beside (its side file cannot be made, as in a
// read-only folder) still gives the player's progress; the file is left as it was.
TEST_F(PrefsTest, StoreThatCannotBeWrittenIsStillRead) {
    ASSERT_TRUE(eng::Prefs::Open(m_dir.string(), nullptr));
    eng::Prefs::SetInt("ClearedStageNum", 9);
    eng::Prefs::SetString("HintPermissionB3", "011");
    eng::Prefs::Close();
    const std::string before = ReadFile(m_file);
    // WAL mode needs its shared-memory file under this name; a folder there keeps SQLite from
    // making it. The Close above comes first, so that the name is free.
    fs::create_directories(m_dir / "prefs.sqlite-shm");

    std::string warning;
    EXPECT_FALSE(eng::Prefs::Open(m_dir.string(), &warning));
    EXPECT_THAT(warning, ContainsRegex("prefs\\.sqlite is read-only here; playing with the progress it holds"));
    EXPECT_FALSE(eng::Prefs::IsPersistent());
    EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum"), 9);
    EXPECT_EQ(eng::Prefs::GetString("HintPermissionB3"), "011");
    // The change holds for this session only; the last check finds 9 in the file again.
    eng::Prefs::SetInt("ClearedStageNum", 10);
    EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum"), 10);
    eng::Prefs::Close();

    EXPECT_EQ(ReadFile(m_file), before);
    EXPECT_TRUE(DamagedCopies(m_dir).empty());
    // With the obstacle gone the same file opens as usual, so the failed attempt did it no damage.
    fs::remove(m_dir / "prefs.sqlite-shm");
    ASSERT_TRUE(Reopen(&warning)) << warning;
    EXPECT_EQ(eng::Prefs::GetInt("ClearedStageNum"), 9);
}

}  // namespace
