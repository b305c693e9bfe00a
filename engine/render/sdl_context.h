#pragma once
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <typeindex>

#include "renderable.h"

namespace eng {

class TextureCache;

/// RenderContext over an SDL renderer. A pass maps its units (world or canvas) to the
/// target's pixels (y down, as SDL counts them); every draw goes through that mapping.
class SdlRenderContext : public RenderContext {
public:
    SdlRenderContext(SDL_Renderer* renderer, TextureCache& textures);

    /// passToPixels: pass units to target pixels; unitScale: canvas units to pass units.
    void BeginPass(const Affine2& passToPixels, float unitScale);
    const Affine2& passToPixels() const { return m_pass; }

    void DrawSprite(const Sprite& sprite, const Affine2& transform, Color tint, bool flipX = false,
                    bool flipY = false) override;
    void DrawSlicedSprite(const Sprite& sprite, const Affine2& transform, Vec2 size, Color tint) override;
    void FillPolygon(const std::vector<Vec2>& points, Color color) override;
    void DrawLines(const std::vector<Vec2>& points, bool closed, Color color, float widthPixels = 2) override;
    float unitScale() const override { return m_unitScale; }
    void SetBlend(BlendMode mode) override {
        m_blend = mode;
        m_hasSdlBlend = false;
    }
    /// One of SDL's blend modes (a custom one) for the draws that follow, until SetBlend.
    void SetSdlBlend(SDL_BlendMode mode) {
        m_blend = BlendMode::Normal;
        m_sdlBlend = mode;
        m_hasSdlBlend = true;
    }
    BlendMode blend() const { return m_blend; }
    float PixelsPerUnit() const override;

    /// Draws the texture region `src` (texture pixels, y down) over the local rectangle
    /// `local` (pass geometry before `transform`, y up).
    void DrawTexture(SDL_Texture* texture, SDL_Rect src, Rect local, const Affine2& transform, Color tint);
    /// Clips the draws that follow to a rectangle of target pixels (y down); null: no clip.
    void SetClip(const SDL_Rect* pixels);

    /// Something other modules keep per renderer (the text textures), made on first use and
    /// freed with the context, before the renderer goes.
    struct Attachment {
        virtual ~Attachment() = default;
    };
    template <class T>
    T& Attached() {
        auto& slot = m_attachments[typeid(T)];
        if (!slot) slot = std::make_unique<T>(m_renderer);
        return static_cast<T&>(*slot);
    }

    /// Signing: the draws that follow only fold what they would draw into a number, so
    /// the renderer can tell a frame that would look like the last one without drawing it.
    void BeginSignature();
    std::uint64_t EndSignature();
    bool signing() const { return m_signing; }
    /// Folds something else that decides the picture into the signature.
    template <class T>
    void Mix(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) m_signature = (m_signature ^ b) * 0x100000001b3ull;
    }
    /// Every texture made for drawing counts here: a texture made anew at the address of a
    /// freed one still changes the signature.
    static void NoteNewTexture() { ++s_textureEpoch; }

    SDL_Renderer* renderer() const { return m_renderer; }
    TextureCache& textures() const { return m_textures; }
    /// Counts draw calls, for the benchmark.
    int drawCalls() const { return m_drawCalls; }
    void ResetCounters() { m_drawCalls = 0; }

private:
    struct Corner {
        Vec2 pixel;
        float u, v;
    };
    void Quad(SDL_Texture* texture, int texW, int texH, const Corner c[4], Color tint);
    SDL_BlendMode SdlBlend() const;
    SDL_Color VertexColor(Color tint) const;
    SDL_Texture* TextureFor(Texture& texture);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    Affine2 m_pass;
    float m_unitScale = 1;
    BlendMode m_blend = BlendMode::Normal;
    SDL_BlendMode m_sdlBlend = SDL_BLENDMODE_BLEND;
    bool m_hasSdlBlend = false;
    int m_drawCalls = 0;
    bool m_signing = false;
    std::uint64_t m_signature = 0;
    static inline std::uint64_t s_textureEpoch = 0;
    std::map<std::type_index, std::unique_ptr<Attachment>> m_attachments;
};

/// A colour channel 0..1 as a byte.
inline Uint8 ToByte(float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

}  // namespace eng
