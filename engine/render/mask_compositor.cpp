#include "mask_compositor.h"

#include "../core/log.h"
#include "sdl_context.h"
#include "sprite_mask.h"

namespace eng {

MaskCompositor::MaskCompositor(SDL_Renderer* renderer) : m_renderer(renderer) {
    // keep inside: frame *= coverage alpha; keep outside: frame *= 1 - coverage alpha (colour
    // and alpha alike, the scratch being premultiplied).
    m_keepInside = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    m_keepOutside = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                               SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                               SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    m_premultipliedOver = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                     SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                     SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
    m_blendModes = probe && SDL_SetTextureBlendMode(probe, m_keepInside) == 0 &&
                   SDL_SetTextureBlendMode(probe, m_premultipliedOver) == 0;
    if (probe) SDL_DestroyTexture(probe);
}

MaskCompositor::~MaskCompositor() {
    for (SDL_Texture* t : {m_coverage, m_scratch, m_upload})
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* MaskCompositor::Target(SDL_Texture*& texture, int access) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (!texture || w != m_width || h != m_height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, access, m_width, m_height);
        if (!texture) Log::Error("Masks: cannot make a ", m_width, " x ", m_height, " texture: ", SDL_GetError());
    }
    return texture;
}

void MaskCompositor::BeginFrame(SDL_Texture* base, int width, int height) {
    m_base = base;
    m_width = width;
    m_height = height;
    m_hasCoverage = false;
    m_coverageRead = false;
}

void MaskCompositor::BuildCoverage(SdlRenderContext& context, const std::vector<SpriteMask*>& masks) {
    if (!Target(m_coverage, SDL_TEXTUREACCESS_TARGET)) return;
    SDL_SetRenderTarget(m_renderer, m_coverage);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    for (SpriteMask* mask : masks) {
        context.SetBlend(BlendMode::Normal);
        mask->DrawShape(context);
    }
    SDL_SetRenderTarget(m_renderer, m_base);
    m_hasCoverage = true;
}

void MaskCompositor::BeginRun(SdlRenderContext&) {
    if (!Target(m_scratch, SDL_TEXTUREACCESS_TARGET)) return;
    SDL_SetRenderTarget(m_renderer, m_scratch);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
}

void MaskCompositor::EndRun(SdlRenderContext&, MaskInteraction interaction, SDL_Rect bounds) {
    if (!m_scratch || !m_coverage) {
        SDL_SetRenderTarget(m_renderer, m_base);
        return;
    }
    SDL_Rect all{0, 0, m_width, m_height};
    if (!SDL_IntersectRect(&bounds, &all, &bounds)) {
        SDL_SetRenderTarget(m_renderer, m_base);
        return;
    }
    if (m_blendModes) {
        SDL_SetTextureBlendMode(m_coverage, interaction == MaskInteraction::VisibleInsideMask ? m_keepInside : m_keepOutside);
        SDL_SetTextureColorMod(m_coverage, 255, 255, 255);
        SDL_SetTextureAlphaMod(m_coverage, 255);
        SDL_RenderCopy(m_renderer, m_coverage, &bounds, &bounds);
        SDL_SetRenderTarget(m_renderer, m_base);
        SDL_SetTextureBlendMode(m_scratch, m_premultipliedOver);
        SDL_RenderCopy(m_renderer, m_scratch, &bounds, &bounds);
        return;
    }
    CutOnCpu(interaction, bounds);
}

void MaskCompositor::CutOnCpu(MaskInteraction interaction, SDL_Rect r) {
    // The scratch holds premultiplied colour; the cut scales alpha, so straight colour is
    // the scratch's colour over its own alpha.
    if (!m_coverageRead) {
        m_coveragePixels.assign(size_t(m_width) * size_t(m_height), 0);
        SDL_SetRenderTarget(m_renderer, m_coverage);
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_coveragePixels.data(), m_width * 4);
        m_coverageRead = true;
    }
    m_runPixels.assign(size_t(r.w) * size_t(r.h), 0);
    SDL_SetRenderTarget(m_renderer, m_scratch);
    SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_ARGB8888, m_runPixels.data(), r.w * 4);
    const bool inside = interaction == MaskInteraction::VisibleInsideMask;
    for (int y = 0; y < r.h; ++y) {
        const std::uint32_t* cover = &m_coveragePixels[size_t(r.y + y) * size_t(m_width) + size_t(r.x)];
        std::uint32_t* row = &m_runPixels[size_t(y) * size_t(r.w)];
        for (int x = 0; x < r.w; ++x) {
            std::uint32_t p = row[x], a = p >> 24;
            if (a == 0) continue;
            std::uint32_t m = cover[x] >> 24;
            if (!inside) m = 255 - m;
            std::uint32_t na = (a * m + 127) / 255;
            if (na == 0) {
                row[x] = 0;
                continue;
            }
            auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (na << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
        }
    }
    if (!Target(m_upload, SDL_TEXTUREACCESS_STREAMING)) {
        SDL_SetRenderTarget(m_renderer, m_base);
        return;
    }
    SDL_UpdateTexture(m_upload, &r, m_runPixels.data(), r.w * 4);
    SDL_SetRenderTarget(m_renderer, m_base);
    SDL_SetTextureBlendMode(m_upload, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(m_renderer, m_upload, &r, &r);
}

}  // namespace eng
