#include "../core/log.h"
#include "../core/runtime.h"
#include "services.h"

namespace eng {
namespace {

// One word of an event line: quoted only when it would otherwise split or mislead.
std::string EventWord(const std::string& text) {
    if (text.empty()) return QuoteForEvent(text);
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\\' || c == '=') return QuoteForEvent(text);
    return text;
}

class HeadlessPlatform final : public Platform {
public:
    std::string platformName() const override { return "Headless"; }

    std::chrono::system_clock::time_point Now() const override {
        // 2026-01-01 00:00 UTC: a run's dates do not depend on the day it runs.
        const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
        Runtime* runtime = Runtime::TryCurrent();
        double seconds = runtime ? runtime->time.unscaledTime : 0;
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }

protected:
    // A scripted run must not depend on the locale of the machine running it: --lang decides.
    std::string DeviceLanguage() const override { return "en"; }

    void DoOpenURL(const std::string& url) override {
        // A page of the assets reads the same on every machine: by its place in the assets.
        const std::string page = ShippedPage(url);
        Events::Emit("url ", page.empty() ? url : "asset:" + page);
    }

    void DoShare(const std::string& text, const std::string& link, const std::string& picturePath) override {
        std::string line = "share " + QuoteForEvent(text);
        if (!link.empty()) line += " " + EventWord(link);
        if (!picturePath.empty()) line += " " + EventWord(picturePath);
        Events::Emit(line);
    }

    void DoAnalytics(const std::string& eventName, const AnalyticsValues& values) override {
        std::string line = "analytics " + EventWord(eventName);
        for (const auto& [key, value] : values) line += " " + EventWord(key) + "=" + EventWord(value);
        Events::Emit(line);
    }
};

}  // namespace

std::unique_ptr<Platform> MakeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace eng
