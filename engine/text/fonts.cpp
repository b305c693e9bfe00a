/*
 * Finds the font files for the device language through fontconfig and keeps opened SDL_ttf fonts
 * for reuse. Init must succeed before Get returns anything; both compare the language of the last
 * Resolve with the platform's and resolve again when it changed. All of it works on one shared
 * State, which Resolve fills and Shutdown empties. Callers only borrow the fonts, since a later
 * Get or Shutdown may close them.
 */
#include "fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <tuple>

#include "../core/log.h"
#include "../platform/services.h"

namespace eng {

namespace {

constexpr const char* kPackage = "fonts-noto-cjk";
constexpr size_t kMaxOpenFonts = 32;

struct Face {
    std::string file;
    int index = 0;
};

struct State {
    bool ready = false;
    std::string language;
    std::string family;
    Face faces[2];  // regular, bold
    bool syntheticBold = false;
    using Key = std::tuple<int, int, int>;  // weight, pixels, outline
    std::map<Key, std::pair<TTF_Font*, unsigned>> open;  // font, last use
    // Counts uses, not time: the font with the lowest stamp is the least recently used.
    unsigned clock = 0;
};

State& FontState() {
    static State state;
    return state;
}

// Asks fontconfig for the family and checks that the answer is that family: with other
// CJK fonts installed, a loose match happily returns one of them instead.
bool Match(const std::string& family, int weight, Face& out, std::string* error) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // Both substitutions have to run before FcFontMatch, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        if (error) *error = "the font \"" + family + "\" is not installed (fontconfig finds no font at all); install " + kPackage;
        return false;
    }
    bool isFamily = false;
    FcChar8* name = nullptr;
    // A font can carry several family names, for instance in several languages, so each one is
    // compared.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (family == reinterpret_cast<const char*>(name)) isFamily = true;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(match, FC_FILE, 0, &file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // Copied now because the string belongs to `match` and dies with it.
    std::string found = file ? reinterpret_cast<const char*>(file) : "";
    FcPatternDestroy(match);
    if (!isFamily || found.empty()) {
        if (error)
            *error = "the font \"" + family + "\" is not installed (fontconfig offers " +
                     (found.empty() ? std::string("nothing") : found) + "); install " + kPackage;
        return false;
    }
    out = {found, index};
    return true;
}

void CloseAll(State& s) {
    for (auto& [key, font] : s.open) TTF_CloseFont(font.first);
    s.open.clear();
}

bool Resolve(State& s, std::string* error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (error) *error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        return false;
    }
    if (!FcInit()) {
        if (error) *error = "fontconfig cannot start";
        return false;
    }
    std::string language = Platform::Get().language();
    std::string family = Fonts::FamilyFor(language);
    Face regular, bold;
    // The regular face is required. Returning here leaves State untouched, so after a language
    // change the old language stays recorded and the next Get tries again.
    if (!Match(family, FC_WEIGHT_REGULAR, regular, error)) return false;
    std::string boldError;
    // A missing bold isn't an error: its message is dropped, and bold text uses the regular face
    // with SDL_ttf's bold style.
    bool hasBold = Match(family, FC_WEIGHT_BOLD, bold, &boldError) && bold.file != regular.file;
    // Open fonts belong to the old faces, and their keys don't hold the language, so they can't be
    // kept.
    CloseAll(s);
    s.language = language;
    s.family = family;
    s.faces[0] = regular;
    s.faces[1] = hasBold ? bold : regular;
    s.syntheticBold = !hasBold;
    s.ready = true;
    return true;
}

}  // namespace

std::string Fonts::FamilyFor(const std::string& language) {
    if (language == "ko") return "Noto Sans CJK KR";
    if (language == "zh-TW" || language == "zh-HK") return "Noto Sans CJK TC";
    if (language == "zh-CN" || language == "zh") return "Noto Sans CJK SC";
    return "Noto Sans CJK JP";
}

bool Fonts::Init(std::string* error) {
    State& s = FontState();
    if (s.ready && s.language == Platform::Get().language()) return true;
    return Resolve(s, error);
}

bool Fonts::ready() { return FontState().ready; }

const std::string& Fonts::family() { return FontState().family; }

TTF_Font* Fonts::Get(FontWeight weight, int pixels, int outline) {
    State& s = FontState();
    if (!s.ready) return nullptr;
    if (s.language != Platform::Get().language()) {
        std::string error;
        if (!Resolve(s, &error)) {
            Log::Error("Fonts: ", error);
            return nullptr;
        }
    }
    // Clamped before the key is made, so sizes 0 and 1 share one font.
    pixels = std::max(pixels, 1);
    State::Key key{int(weight), pixels, outline};
    if (auto it = s.open.find(key); it != s.open.end()) {
        it->second.second = ++s.clock;
        return it->second.first;
    }
    if (s.open.size() >= kMaxOpenFonts) {
        // Closes the least recently used font. Get stamps what it returns, so a font fetched just
        // before, like the fill font when the outline font follows, isn't the one that goes.
        auto oldest = s.open.begin();
        for (auto it = s.open.begin(); it != s.open.end(); ++it)
            if (it->second.second < oldest->second.second) oldest = it;
        TTF_CloseFont(oldest->second.first);
        s.open.erase(oldest);
    }
    const Face& face = s.faces[weight == FontWeight::Bold ? 1 : 0];
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
    if (!font) {
        Log::Error("Fonts: cannot open ", face.file, " face ", face.index, ": ", TTF_GetError());
        return nullptr;
    }
    if (weight == FontWeight::Bold && s.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Stored only once opened, so a failed open is tried again on the next call.
    s.open[key] = {font, ++s.clock};
    return font;
}

void Fonts::Shutdown() {
    State& s = FontState();
    // Fonts must be closed before TTF_Quit takes the library down.
    CloseAll(s);
    s.ready = false;
    s.language.clear();
    if (TTF_WasInit()) TTF_Quit();
    FcFini();
}

}  // namespace eng
