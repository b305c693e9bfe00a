/*
 * Renders laid-out text into white textures and draws them tinted, caching them by text and
 * settings. Draw picks a raster scale from the size on the target and asks the context's attached
 * TextBitmaps for a bitmap. Get first sweeps out stale entries, then looks up the key and calls
 * Build on a miss. Build renders each line with SDL_ttf into a fill surface and, if wanted, an
 * outline surface of the same size, then uploads both.
 */
#include "text_bitmap.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "../core/runtime.h"
#include "../render/sdl_context.h"

namespace eng {

namespace {

constexpr std::uint64_t kKeepFrames = 300;  // five seconds at 60 frames a second

// Without a Runtime each call counts as a frame, so the age of an entry is then measured in
// lookups.
std::uint64_t Frame() {
    static std::uint64_t own = 0;
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->time.frameCount : ++own;
}

SDL_Surface* Blank(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// Blending white glyphs onto transparent pixels greys their edges; the picture is all
// white and only its alpha matters.
void Whiten(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] |= 0x00ffffffu;
    }
    SDL_UnlockSurface(s);
}

// Blending, not copying, keeps the transparent parts of one line's box from erasing pixels of a
// line it overlaps.
void Place(SDL_Surface* glyphs, SDL_Surface* into, int x, int y) {
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, into, &at);
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    if (t) {
        SdlRenderContext::NoteNewTexture();
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

TextBitmaps::~TextBitmaps() {
    for (auto& [key, e] : m_entries) {
        if (e.bitmap.fill) SDL_DestroyTexture(e.bitmap.fill);
        if (e.bitmap.outline) SDL_DestroyTexture(e.bitmap.outline);
    }
}

// Scans at most once per 60 frames. An entry last used at frame 100 survives through frame 400 and
// goes at the first scan after that. This may free bitmaps Get returned earlier, so callers should
// not keep those pointers across calls.
void TextBitmaps::Sweep(std::uint64_t frame) {
    if (frame < m_lastSweep + 60) return;
    m_lastSweep = frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (frame > it->second.lastUsed + kKeepFrames) {
            if (it->second.bitmap.fill) SDL_DestroyTexture(it->second.bitmap.fill);
            if (it->second.bitmap.outline) SDL_DestroyTexture(it->second.bitmap.outline);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

bool TextBitmaps::Build(const TextLayout& layout, const TextStyle& style, TextAlignment alignment,
                        float outlineWidth, float scale, TextBitmap& out) {
    const int pixels = std::max(1, int(std::lround(style.fontSize * scale)));
    // A requested outline gets at least one pixel, so a thin one does not round away at a small
    // scale.
    const int outlinePixels = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * scale))) : 0;
    TTF_Font* font = Fonts::Get(style.weight, pixels);
    TTF_Font* outlineFont = outlinePixels > 0 ? Fonts::Get(style.weight, pixels, outlinePixels) : nullptr;
    if (!font) return false;
    // The margin holds the outline plus two spare pixels, in canvas units. With outline width 3
    // and scale 2 that is 6 / 2 + 2 / 2 = 4 units or 8 pixels, so a 200 by 60 layout gives a 416
    // by 136 texture.
    out.margin = float(outlinePixels) / scale + 2.0f / scale;
    const float marginPx = out.margin * scale;
    out.width = int(std::ceil(layout.size.x * scale + 2 * marginPx));
    out.height = int(std::ceil(layout.size.y * scale + 2 * marginPx));
    if (out.width <= 0 || out.height <= 0) return false;
    SDL_Surface* fill = Blank(out.width, out.height);
    SDL_Surface* outline = outlineFont ? Blank(out.width, out.height) : nullptr;
    if (!fill) return false;
    const float innerWidth = float(out.width) - 2 * marginPx;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // A blank line has nothing to render but still takes up its height, because the y position
        // comes from the line index.
        if (line.text.empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        float x = marginPx;
        // With an inner width of 400, glyphs 300 wide and a margin of 8, centred text starts at 58
        // and right-aligned text at 108.
        if (alignment == TextAlignment::Center) x += (innerWidth - float(glyphs->w)) * 0.5f;
        else if (alignment == TextAlignment::Right) x += innerWidth - float(glyphs->w);
        int ix = int(std::lround(x));
        int iy = int(std::lround(marginPx + float(i) * layout.lineHeight * scale));
        Place(glyphs, fill, ix, iy);
        SDL_FreeSurface(glyphs);
        if (outline) {
            SDL_Surface* rim = TTF_RenderUTF8_Blended(outlineFont, line.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (rim) {
                // Glyphs from the outline font start one outline width earlier, so shifting by
                // that much up and left centres the rim on the fill.
                Place(rim, outline, ix - outlinePixels, iy - outlinePixels);
                SDL_FreeSurface(rim);
            }
        }
    }
    Whiten(fill);
    out.fill = Upload(m_renderer, fill);
    SDL_FreeSurface(fill);
    if (outline) {
        Whiten(outline);
        out.outline = Upload(m_renderer, outline);
        SDL_FreeSurface(outline);
    }
    return out.fill != nullptr;
}

const TextBitmap* TextBitmaps::Get(const std::string& text, const TextLayout& layout, const TextStyle& style,
                                   TextAlignment alignment, float outlineWidth, float scale) {
    if (layout.lines.empty() || layout.size.x <= 0) return nullptr;
    const std::uint64_t frame = Frame();
    Sweep(frame);
    // The key joins everything that shapes the pixels; after the family it may read
    // "40.00|0|1.000|0.00|1|3.00|2.000|" and then the text. Colours stay out because the glyphs
    // are white, so a colour fade reuses one bitmap.
    char settings[160];
    std::snprintf(settings, sizeof settings, "%s|%.2f|%d|%.3f|%.2f|%d|%.2f|%.3f|", Fonts::family().c_str(),
                  double(style.fontSize), int(style.weight), double(style.lineSpacing), double(style.maxWidth),
                  int(alignment), double(outlineWidth), double(scale));
    std::string key = settings + text;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = frame;
        return &it->second.bitmap;
    }
    Entry entry;
    entry.lastUsed = frame;
    if (!Build(layout, style, alignment, outlineWidth, scale, entry.bitmap)) return nullptr;
    // An unordered_map does not move its elements when it grows, so this pointer holds until the
    // entry is erased. A failed build is not stored and is tried again on the next call.
    return &m_entries.emplace(std::move(key), entry).first->second.bitmap;
}

void TextBitmaps::Draw(SdlRenderContext& context, const std::string& text, const TextLayout& layout,
                       const TextStyle& style, TextAlignment alignment, Rect block, const Affine2& transform,
                       Color color, float outlineWidth, Color outlineColor) {
    if (color.a <= 0 && (outlineWidth <= 0 || outlineColor.a <= 0)) return;
    // Raster at about the size the text shows, in quarter steps, so a scale tween reuses a
    // few bitmaps instead of making one per frame.
    const Affine2 full = context.passToPixels() * transform;
    const float shown = std::sqrt(std::fabs(full.Determinant()));
    // A shown scale of 1.3 becomes round(5.2) / 4 = 1.25. The lower limit also keeps a text shrunk
    // to nothing from dividing by zero below.
    const float scale = std::clamp(std::round(shown * 4) / 4, 0.25f, 4.0f);
    const TextBitmap* bitmap = context.Attached<TextBitmaps>().Get(text, layout, style, alignment, outlineWidth, scale);
    if (!bitmap) return;
    const float w = float(bitmap->width) / scale, h = float(bitmap->height) / scale;
    // Pins the texture's top edge to the block's top plus the margin, so pixels added by rounding
    // the height up fall below the text. A block at y -30, 60 high, with margin 4 and h 68 gives y
    // -34.
    const Rect rect{block.x - bitmap->margin, block.y + block.h + bitmap->margin - h, w, h};
    const SDL_Rect all{0, 0, bitmap->width, bitmap->height};
    context.SetBlend(BlendMode::Normal);
    if (bitmap->outline && outlineColor.a > 0) context.DrawTexture(bitmap->outline, all, rect, transform, outlineColor);
    if (color.a > 0) context.DrawTexture(bitmap->fill, all, rect, transform, color);
}

}  // namespace eng
