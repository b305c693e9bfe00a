/*
 * Cuts runs of sprites by the shapes of sprite masks, using off-screen textures of the frame's
 * size. BeginFrame sets the base texture and size. Between BeginRun and EndRun the caller draws
 * into a scratch texture; EndRun cuts that by the masks, lays it over the base and leaves the base
 * as render target. BeginRun builds the mask coverage at most once a frame, when a run first needs
 * it. Where the custom blend modes are not available, the cut is made on pixels read back into
 * memory.
 */
#include "mask_compositor.h"

#include <cmath>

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
    // Composing a blend mode does not show that the renderer supports it; setting it on a texture
    // does. If even this small target cannot be made, the CPU path is chosen.
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
    m_blendModes = probe && SDL_SetTextureBlendMode(probe, m_keepInside) == 0 &&
                   SDL_SetTextureBlendMode(probe, m_premultipliedOver) == 0;
    if (probe) SDL_DestroyTexture(probe);
}

MaskCompositor::~MaskCompositor() {
    for (SDL_Texture* t : {m_coverage, m_scratch, m_upload})
        if (t) SDL_DestroyTexture(t);
}

// `texture` refers to the member itself, so a replacement or a failed creation (null) is stored
// there. An existing texture of the right size is returned with its old contents.
SDL_Texture* MaskCompositor::Target(SDL_Texture*& texture, int access, SDL_Rect* dirty) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (!texture || w != m_width || h != m_height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, access, m_width, m_height);
        if (!texture) Log::Error("Masks: cannot make a ", m_width, " x ", m_height, " texture: ", SDL_GetError());
        if (dirty) *dirty = {0, 0, m_width, m_height};  // a new texture holds anything
    }
    return texture;
}

void MaskCompositor::BeginFrame(SDL_Texture* base, int width, int height) {
    m_base = base;
    m_width = width;
    m_height = height;
    // Only the flag is reset: the coverage texture and its dirty rectangle carry over, telling the
    // next build what to clear.
    m_hasCoverage = false;
}

void MaskCompositor::ClearRect(SDL_Rect r) {
    // A fill rather than a clear: SDL clears the whole target, and full-screen clears of
    // scratch textures are most of what masks cost on llvmpipe.
    SDL_Rect all{0, 0, m_width, m_height};
    if (!SDL_IntersectRect(&r, &all, &r)) return;
    // Without blending the zeros replace what was there; a transparent fill blended normally would
    // change nothing.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(m_renderer, &r);
}

void MaskCompositor::BuildCoverage(SdlRenderContext& context, const std::vector<SpriteMask*>& masks) {
    // Set before the texture is made, so a failure is not retried by each run of the frame. Later
    // runs reuse this coverage, so they must pass the same masks.
    m_hasCoverage = true;
    if (!Target(m_coverage, SDL_TEXTUREACCESS_TARGET, &m_coverageDirty)) return;
    SDL_SetRenderTarget(m_renderer, m_coverage);
    // Only where last frame's shapes were and this frame's go needs clearing.
    SDL_Rect shapes{0, 0, 0, 0};
    for (SpriteMask* mask : masks) {
        Rect b;
        if (!mask->WorldBounds(b)) continue;
        Rect p = MappedBounds(context.passToPixels(), b);
        // Rounds outwards with spare pixels: a shape from 10.3, 5.2 wide, gets x 8 and width 10,
        // covering 8 to 18.
        SDL_Rect r{int(std::floor(p.x)) - 2, int(std::floor(p.y)) - 2, int(std::ceil(p.w)) + 4, int(std::ceil(p.h)) + 4};
        SDL_UnionRect(&shapes, &r, &shapes);
    }
    SDL_Rect clear;
    // SDL_UnionRect ignores empty rectangles, so the zero starting value does not stretch the area
    // to the origin.
    SDL_UnionRect(&shapes, &m_coverageDirty, &clear);
    ClearRect(clear);
    for (SpriteMask* mask : masks) {
        context.SetBlend(BlendMode::Normal);
        mask->DrawShape(context);
    }
    SDL_Rect all{0, 0, m_width, m_height};
    // Only this frame's shapes remain after the clear, so they alone are next time's dirty area,
    // clipped to the texture. It is empty when they all lie outside.
    if (!SDL_IntersectRect(&shapes, &all, &m_coverageDirty)) m_coverageDirty = {0, 0, 0, 0};
}

void MaskCompositor::BeginRun(SdlRenderContext& context, MaskInteraction interaction,
                              const std::vector<SpriteMask*>& masks, SDL_Rect bounds) {
    // The CPU cut reads the coverage either way; blend modes need it only to keep the inside.
    if (!m_hasCoverage && (!m_blendModes || interaction == MaskInteraction::VisibleInsideMask))
        BuildCoverage(context, masks);
    // Without a scratch texture the run draws straight into the base, uncut; EndRun then finds
    // m_scratch null and adds nothing.
    if (!Target(m_scratch, SDL_TEXTUREACCESS_TARGET)) {
        SDL_SetRenderTarget(m_renderer, m_base);
        return;
    }
    SDL_SetRenderTarget(m_renderer, m_scratch);
    // Only the bounds are cleared and later copied, so the run's drawing has to stay inside them.
    ClearRect(bounds);
}

void MaskCompositor::EndRun(SdlRenderContext& context, MaskInteraction interaction,
                            const std::vector<SpriteMask*>& masks, SDL_Rect bounds) {
    SDL_Rect all{0, 0, m_width, m_height};
    const bool inside = interaction == MaskInteraction::VisibleInsideMask;
    const bool needsCoverage = inside || !m_blendModes;
    // Also clips the local `bounds` to the texture, since the copies and pixel reads below use it
    // as it stands.
    if (!m_scratch || (needsCoverage && !m_coverage) || !SDL_IntersectRect(&bounds, &all, &bounds)) {
        SDL_SetRenderTarget(m_renderer, m_base);
        return;
    }
    if (!m_blendModes) {
        CutOnCpu(interaction, bounds);
        return;
    }
    // The scratch must still be the render target here: both branches multiply what the run drew
    // into it.
    if (inside) {
        SDL_SetTextureBlendMode(m_coverage, m_keepInside);
        SDL_SetTextureColorMod(m_coverage, 255, 255, 255);
        // Any lower alpha modulation would scale the coverage and thin out the kept part.
        SDL_SetTextureAlphaMod(m_coverage, 255);
        SDL_RenderCopy(m_renderer, m_coverage, &bounds, &bounds);
    } else {
        // Each shape takes its opacity out of the run: what is left is the product of their
        // transparencies, which is one less the opacity of their union.
        context.SetSdlBlend(m_keepOutside);
        // Two overlapping shapes of opacity 0.5 leave 0.5 x 0.5 = 0.25 of the run.
        for (SpriteMask* mask : masks) mask->DrawShape(context);
        context.SetBlend(BlendMode::Normal);
    }
    SDL_SetRenderTarget(m_renderer, m_base);
    // The scratch colour is already multiplied by alpha; ordinary blending would multiply it again
    // and darken soft edges.
    SDL_SetTextureBlendMode(m_scratch, m_premultipliedOver);
    SDL_RenderCopy(m_renderer, m_scratch, &bounds, &bounds);
}

void MaskCompositor::CutOnCpu(MaskInteraction interaction, SDL_Rect r) {
    // The scratch holds premultiplied colour; the cut scales alpha, so straight colour is
    // the scratch's colour over its own alpha.
    const size_t pixels = size_t(r.w) * size_t(r.h);
    // The buffers are reused between runs; zeroing them keeps an earlier run's pixels out if a
    // read fails.
    m_coveragePixels.assign(pixels, 0);
    // SDL_RenderReadPixels reads the current target, so each texture is made the target before its
    // read.
    SDL_SetRenderTarget(m_renderer, m_coverage);
    SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_ARGB8888, m_coveragePixels.data(), r.w * 4);
    m_runPixels.assign(pixels, 0);
    SDL_SetRenderTarget(m_renderer, m_scratch);
    SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_ARGB8888, m_runPixels.data(), r.w * 4);
    const bool inside = interaction == MaskInteraction::VisibleInsideMask;
    for (int y = 0; y < r.h; ++y) {
        const std::uint32_t* cover = &m_coveragePixels[size_t(y) * size_t(r.w)];
        std::uint32_t* row = &m_runPixels[size_t(y) * size_t(r.w)];
        for (int x = 0; x < r.w; ++x) {
            std::uint32_t p = row[x], a = p >> 24;
            // Skips empty pixels, and also keeps `straight` from dividing by zero.
            if (a == 0) continue;
            std::uint32_t m = cover[x] >> 24;
            if (!inside) m = 255 - m;
            // Adding 127 rounds to nearest: alpha 200 under coverage 128 gives 25727 / 255 = 100.
            std::uint32_t na = (a * m + 127) / 255;
            if (na == 0) {
                row[x] = 0;
                continue;
            }
            // Colour 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap stops a colour
            // above its alpha from spilling into the next channel.
            auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (na << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) | straight(p & 0xff);
        }
    }
    if (!Target(m_upload, SDL_TEXTUREACCESS_STREAMING)) {
        SDL_SetRenderTarget(m_renderer, m_base);
        return;
    }
    // Only this rectangle of the texture is filled, and only it is copied.
    SDL_UpdateTexture(m_upload, &r, m_runPixels.data(), r.w * 4);
    SDL_SetRenderTarget(m_renderer, m_base);
    // The pixels now hold straight colour, so ordinary alpha blending is the right one here,
    // unlike for the scratch.
    SDL_SetTextureBlendMode(m_upload, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(m_renderer, m_upload, &r, &r);
}

}  // namespace eng
