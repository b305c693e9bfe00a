#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "renderable.h"

namespace eng {

class SdlRenderContext;
class SpriteMask;

/// Draws renderers through the frame's sprite masks. The masks' shapes are first added up
/// into a coverage texture; each run of masked renderers is drawn into a scratch texture,
/// cut by the coverage and laid over the frame. GL renderers cut with a custom blend mode;
/// the software renderer, which has none, cuts on the CPU with the same result.
class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    bool usesBlendModes() const { return m_blendModes; }

    /// The frame's target (null: the window) and size; forgets last frame's coverage.
    void BeginFrame(SDL_Texture* base, int width, int height);
    /// Adds up the shapes of the masks, drawn with the world pass already set on context.
    void BuildCoverage(SdlRenderContext& context, const std::vector<SpriteMask*>& masks);
    bool hasCoverage() const { return m_hasCoverage; }

    /// Masked renderers drawn after this land in the scratch texture...
    void BeginRun(SdlRenderContext& context);
    /// ...and are cut and laid over the frame. `bounds` (target pixels, y down) limits the work.
    void EndRun(SdlRenderContext& context, MaskInteraction interaction, SDL_Rect bounds);

private:
    SDL_Texture* Target(SDL_Texture*& texture, int access);
    void CutOnCpu(MaskInteraction interaction, SDL_Rect bounds);

    SDL_Renderer* m_renderer;
    bool m_blendModes = false;
    SDL_BlendMode m_keepInside{}, m_keepOutside{}, m_premultipliedOver{};
    SDL_Texture* m_base = nullptr;
    int m_width = 0, m_height = 0;
    SDL_Texture* m_coverage = nullptr;
    SDL_Texture* m_scratch = nullptr;
    SDL_Texture* m_upload = nullptr;   // CPU path: the cut run
    bool m_hasCoverage = false;
    bool m_coverageRead = false;
    std::vector<std::uint32_t> m_coveragePixels;
    std::vector<std::uint32_t> m_runPixels;
};

}  // namespace eng
