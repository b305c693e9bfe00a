#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "sprite.h"

namespace eng {

/// A picture on the GPU (or in the software renderer's memory).
struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0, height = 0;   // pixels of this texture
    float scale = 1;             // texture pixels per canvas unit (1 or 2)
    /// The same picture with colours multiplied by alpha, for the multiply blend, made on demand.
    SDL_Texture* premultiplied = nullptr;
};

/// Loads the cooked sprite pages with SDL2_image when they are first drawn, at 1x or 2x.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Chooses the 2x pages when the screen shows more than one pixel per canvas unit.
    /// Changing it drops the pages loaded so far.
    void SetHighResolution(bool twice);
    bool highResolution() const { return m_twice; }

    /// The texture of the sprite's page, loading it on first use; null (logged once per
    /// page) when the PNG cannot be read.
    Texture* For(const Sprite& sprite);
    /// A copy with premultiplied colours, for BlendMode::Multiply.
    SDL_Texture* Premultiplied(Texture& texture);
    /// Loads every page now (start-up of a window, benchmarks).
    void Preload();
    void Clear();

    static SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface, std::string* error);

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::string file;  // read again for the premultiplied copy
        bool failed = false;
    };
    Texture* LoadPage(int page);
    static SDL_Surface* ReadPng(const std::string& file);

    SDL_Renderer* m_renderer;
    bool m_twice = false;
    std::vector<Entry> m_pages;
};

}  // namespace eng
