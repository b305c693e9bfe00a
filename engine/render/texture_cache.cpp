/*
 * Turns sprite page PNGs into SDL textures on demand and keeps them in a vector indexed by page
 * number. For uses the texture already bound to the sprite, or else goes through LoadPage, which
 * reads, converts and uploads the file and binds the result in Sprites. Premultiplied goes back to
 * the file for a second texture kept beside the first. Clear destroys both and unbinds the
 * sprites; a change of resolution and the destructor run through it.
 */
#include "texture_cache.h"

#include <SDL_image.h>

#include "../core/log.h"
#include "sdl_context.h"

namespace eng {

TextureCache::TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

TextureCache::~TextureCache() { Clear(); }

// Texture holds plain SDL handles and has no destructor, so they are destroyed here before the
// entries go. The sprites are unbound as well, because For returns a bound pointer unchecked. The
// failed marks vanish too, so those pages are tried again.
void TextureCache::Clear() {
    for (Entry& e : m_pages) {
        if (e.texture) {
            if (e.texture->handle) SDL_DestroyTexture(e.texture->handle);
            if (e.texture->premultiplied) SDL_DestroyTexture(e.texture->premultiplied);
        }
    }
    m_pages.clear();
    Sprites::UnbindTextures();
}

void TextureCache::SetHighResolution(bool twice) {
    if (twice == m_twice) return;
    Clear();
    m_twice = twice;
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string* error) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SdlRenderContext::NoteNewTexture();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Surface* TextureCache::ReadPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

Texture* TextureCache::LoadPage(int page) {
    if (page < 0) return nullptr;
    // Growing may move the entries, but each Texture sits behind a unique_ptr, so pointers handed
    // out earlier stay valid. The reference below must be taken after this.
    if (size_t(page) >= m_pages.size()) m_pages.resize(size_t(page) + 1);
    Entry& e = m_pages[size_t(page)];
    if (e.texture) return e.texture.get();
    if (e.failed) return nullptr;
    const SpritePage* info = Sprites::Page(page);
    if (!info) {
        e.failed = true;
        return nullptr;
    }
    const std::string& file = m_twice ? info->file2x : info->file1x;
    SDL_Surface* argb = ReadPng(file);
    if (!argb) {
        Log::Error("Sprites: cannot read the texture page ", file, ": ", IMG_GetError());
        e.failed = true;
        return nullptr;
    }
    std::string error;
    SDL_Texture* handle = Upload(m_renderer, argb, &error);
    if (!handle) {
        Log::Error("Sprites: cannot upload the texture page ", file, ": ", error);
        SDL_FreeSurface(argb);
        e.failed = true;
        return nullptr;
    }
    auto texture = std::make_unique<Texture>();
    texture->handle = handle;
    texture->width = argb->w;
    texture->height = argb->h;
    texture->scale = m_twice ? 2.0f : 1.0f;
    SDL_FreeSurface(argb);
    e.file = file;
    e.texture = std::move(texture);
    Sprites::BindPageTexture(page, e.texture.get());
    return e.texture.get();
}

Texture* TextureCache::For(const Sprite& sprite) {
    if (sprite.texture) return sprite.texture;
    return LoadPage(sprite.page);
}

SDL_Texture* TextureCache::Premultiplied(Texture& texture) {
    if (texture.premultiplied) return texture.premultiplied;
    for (Entry& e : m_pages) {
        if (e.texture.get() != &texture) continue;
        SDL_Surface* copy = ReadPng(e.file);
        if (!copy) return nullptr;
        SDL_LockSurface(copy);
        for (int y = 0; y < copy->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
            for (int x = 0; x < copy->w; ++x) {
                // For example 0x80FF4000 has alpha 128: red is 255 * 128 / 255 = 128, green 64 *
                // 128 / 255 = 32 rounded down, blue 0, giving 0x80802000. The shifts rely on
                // ReadPng converting to ARGB8888.
                Uint32 p = row[x], a = p >> 24;
                Uint32 r = ((p >> 16) & 0xff) * a / 255, g = ((p >> 8) & 0xff) * a / 255, b = (p & 0xff) * a / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UnlockSurface(copy);
        texture.premultiplied = Upload(m_renderer, copy, nullptr);
        SDL_FreeSurface(copy);
        return texture.premultiplied;
    }
    return nullptr;
}

void TextureCache::Preload() {
    for (int p = 0; p < Sprites::PageCount(); ++p) LoadPage(p);
}

}  // namespace eng
