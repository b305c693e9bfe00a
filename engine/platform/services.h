#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

using AnalyticsValues = std::vector<std::pair<std::string, std::string>>;

/// What the game asks of the device: language, links, sharing, analytics, folders, quitting.
/// One is installed per run (desktop or headless); game code reaches it through Get().
/// Main thread only. Nothing here sends anything off the machine.
class Platform {
public:
    static constexpr const char* kShareNotice = "Copied to the clipboard";

    virtual ~Platform() = default;

    /// The installed platform; a headless one is installed on first use if none was.
    static Platform& Get();
    static void Install(std::unique_ptr<Platform> platform);

    /// Lower-case two-letter code, with the region only where the game tells them apart
    /// ("zh-TW", "zh-CN"): "en", "ja", "ko", "es"... The `--lang` override wins; a device
    /// that names no language gives "en".
    std::string language();
    /// Sets the `--lang` override ("ja", "zh_TW", "ZH-tw"...). An empty code clears it.
    /// A malformed code is refused: false, `warning` says why, the language is unchanged.
    bool SetLanguageOverride(const std::string& code, std::string* warning);
    /// Forget the device language read so far (the system locale changed).
    void RefreshLanguage() { m_deviceLanguage.reset(); }

    /// "Linux", "Windows", "Mac OS X", "Android", "iOS", ... or "Headless".
    virtual std::string platformName() const = 0;

    /// Asks the main loop to stop after this frame.
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    /// Opens an http, https or mailto address outside the game, or the file:// address of a
    /// page in the asset folders (the privacy policy the game ships, in the browser). Any
    /// other address is refused with a warning: such addresses never reach the system opener.
    void OpenURL(const std::string& url);

    /// The read-only asset folder, without a trailing slash.
    const std::string& assetFolder() const { return m_assetFolder; }
    void SetAssetFolder(const std::string& folder);
    /// The writable data folder (analytics.jsonl, the cache), as chosen by ResolveDataDir.
    const std::string& dataFolder() const { return m_dataFolder; }
    void SetDataFolder(const std::string& folder);
    /// dataFolder()/cache, created on first use, without a trailing slash. When the data
    /// folder is unset or unwritable, a folder under the system's temporary folder.
    std::string cacheFolder();

    /// The date and time now. The headless platform counts from a fixed date with the run's
    /// unscaled clock, so a scripted wait passes for it as it passes for the game.
    virtual std::chrono::system_clock::time_point Now() const { return std::chrono::system_clock::now(); }

    /// False while the start-up splash still shows.
    virtual bool IsSplashFinished() const { return true; }

    /// Hands a text, an optional link and an optional picture file to the share sheet, and
    /// leaves a notice for the game to show (TakeNotice). Fire and forget.
    void Share(const std::string& text, const std::string& link = "", const std::string& picturePath = "");
    /// The notice a share left ("Copied to the clipboard"), once; empty when there is none.
    std::string TakeNotice();

    /// Records a custom event: one JSON object per line in dataFolder()/analytics.jsonl.
    void Analytics(const std::string& eventName, const AnalyticsValues& values = {});

protected:
    /// The system's preferred language, normalised by NormalizeLanguage; "en" if unknown.
    virtual std::string DeviceLanguage() const = 0;
    /// The URL has already passed the scheme check.
    virtual void DoOpenURL(const std::string& url) = 0;
    virtual void DoShare(const std::string& text, const std::string& link, const std::string& picturePath) = 0;
    /// After the line was appended to analytics.jsonl.
    virtual void DoAnalytics(const std::string& /*eventName*/, const AnalyticsValues& /*values*/) {}

    /// For the file:// address of a page inside the asset folders, its path there
    /// ("privacy/en.html"); else empty.
    std::string ShippedPage(const std::string& url) const;

private:

    std::optional<std::string> m_languageOverride;
    std::optional<std::string> m_deviceLanguage;
    bool m_quitRequested = false;
    std::string m_assetFolder;
    std::string m_dataFolder;
    std::string m_cacheFolder;
    std::string m_notice;
    bool m_analyticsWarned = false;
};

/// The desktop platform, on SDL: locale, SDL_OpenURL, the clipboard as share sheet.
std::unique_ptr<Platform> MakeDesktopPlatform();
/// The platform of automated runs: "en" unless overridden; links, shares and analytics are
/// recorded as event lines ("url ...", "share ...", "analytics ...") instead of acted on.
std::unique_ptr<Platform> MakeHeadlessPlatform();

/// The data folder: `dataDirFlag` (from --data-dir) when given, else the per-user folder
/// SDL_GetPrefPath("Rollwick", "Rollwick"), which SDL creates. No trailing slash. Empty, with
/// `warning` set, when there is none.
std::string ResolveDataDir(const std::string& dataDirFlag, std::string* warning);

/// "ja", "JP" -> "ja"; "zh", "tw" -> "zh-TW": lower-case language, and the upper-case region
/// only for Chinese, whose regions read different characters.
std::string NormalizeLanguage(const std::string& language, const std::string& region);

/// True for the addresses the game may hand to the system opener: http://, https://,
/// mailto: (any case), no spaces or control characters. `reason` says why not.
bool IsOpenableURL(const std::string& url, std::string* reason);

/// file:// and the absolute, normalised path, with what a URL cannot hold written as %XX.
std::string FileUrl(const std::string& path);

/// The text quoted for an event line: in double quotes, with \ " and line breaks escaped.
std::string QuoteForEvent(const std::string& text);

}  // namespace eng
