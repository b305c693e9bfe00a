#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "../render/sdl_context.h"
#include "text_layout.h"

namespace eng {

/// A laid-out text drawn into textures: the glyphs in white (tinted when drawn) and, when
/// outlined, the outline in white under them. Both cover `rect` around the block.
struct TextBitmap {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int width = 0, height = 0;    // texture pixels
    float margin = 0;             // canvas units the textures reach past the block on each side
};

/// The text textures of one renderer, made when a text is first drawn at a size and kept
/// while it is drawn; texts not drawn for a while are dropped.
class TextBitmaps : public SdlRenderContext::Attachment {
public:
    explicit TextBitmaps(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextBitmaps() override;

    /// The bitmap of `layout` at `scale` texture pixels per canvas unit. Null for an empty
    /// text or without fonts.
    const TextBitmap* Get(const std::string& text, const TextLayout& layout, const TextStyle& style,
                          TextAlignment alignment, float outlineWidth, float scale);
    size_t size() const { return m_entries.size(); }

    /// Draws a text block whose layout box is `block` (local canvas units, y up) through
    /// `transform`; the scale of the bitmap follows how large it shows on the target.
    static void Draw(SdlRenderContext& context, const std::string& text, const TextLayout& layout,
                     const TextStyle& style, TextAlignment alignment, Rect block, const Affine2& transform,
                     Color color, float outlineWidth, Color outlineColor);

private:
    struct Entry {
        TextBitmap bitmap;
        std::uint64_t lastUsed = 0;
    };
    void Sweep(std::uint64_t frame);
    bool Build(const TextLayout& layout, const TextStyle& style, TextAlignment alignment, float outlineWidth,
               float scale, TextBitmap& out);

    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, Entry> m_entries;
    std::uint64_t m_lastSweep = 0;
};

}  // namespace eng
