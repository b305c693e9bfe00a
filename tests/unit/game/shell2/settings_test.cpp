/*
 * Checks which addresses a settings file yields and what is said about a file that is refused. A
 * test writes JSON into a temporary folder, hands its path to Settings::Load and then asks
 * Settings::Address, which chooses by the device language at the time of the call. An address is
 * either one string for all languages or an object with a "ja" and an "en" entry.
 */
#include "game/shell/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/services.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_dir = fs::temp_directory_path() / ("SettingsFile_" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        eng::Platform::Install(nullptr);
        fs::remove_all(m_dir);
    }
    std::string Write(const std::string& text) {
        fs::path path = m_dir / "settings.json";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path m_dir;
};

// Holds both forms of an address. The broken cases below are cut from this text by searching for
// exact pieces, so its spelling and spacing matter: replace throws if a piece is not found.
const char* kGood = R"({"appUrl_and": {"ja": "https://a/ja", "en": "https://a/en"}, "appUrl_ios": "https://i",
  "urlGameApp": "https://g", "urlLine": "https://l", "urlPrivacyPolicy": {"ja": "https://p/ja", "en": "https://p/en"}})";

TEST_F(SettingsFile, AddressesFollowTheDeviceLanguage) {
    std::string error;
    ASSERT_TRUE(Settings::Load(Write(kGood), &error)) << error;
    std::string warning;
    // Set after the load: one loaded file serves all the languages that follow.
    eng::Platform::Get().SetLanguageOverride("ja", &warning);
    EXPECT_EQ(Settings::Address("urlPrivacyPolicy"), "https://p/ja");
    EXPECT_EQ(Settings::Address("urlGameApp"), "https://g");
    // Any of these gets "en", since only Japanese has an entry of its own.
    for (const char* lang : {"en", "es", "ko", "zh-TW"}) {
        eng::Platform::Get().SetLanguageOverride(lang, &warning);
        EXPECT_EQ(Settings::Address("urlPrivacyPolicy"), "https://p/en") << lang;
        EXPECT_EQ(Settings::Address("appUrl_and"), "https://a/en") << lang;
    }
    EXPECT_EQ(Settings::Address("noSuchKey"), "");
}

TEST_F(SettingsFile, ABrokenFileIsRefusedNamingTheFileAndTheProblem) {
    // Each text breaks one rule: valid JSON, an object at the top, no key missing, web addresses
    // only, an "en" in each object, no unknown key. The replaced lengths 9 and 20 are those of the
    // pieces searched for.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"appUrl_and\": ", "malformed JSON"},
        {"[]", "expected an object of addresses"},
        {R"({"appUrl_and": "https://a", "appUrl_ios": "https://i", "urlGameApp": "https://g", "urlLine": "https://l"})",
         "missing \"urlPrivacyPolicy\""},
        {std::string(kGood).replace(std::string(kGood).find("https://g"), 9, "ftp://g"), "urlGameApp: \"ftp://g\" is not a web address"},
        {std::string(kGood).replace(std::string(kGood).find("\"en\": \"https://p/en\""), 20, "\"fr\": \"https://p/fr\""),
         "urlPrivacyPolicy: missing \"en\""},
        {std::string(kGood).replace(1, 0, "\"urlShop\": \"https://s\", "), "unknown setting \"urlShop\""},
    };
    for (const auto& [text, problem] : cases) {
        std::string path = Write(text), error;
        EXPECT_FALSE(Settings::Load(path, &error)) << text;
        // The message must begin with the path and the problem; more detail may follow.
        EXPECT_EQ(error.rfind(path + ": " + problem, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(Settings::Load((m_dir / "absent.json").string(), &error));
    EXPECT_NE(error.find("absent.json: cannot open"), std::string::npos) << error;
}

TEST_F(SettingsFile, TheShippedFileHasEveryAddress) {
    std::string error;
    // Load refuses missing and unknown keys as well as malformed addresses, so a successful load
    // is all that has to be checked.
    ASSERT_TRUE(Settings::Load(ROLLWICK_SOURCE_ASSETS "/settings.json", &error)) << error;
}

}  // namespace
