/*
 * Implements the desktop side of the platform services on top of SDL, with sharing reduced to a
 * clipboard copy. The class keeps no state and is reached only as a Platform pointer from the
 * factory at the end. Failed opens and shares are logged, not reported to the caller.
 */
#include <SDL.h>

#include "../core/log.h"
#include "services.h"

namespace eng {
namespace {

class DesktopPlatform final : public Platform {
public:
    std::string platformName() const override { return SDL_GetPlatform(); }

protected:
    std::string DeviceLanguage() const override {
        SDL_Locale* locales = SDL_GetPreferredLocales();
        // NULL under LANG=C (and SDL_GetError then holds something unrelated): English.
        if (!locales) return "en";
        std::string code = "en";
        // The list is in order of preference, so the first entry decides. Its country may be null
        // and is then passed on as an empty string.
        if (locales[0].language) code = NormalizeLanguage(locales[0].language, locales[0].country ? locales[0].country : "");
        // Frees the array and its strings together, so the code has to be copied out before this.
        SDL_free(locales);
        return code;
    }

    void DoOpenURL(const std::string& url) override {
        // A 0 only means SDL launched the opener: with no xdg-open installed it still succeeds.
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warn("Cannot open ", url, ": ", SDL_GetError());
        else
            Log::Info("Opened ", url);
    }

    void DoShare(const std::string& text, const std::string& link, const std::string& picturePath) override {
        std::string clip = link.empty() ? text : text + "\n" + link;
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            Log::Warn("Share: the video subsystem is not running, so the clipboard was not set");
        else if (SDL_SetClipboardText(clip.c_str()) != 0)
            Log::Warn("Share: cannot set the clipboard: ", SDL_GetError());
        else
            Log::Info("Share: copied to the clipboard: ", QuoteForEvent(clip));
        if (!picturePath.empty()) Log::Info("Share: picture ", picturePath, " (desktop shares text only)");
    }
};

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform() { return std::make_unique<DesktopPlatform>(); }

}  // namespace eng
