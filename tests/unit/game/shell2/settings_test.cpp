/*
 * Checks that the settings file is validated when loaded, that its addresses are resolved by
 * language when asked for, and that link buttons follow the result. Most tests write a variant of
 * one good file into a temporary folder, load it, and then query addresses or inspect the error
 * text. Loaded settings are static and the language comes from the installed platform, so each
 * test installs a platform first and loads its own file before asking for an address.
 */
#include "game/shell/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/LinkButton.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        // The process id keeps test processes running in parallel out of each other's folder.
        m_dir = fs::temp_directory_path() / ("SettingsFile_" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        eng::Platform::Install(nullptr);
        fs::remove_all(m_dir);
    }
    // Reuses one file name, so a second call replaces the earlier text. The temporary stream is
    // destroyed at the end of its statement, which flushes and closes the file before the path is
    // handed to Load.
    std::string Write(const std::string& text) {
        fs::path path = m_dir / "settings.json";
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path m_dir;
};

// Holds both accepted forms, a plain string and an object with one address per language. Other
// tests make their variants by finding exact pieces of this text and replacing a hard-coded number
// of characters, so a change here must be matched there; a piece that is not found makes replace
// throw.
const char* kGood = R"({"appUrl_and": {"ja": "https://a/ja", "en": "https://a/en"}, "appUrl_ios": "https://i",
  "urlGameApp": "https://g", "urlLine": "https://l", "urlPrivacyPolicy": {"ja": "https://p/ja", "en": "https://p/en"}})";

TEST_F(SettingsFile, AddressesFollowTheDeviceLanguage) {
    std::string error;
    ASSERT_TRUE(Settings::Load(Write(kGood), &error)) << error;
    std::string warning;
    eng::Platform::Get().SetLanguageOverride("ja", &warning);
    EXPECT_EQ(Settings::Address("urlPrivacyPolicy"), "https://p/ja");
    EXPECT_EQ(Settings::Address("urlGameApp"), "https://g");
    // Languages without an entry of their own fall back to "en". The file is not loaded again
    // between overrides, so the choice is made at each Address call.
    for (const char* lang : {"en", "es", "ko", "zh-TW"}) {
        eng::Platform::Get().SetLanguageOverride(lang, &warning);
        EXPECT_EQ(Settings::Address("urlPrivacyPolicy"), "https://p/en") << lang;
        EXPECT_EQ(Settings::Address("appUrl_and"), "https://a/en") << lang;
    }
    EXPECT_EQ(Settings::Address("noSuchKey"), "");
}

TEST_F(SettingsFile, ABrokenFileIsRefusedNamingTheFileAndTheProblem) {
    // Each text breaks one thing and is paired with the start of the message expected after the
    // file's path. The unknown key is inserted at position 1, just behind the opening brace.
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
        // rfind with position 0 matches only at the start, so this is a prefix test: the message
        // may go on with details after the problem.
        EXPECT_EQ(error.rfind(path + ": " + problem, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(Settings::Load((m_dir / "absent.json").string(), &error));
    EXPECT_NE(error.find("absent.json: cannot open"), std::string::npos) << error;
}

TEST_F(SettingsFile, PagesOfTheAssetsOpenFromDiskAndEmptyMeansNoLink) {
    fs::create_directories(m_dir / "privacy");
    // The page must exist before Load runs, because a page that is not there is refused. Its
    // relative name is resolved against the folder holding settings.json.
    std::ofstream(m_dir / "privacy" / "en.html") << "<p>policy</p>";
    std::string text = std::string(kGood).replace(std::string(kGood).find("\"https://p/en\""), 14, "\"privacy/en.html\"");
    text.replace(text.find("\"https://l\""), 11, "\"\"");
    std::string error;
    ASSERT_TRUE(Settings::Load(Write(text), &error)) << error;
    EXPECT_EQ(Settings::Address("urlPrivacyPolicy"), eng::FileUrl((m_dir / "privacy" / "en.html").string()));
    EXPECT_EQ(Settings::Address("urlPrivacyPolicy").rfind("file:///", 0), 0u);
    EXPECT_EQ(Settings::Address("urlLine"), "");

    // Only pages that are there, inside the assets.
    for (const char* page : {"privacy/fr.html", "../settings_test.html", "/etc/passwd", "file:///etc/passwd"}) {
        std::string bad = std::string(kGood).replace(std::string(kGood).find("\"https://g\""), 11, std::string("\"") + page + "\"");
        EXPECT_FALSE(Settings::Load(Write(bad), &error)) << page;
        // The check stops after "is " because the reason that follows is not pinned down here; the
        // setting and the offending value must be named.
        EXPECT_NE(error.find("urlGameApp: \"" + std::string(page) + "\" is "), std::string::npos) << error;
    }
}

TEST_F(SettingsFile, ALinkWithoutAnAddressHasNoButton) {
    std::string text = std::string(kGood).replace(std::string(kGood).find("\"https://l\""), 11, "\"\"");
    std::string error;
    ASSERT_TRUE(Settings::Load(Write(text), &error)) << error;
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("Main");
    // Builds an image button with a label child, so the test can see whether hiding reaches the
    // children too.
    auto makeButton = [&](const std::string& setting) {
        eng::GameObject* o = scene->CreateObject(setting);
        o->AddComponent<eng::RectTransform>();
        o->AddComponent<eng::Image>();
        o->AddComponent<eng::Button>();
        eng::GameObject* label = scene->CreateObject("Label", &o->transform());
        label->AddComponent<eng::RectTransform>();
        label->AddComponent<eng::Image>();
        // Fields are set before Awake, as the scene loader does.
        o->SetActive(false);
        o->AddComponent<LinkButton>()->setting = setting;
        o->SetActive(true);
        return o;
    };
    struct Case {
        const char* setting;
        bool shown;
    };
    for (const Case& c : {Case{"urlLine", false}, Case{"urlGameApp", true}}) {
        eng::GameObject* button = makeButton(c.setting);
        // The object itself stays active even without a link; only its image, its button and the
        // label's image are disabled.
        EXPECT_TRUE(button->activeSelf()) << c.setting;
        EXPECT_EQ(button->GetComponent<eng::Image>()->enabled(), c.shown) << c.setting;
        EXPECT_EQ(button->GetComponent<eng::Button>()->enabled(), c.shown) << c.setting;
        EXPECT_EQ(button->transform().children()[0]->gameObject().GetComponent<eng::Image>()->enabled(), c.shown) << c.setting;
    }
    // The error count accumulates, so the test compares it before and after. Address returns an
    // empty string for an unknown key just as for a blank one, and the logged error is what tells
    // the two apart.
    const int errors = eng::Log::errorCount();
    makeButton("urlShop");
    EXPECT_EQ(eng::Log::errorCount(), errors + 1) << "a setting that does not exist is a mistake in the scene";
    runtime.scenes.Clear();
}

TEST_F(SettingsFile, TheShippedFileHasEveryAddress) {
    std::string error;
    // Load refuses a file with a missing key, so success here already covers the presence of the
    // addresses; the loop then checks that the policy resolves to the bundled page of each
    // language.
    ASSERT_TRUE(Settings::Load(ROLLWICK_SOURCE_ASSETS "/settings.json", &error)) << error;
    std::string warning;
    for (const char* lang : {"ja", "en"}) {
        eng::Platform::Get().SetLanguageOverride(lang, &warning);
        const std::string policy = Settings::Address("urlPrivacyPolicy");
        EXPECT_EQ(policy, eng::FileUrl(ROLLWICK_SOURCE_ASSETS "/privacy/" + std::string(lang) + ".html")) << lang;
    }
}

}  // namespace
