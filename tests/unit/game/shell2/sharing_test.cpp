/*
 * Follows a share or a milestone from the game code to the platform, where RecordingPlatform
 * stores what arrives. SetUp only prepares folders, preferences and settings; a test calls Install
 * first to get its device and the object holding ScIndex and SNSManager, as index is null until
 * then. Text shares reach the platform within the button call, whereas the ending's picture share
 * is given a few frames. Milestones go through AnalyticManager and are compared with the highest
 * one kept in Common and the preferences.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "game/pages/AnalyticManager.h"
#include "game/pages/SNSManager.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/Settings.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// A device of a chosen system that keeps what it was asked to share.
class RecordingPlatform final : public eng::Platform {
public:
    explicit RecordingPlatform(std::string system) : m_system(std::move(system)) {}
    std::string platformName() const override { return m_system; }

    struct Shared {
        std::string text, link, picture, pictureBytes;
    };
    std::vector<Shared> shared;
    Lines events;

protected:
    std::string DeviceLanguage() const override { return "en"; }
    void DoOpenURL(const std::string&) override {}
    // The picture is read at once, so the record keeps what the file held at the moment of
    // sharing. A path that cannot be opened leaves the bytes empty.
    void DoShare(const std::string& text, const std::string& link, const std::string& picture) override {
        std::ifstream in(picture, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        shared.push_back({text, link, picture, bytes.str()});
    }
    void DoAnalytics(const std::string& name, const eng::AnalyticsValues& values) override {
        std::string line = name;
        // Flattens an event into one line, such as "phase phase_B=B12", which the tests compare as
        // a whole.
        for (const auto& [key, value] : values) line += " " + key + "=" + value;
        events.push_back(line);
    }

private:
    std::string m_system;
};

// The main controller and its share manager on one object, as in the main scene.
class Sharing : public testing::Test {
protected:
    void SetUp() override {
        // Test name and process id together keep parallel tests apart; removing the folder first
        // clears what an earlier run with the same id left.
        m_dir = fs::temp_directory_path() / ("Sharing_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                             "_" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "assets");
        runtime.assetRoots = {ROLLWICK_SOURCE_ASSETS};
        eng::Prefs::DeleteAll();
        std::string error;
        ASSERT_TRUE(Settings::Load(ROLLWICK_SOURCE_ASSETS "/settings.json", &error)) << error;
    }
    void TearDown() override {
        // The scene goes first, while the platform its components use is still installed.
        runtime.scenes.Clear();
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
        fs::remove_all(m_dir);
    }
    // The returned reference is taken before ownership moves and is good until the next Install or
    // TearDown. Calling it again, as the loops do, gives a new device with empty records.
    RecordingPlatform& Install(const std::string& system, const std::string& lang = "en") {
        auto platform = std::make_unique<RecordingPlatform>(system);
        RecordingPlatform& out = *platform;
        eng::Platform::Install(std::move(platform));
        std::string warning;
        EXPECT_TRUE(out.SetLanguageOverride(lang, &warning)) << warning;
        // Both folders point into the test's own directory, so pictures are found only if
        // WritePicture put them there.
        out.SetDataFolder(m_dir.string());
        out.SetAssetFolder((m_dir / "assets").string());
        eng::GameObject* object = runtime.scenes.CreateScene("Main")->CreateObject("Index");
        index = object->AddComponent<ScIndex>();
        index->snsManager = object->AddComponent<SNSManager>();
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(eng::kHeadlessFrame);
    }
    void WritePicture(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / "assets" / name, std::ios::binary) << bytes;
    }

    eng::Runtime runtime;
    ScIndex* index = nullptr;
    fs::path m_dir;
};

TEST_F(Sharing, TextOfEachPageEndsWithTheAppLineAndLinksTheStore) {
    struct Case {
        const char* lang;
        PageType page;
        int stage;
        const char* text;
    };
    // These are real line breaks, as the platform receives them. Korean gets the English lines
    // because the share words have no Korean text, and the top menu names no stage.
    const Case cases[] = {
        {"en", PageType::TopMenu, 0, "App #Rollwick2"},
        {"ja", PageType::TopMenu, 0, "アプリ #ロールウィック2"},
        {"en", PageType::StageClear, 7, "Stage 7 Cleared!\nApp #Rollwick2"},
        {"ja", PageType::StageClear, 7, "ステージ7クリア！\nアプリ #ロールウィック2"},
        {"en", PageType::GameMenu, 103, "Playing Stage Extra3!\nApp #Rollwick2"},
        {"ko", PageType::Mistake, 12, "Playing Stage 12!\nApp #Rollwick2"},
    };
    for (const Case& c : cases) {
        RecordingPlatform& platform = Install("Linux", c.lang);
        index->currentPage = c.page;
        index->playingStage = c.stage;
        index->touch_btn_share();
        ASSERT_EQ(platform.shared.size(), 1u) << c.text;
        EXPECT_EQ(platform.shared[0].text, c.text);
        // The link travels beside the text and not in it, and no picture goes along.
        EXPECT_EQ(platform.shared[0].link, Define::appUrl_ios()) << c.text;
        EXPECT_EQ(platform.shared[0].picture, "") << c.text;
        EXPECT_EQ(index->snsManager->sendTx, c.text);
        // Takes the scene away before the next round creates "Main" again.
        runtime.scenes.Clear();
    }
}

TEST_F(Sharing, PagesWithoutAShareShareNothing) {
    RecordingPlatform& platform = Install("Linux");
    for (PageType page : {PageType::Top, PageType::Game}) {
        index->currentPage = page;
        index->touch_btn_share();
    }
    EXPECT_TRUE(platform.shared.empty());
}

TEST_F(Sharing, EndingSharesThePictureCopyWithTheRunningSystemsLinkFirst) {
    struct Case {
        const char* system;
        bool androidFirst;
    };
    for (const Case& c : {Case{"Android", true}, Case{"iOS", false}}) {
        RecordingPlatform& platform = Install(c.system);
        // 13 bytes with a zero in the middle: the length is given because a plain C string would
        // end after 7, and the copy must carry the bytes beyond the zero.
        WritePicture("snsimg_gameclear2_en.png", std::string("picture\0bytes", 13));
        index->currentPage = PageType::Ending;
        index->touch_btn_share();
        // The ending's share is not checked straight after the press: frames have to run before it
        // is complete.
        Frames(3);
        ASSERT_EQ(platform.shared.size(), 1u) << c.system;
        // Both stores' links are part of the text here, the running system's first, which is why
        // the separate link is expected to be empty.
        const std::string android = " \n[Android] " + Define::appUrl_and();
        const std::string iphone = " \n[iPhone] " + Define::appUrl_ios();
        EXPECT_EQ(platform.shared[0].text,
                  "Game Cleared!\nApp #Rollwick2" + (c.androidFirst ? android + iphone : iphone + android));
        EXPECT_EQ(platform.shared[0].link, "");
        // The platform is handed a copy in the cache folder, not the asset itself.
        EXPECT_EQ(platform.shared[0].picture, platform.cacheFolder() + "/shareimage.png");
        EXPECT_EQ(platform.shared[0].pictureBytes, std::string("picture\0bytes", 13));
        runtime.scenes.Clear();
    }
}

TEST_F(Sharing, AMissingPictureStillSharesTheTextWithAnEmptyFile) {
    RecordingPlatform& platform = Install("Android");
    // Left over from an earlier share: it must not be sent again.
    std::ofstream(fs::path(platform.cacheFolder()) / "shareimage.png") << "old picture";
    index->currentPage = PageType::Ending;
    index->touch_btn_share();
    Frames(3);
    ASSERT_EQ(platform.shared.size(), 1u);
    EXPECT_EQ(platform.shared[0].pictureBytes, "");
}

TEST_F(Sharing, MilestonesAreSentOnceEachAndNeverLower) {
    RecordingPlatform& platform = Install("Linux");
    // The highest milestone is static and outlives the fixture. SetInit comes after the
    // preferences were wiped, so that counting starts afresh.
    Common::SetInit();
    struct Step {
        const char* letter;
        int number;
        const char* sent;  // empty: nothing is sent
    };
    // A step is sent only if its number beats the highest so far. B12 is 212, so B12 again, B5
    // (205) and A4 (104) are dropped; C1 (301) and D1 (401) pass, and then C1 is too low.
    const Step steps[] = {
        {"B", 12, "phase phase_B=B12"}, {"B", 12, ""}, {"B", 5, ""}, {"A", 4, ""},
        {"C", 1, "phase phase_C=C1"},   {"D", 1, "phase phase_D=D1"}, {"C", 1, ""},
    };
    for (const Step& s : steps) {
        platform.events.clear();
        AnalyticManager::SetEventPhase(s.letter, s.number);
        EXPECT_EQ(platform.events, std::string(s.sent).empty() ? Lines{} : Lines{s.sent}) << s.letter << s.number;
    }
    // D1, the highest, is what remains, both in memory and in the preferences.
    EXPECT_EQ(Common::anPhaseNum, 401);
    EXPECT_EQ(eng::Prefs::GetInt("anPhaseNum", 0), 401);
}

TEST_F(Sharing, MilestoneNumbersByLetter) {
    // Letters A to D add 100 to 400 to the number: B30 is 230. E adds nothing, so 3 stays 3.
    const std::tuple<const char*, int, int> cases[] = {{"A", 4, 104}, {"B", 30, 230}, {"C", 1, 301}, {"D", 6, 406}, {"E", 3, 3}};
    for (auto [letter, number, expected] : cases) EXPECT_EQ(AnalyticManager::GetPhaseN(letter, number), expected) << letter;
}

TEST_F(Sharing, TutorialStepsReachTheReporterThroughCommon) {
    RecordingPlatform& platform = Install("Linux");
    Common::SetInit();
    Common::SetExperiencedNum(2);
    // Going back from 2 to 1 would be A1, 101 against the 102 already sent, so just one event is
    // recorded.
    Common::SetExperiencedNum(1);
    EXPECT_EQ(platform.events, (Lines{"phase phase_A=A2"}));
}

}  // namespace
