#include "engine/platform/services.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing::ContainsRegex;

// A file that does not exist gives an empty string and no error. The wait for the opener's output
// relies on this, since it starts reading before the file is there.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A line end at the end of the text adds no empty last line, so the number of lines equals the
// number of records written.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The name is kept as a pointer and not
    // copied, so it must outlive this object; the tests pass string literals.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the variable changes, because the pointer from getenv may
        // no longer be valid after setenv.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    // Empty means that the variable did not exist. The destructor then removes it again, which is
    // not the same as setting it to an empty value.
    std::optional<std::string> m_old;
};

class ServicesTest : public testing::Test {
protected:
    // The platform is installed before its data folder is set, because Get returns the platform
    // installed at that moment.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rollwick-services-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so it needs a writable
        // string, and the pattern holds the real folder name only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_data = m_root / "data";
        fs::create_directories(m_data);
        // The listener captures this fixture, so it must be removed before the fixture goes away.
        // TearDown does that first, using the number kept in m_listener.
        m_listener = eng::Events::AddListener([this](double, const std::string& line) { m_events.push_back(line); });
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        eng::Platform::Get().SetDataFolder(m_data.string());
    }
    void TearDown() override {
        eng::Events::RemoveListener(m_listener);
        eng::Platform::Install(nullptr);
        fs::remove_all(m_root);
    }

    fs::path m_root, m_data;
    Lines m_events;
    int m_listener = 0;
};

TEST_F(ServicesTest, HeadlessRecordsLinksSharesAndAnalyticsAsEvents) {
    eng::Platform& platform = eng::Platform::Get();
    const std::string picture = (m_root / "shareimage.png").string();
    // The unnamed stream closes at the end of the statement, so the picture is complete on disk
    // before its path is handed to Share.
    std::ofstream(picture) << "png";
    platform.OpenURL("https://example.com/rollwick?id=1");
    platform.Share("Stage 7 Cleared!\nApp #Rollwick2", "https://example.com/store");
    platform.Share("Game Cleared!\nsaid \"hi\"", "", picture);
    platform.Analytics("phase", {{"phase_B", "B12"}});
    platform.Analytics("show_gameMenu");
    platform.Analytics("odd", {{"key", "two words"}});
    // An event has to fit on one line, so line ends and quotes inside a shared text are escaped.
    // An analytics value is put in quotes when it contains a space and stays bare otherwise, as
    // B12 does.
    EXPECT_EQ(m_events, (Lines{
                            "url https://example.com/rollwick?id=1",
                            "share \"Stage 7 Cleared!\\nApp #Rollwick2\" https://example.com/store",
                            "share \"Game Cleared!\\nsaid \\\"hi\\\"\" " + picture,
                            "analytics phase phase_B=B12",
                            "analytics show_gameMenu",
                            "analytics odd key=\"two words\"",
                        }));
    EXPECT_EQ(platform.TakeNotice(), "Copied to the clipboard");
    EXPECT_EQ(platform.TakeNotice(), "");
}

TEST_F(ServicesTest, AnalyticsAppendsOneJsonObjectPerLine) {
    eng::Platform& platform = eng::Platform::Get();
    platform.Analytics("phase", {{"phase_A", "A1"}});
    platform.Analytics("show_gameMenu");
    platform.Analytics("phase", {{"phase_B", "B12"}, {"broken", "\xff\xfe"}});
    Lines lines = SplitLines(ReadFile(m_data / "analytics.jsonl"));
    // The loop below uses the line number as an index into the three expected records, so a
    // different count must stop the test here.
    ASSERT_EQ(lines.size(), 3u);
    // The two bytes in broken are not valid UTF-8. Each is replaced by the Unicode replacement
    // character, which is the three bytes EF BF BD, so the line remains valid JSON.
    const std::pair<std::string, nlohmann::json> expected[] = {
        {"phase", {{"phase_A", "A1"}}},
        {"show_gameMenu", nlohmann::json::object()},
        {"phase", {{"phase_B", "B12"}, {"broken", "\xEF\xBF\xBD\xEF\xBF\xBD"}}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line["event"], expected[i].first) << lines[i];
        EXPECT_EQ(line["values"], expected[i].second) << lines[i];
        // The time is UTC, with milliseconds and a closing Z.
        EXPECT_THAT(line["time"].get<std::string>(), ContainsRegex("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\\.[0-9]{3}Z$"));
    }
    // A second run keeps appending to the same file.
    eng::Platform::Install(eng::MakeHeadlessPlatform());
    // The folder is given with a trailing slash this time and must still lead to the same file:
    // three lines from before and one new one make four.
    eng::Platform::Get().SetDataFolder(m_data.string() + "/");
    eng::Platform::Get().Analytics("phase", {{"phase_C", "C1"}});
    EXPECT_EQ(SplitLines(ReadFile(m_data / "analytics.jsonl")).size(), 4u);
}

TEST_F(ServicesTest, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy_en.html", true}, {"HTTP://example.com", true},
        {"mailto:support@example.com", true},          {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},                {"steam://run/1", false},
        {"intent://scan/#Intent;end", false},          {"/usr/bin/xterm", false},
        {"http://", false},                            {"https://example.com/a b", false},
        {"https://example.com/\nfile:///etc", false},  {"", false},
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so the events of the previous address are dropped before
        // the next is tried.
        m_events.clear();
        std::string reason;
        EXPECT_EQ(eng::IsOpenableURL(c.url, &reason), c.opened) << c.url;
        // The reason is filled in exactly when the address is refused.
        EXPECT_EQ(reason.empty(), c.opened) << c.url << ": " << reason;
        eng::Platform::Get().OpenURL(c.url);
        // The scheme is matched whatever its case, and the event repeats the address as it was
        // given, capitals included. A refused address leaves no event at all.
        EXPECT_EQ(m_events, c.opened ? Lines{"url " + c.url} : Lines{}) << c.url;
    }
}

TEST_F(ServicesTest, PagesOfTheAssetFolderOpenFromDiskAndNoOtherFile) {
    // The space in the folder name is there to show that FileUrl encodes it, as %20.
    const fs::path assets = m_root / "game assets";
    fs::create_directories(assets / "privacy");
    std::ofstream(assets / "privacy" / "en.html") << "<p>policy</p>";
    std::ofstream(m_root / "elsewhere.html") << "<p>not ours</p>";
    eng::Platform::Get().SetAssetFolder(assets.string());
    const std::string page = eng::FileUrl((assets / "privacy" / "en.html").string());
    EXPECT_NE(page.find("game%20assets/privacy/en.html"), std::string::npos) << page;
    // The second address begins with the asset folder's own URL and then climbs out through two
    // dots, so comparing beginnings would not be enough to refuse it. The real page comes last and
    // is the one that leaves an event.
    const std::string cases[] = {eng::FileUrl((m_root / "elsewhere.html").string()),
                                 eng::FileUrl(assets.string()) + "/../elsewhere.html", "file:///etc/passwd", page};
    for (const std::string& url : cases) eng::Platform::Get().OpenURL(url);
    EXPECT_EQ(m_events, Lines{"url asset:privacy/en.html"}) << "the headless line names the page by its place in the assets";
}

TEST_F(ServicesTest, DesktopHandsOnlyWebAddressesToTheSystemOpener) {
    // SDL runs xdg-open from PATH; this one writes down what it was given.
    const fs::path bin = m_root / "bin";
    const fs::path opened = m_root / "opened.txt";
    fs::create_directories(bin);
    // The script appends, so a second address handed over would show as a second line and not
    // replace the first.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The new folder goes in front of the old PATH, so this xdg-open is found before an installed
    // one, while the shell tools stay reachable.
    ScopedEnv path("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str());

    std::unique_ptr<eng::Platform> desktop = eng::MakeDesktopPlatform();
    desktop->OpenURL("file:///etc/passwd");
    desktop->OpenURL("steam://run/1");
    desktop->OpenURL("https://example.com/store");
    // The opener runs in a detached process: wait for its line, not for a set time.
    for (int i = 0; i < 200 && ReadFile(opened).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The wait above ends after 200 rounds of 25 ms, about 5 seconds. If nothing has been written
    // by then, this comparison fails instead of the test hanging.
    EXPECT_EQ(SplitLines(ReadFile(opened)), Lines{"https://example.com/store"});
}

TEST_F(ServicesTest, DesktopShareCopiesTextAndLinkToTheClipboard) {
    // The dummy driver lets SDL start its video part, and with it the clipboard, on a machine
    // without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::unique_ptr<eng::Platform> desktop = eng::MakeDesktopPlatform();
    // Without video the clipboard cannot be set, but the game still gets its notice.
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    desktop->Share("Playing Stage 3!\nApp #Rollwick2", "https://example.com/store");
    EXPECT_EQ(desktop->TakeNotice(), eng::Platform::kShareNotice);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    desktop->Share("Playing Stage 3!\nApp #Rollwick2", "https://example.com/store");
    // SDL allocates the returned text, and the caller has to give it back with SDL_free.
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "Playing Stage 3!\nApp #Rollwick2\nhttps://example.com/store");
    SDL_free(clip);
    desktop->Share("Game Cleared!", "", (m_root / "shareimage.png").string());
    clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "Game Cleared!");
    SDL_free(clip);
    EXPECT_EQ(desktop->TakeNotice(), eng::Platform::kShareNotice);
    // Video is shut down again because this test asserts at its start that it is off, which must
    // also hold when tests are repeated in one process.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(ServicesTest, LanguageOverrideIsNormalisedOrRefused) {
    eng::Platform& platform = eng::Platform::Get();
    EXPECT_EQ(platform.language(), "en");
    struct Case {
        const char* code;
        const char* language;  // null: refused
    };
    const Case cases[] = {
        {"ja", "ja"},       {"KO", "ko"},       {"zh_TW", "zh-TW"},    {"ZH-tw", "zh-TW"},
        {"zh-Hant", "zh-TW"}, {"zh-CN", "zh-CN"}, {"zh", "zh"},        {"es-MX", "es"},
        {"japanese", nullptr}, {"j", nullptr},  {"en-", nullptr},      {"e1", nullptr},
        {"ja JP", nullptr},
    };
    for (const Case& c : cases) {
        // Starting from French shows what a refusal does: the language stays fr and does not drop
        // back to the default.
        ASSERT_TRUE(platform.SetLanguageOverride("fr", nullptr));
        std::string warning;
        EXPECT_EQ(platform.SetLanguageOverride(c.code, &warning), c.language != nullptr) << c.code;
        // A region is dropped for es-MX, which becomes es, but kept for Chinese, where it tells
        // two scripts apart. The script name zh-Hant is mapped to zh-TW.
        EXPECT_EQ(platform.language(), c.language ? c.language : "fr") << c.code;
        if (!c.language) {
            EXPECT_EQ(warning, "\"" + std::string(c.code) + "\" is not a language code (expected e.g. en, ja, zh-TW)");
        }
    }
    EXPECT_TRUE(platform.SetLanguageOverride("", nullptr));
    EXPECT_EQ(platform.language(), "en");
}

TEST_F(ServicesTest, DesktopLanguageComesFromTheSystemLocale) {
    struct Case {
        const char* language;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"ja:en_US", "ja_JP.UTF-8", "ja"},
        {nullptr, "zh_TW.UTF-8", "zh-TW"},
        {nullptr, "ko_KR.UTF-8", "ko"},
        {nullptr, "C.UTF-8", "en"},
    };
    // LC_ALL and LC_MESSAGES outrank LANG, so they are removed in case the machine running the
    // tests has them set. LANGUAGE is a list in order of preference, and its first entry, ja, is
    // the one expected. The platform is made after the variables are in place.
    for (const Case& c : cases) {
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv messages("LC_MESSAGES", nullptr);
        std::unique_ptr<eng::Platform> desktop = eng::MakeDesktopPlatform();
        EXPECT_EQ(desktop->language(), c.expected) << c.lang;
        // A language chosen by hand wins over the one from the system.
        ASSERT_TRUE(desktop->SetLanguageOverride("es", nullptr));
        EXPECT_EQ(desktop->language(), "es");
    }
}

TEST_F(ServicesTest, HeadlessBasics) {
    eng::Platform& platform = eng::Platform::Get();
    EXPECT_EQ(platform.platformName(), "Headless");
    EXPECT_NE(eng::MakeDesktopPlatform()->platformName(), "Headless");
    EXPECT_TRUE(platform.IsSplashFinished());
    EXPECT_FALSE(platform.quitRequested());
    // Quit just raises a flag that is read afterwards; the process goes on.
    platform.Quit();
    EXPECT_TRUE(platform.quitRequested());
    platform.SetAssetFolder("/opt/rollwick/assets/");
    EXPECT_EQ(platform.assetFolder(), "/opt/rollwick/assets");

    // With nothing installed, Get still returns a headless platform, and a new one: the quit flag
    // raised above is gone. The reference taken at the top belongs to the replaced platform and
    // must not be used from here on.
    eng::Platform::Install(nullptr);
    EXPECT_EQ(eng::Platform::Get().platformName(), "Headless");
    EXPECT_FALSE(eng::Platform::Get().quitRequested());
}

TEST_F(ServicesTest, CacheFolderIsMadeOnFirstUse) {
    eng::Platform& platform = eng::Platform::Get();
    EXPECT_FALSE(fs::exists(m_data / "cache"));
    EXPECT_EQ(platform.cacheFolder(), (m_data / "cache").string());
    EXPECT_TRUE(fs::is_directory(m_data / "cache"));

    // A data folder that cannot hold one falls back to the temporary folder.
    std::ofstream(m_root / "plain-file") << "x";
    // A regular file cannot contain a folder, which makes creating the cache there fail even when
    // the test runs with full rights.
    platform.SetDataFolder((m_root / "plain-file").string());
    const fs::path fallback = platform.cacheFolder();
    EXPECT_TRUE(fs::is_directory(fallback)) << fallback;
    EXPECT_EQ(fallback.parent_path(), fs::temp_directory_path());
    fs::remove(fallback);  // only if empty: another run may be using it
}

TEST_F(ServicesTest, DataFolderFromTheFlagOrThePerUserFolder) {
    std::string warning = "stale";
    EXPECT_EQ(eng::ResolveDataDir("/tmp/rollwick-run/", &warning), "/tmp/rollwick-run");
    EXPECT_EQ(warning, "");

    // This points the per-user folder into the test's own folder, so that nothing is written to
    // the real one.
    ScopedEnv xdg("XDG_DATA_HOME", (m_root / "xdg").c_str());
    const std::string dir = eng::ResolveDataDir("", &warning);
    EXPECT_EQ(dir, (m_root / "xdg" / "Rollwick" / "Rollwick").string());
    // No step above creates the xdg folder, so ResolveDataDir has to make the whole path itself.
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(warning, "");
}

}  // namespace
