#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "renderable.h"

namespace eng {

class SdlRenderContext;
class SpriteMask;

/// Draws renderers through the frame's sprite masks. Each run of masked renderers is drawn
/// into a scratch texture, cut by the masks and laid over the frame; only the run's bounds
/// are cleared and composited. GL renderers cut with custom blend modes: a run visible
/// outside the masks has every mask's shape stamped out of it in turn (the product of the
/// shapes' transparencies is exactly what their union leaves), a run visible inside them is
/// kept where the masks' added-up coverage texture is opaque. The software renderer, which
/// has no custom blend modes, cuts on the CPU by the coverage with the same result.
class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    bool usesBlendModes() const { return m_blendModes; }

    /// The frame's target (null: the window) and size; forgets last frame's coverage.
    void BeginFrame(SDL_Texture* base, int width, int height);
    /// Masked renderers drawn after this land in the scratch texture, cleared over `bounds`
    /// (target pixels, y down: where the run draws)...
    void BeginRun(SdlRenderContext& context, MaskInteraction interaction, const std::vector<SpriteMask*>& masks,
                  SDL_Rect bounds);
    /// ...and are cut and laid over the frame within those bounds.
    void EndRun(SdlRenderContext& context, MaskInteraction interaction, const std::vector<SpriteMask*>& masks,
                SDL_Rect bounds);

private:
    SDL_Texture* Target(SDL_Texture*& texture, int access, SDL_Rect* dirty = nullptr);
    /// Adds up the shapes of the masks, drawn with the world pass already set on context.
    void BuildCoverage(SdlRenderContext& context, const std::vector<SpriteMask*>& masks);
    void ClearRect(SDL_Rect r);
    void CutOnCpu(MaskInteraction interaction, SDL_Rect bounds);

    SDL_Renderer* m_renderer;
    bool m_blendModes = false;
    SDL_BlendMode m_keepInside{}, m_keepOutside{}, m_premultipliedOver{};
    SDL_Texture* m_base = nullptr;
    int m_width = 0, m_height = 0;
    SDL_Texture* m_coverage = nullptr;
    SDL_Rect m_coverageDirty{0, 0, 0, 0};  // outside it the coverage texture is clear
    SDL_Texture* m_scratch = nullptr;
    SDL_Texture* m_upload = nullptr;   // CPU path: the cut run
    bool m_hasCoverage = false;
    std::vector<std::uint32_t> m_coveragePixels;
    std::vector<std::uint32_t> m_runPixels;
};

}  // namespace eng
