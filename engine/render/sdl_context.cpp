/*
 * Turns sprites, textures, polygons and lines given in pass units into SDL draw calls. BeginPass
 * sets the matrix to target pixels, the draws map their corners through it, and textured pictures
 * end in Quad, which picks a rectangle copy or two triangles. The blend mode also decides how
 * tints are encoded and which texture variant is used. Between BeginSignature and EndSignature the
 * same code runs but hashes its geometry, colours and blend instead of drawing, so a new kind of
 * draw needs that branch too.
 */
#include "sdl_context.h"

#include <algorithm>
#include <cmath>

#include "texture_cache.h"

namespace eng {

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer, TextureCache& textures)
    : m_renderer(renderer), m_textures(textures) {}

void SdlRenderContext::BeginPass(const Affine2& passToPixels, float unitScale) {
    m_pass = passToPixels;
    m_unitScale = unitScale;
    // A Multiply or custom mode left by the previous pass would otherwise carry over. The clip is
    // not reset here.
    SetBlend(BlendMode::Normal);
}

void SdlRenderContext::BeginSignature() {
    m_signing = true;
    // The same seed each time, so equal draws in the same order give equal signatures.
    m_signature = 0xcbf29ce484222325ull;
}

std::uint64_t SdlRenderContext::EndSignature() {
    // Last, so a texture the pass itself made (a page loaded on first use) counts now.
    Mix(s_textureEpoch);
    m_signing = false;
    return m_signature;
}

// The determinant is the area scale, so its root is the length scale; fabs is needed because a y
// flip makes it negative. Scales 2 and -2 give -4, hence 2 pixels per unit. Uneven scales give
// their geometric mean: 1 and 4 give 2.
float SdlRenderContext::PixelsPerUnit() const { return std::sqrt(std::fabs(m_pass.Determinant())); }

SDL_BlendMode SdlRenderContext::SdlBlend() const {
    // A custom mode wins until SetBlend clears it. SetSdlBlend also sets m_blend to Normal, so
    // tints and textures are then handled as straight alpha.
    if (m_hasSdlBlend) return m_sdlBlend;
    switch (m_blend) {
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Half-transparent red, (1, 0, 0, 0.5), becomes (128, 0, 0, 128) under Multiply and (255, 0, 0,
// 128) otherwise.
SDL_Color SdlRenderContext::VertexColor(Color tint) const {
    // Multiply reads premultiplied colour: dst * (src + 1 - srcA) leaves dst alone where the
    // picture is transparent.
    if (m_blend == BlendMode::Multiply) return {ToByte(tint.r * tint.a), ToByte(tint.g * tint.a), ToByte(tint.b * tint.a), ToByte(tint.a)};
    return {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
}

// Pairs the texture with the colours of VertexColor: premultiplied for Multiply, and the plain
// handle when no such variant is returned.
SDL_Texture* SdlRenderContext::TextureFor(Texture& texture) {
    if (m_blend == BlendMode::Multiply)
        if (SDL_Texture* p = m_textures.Premultiplied(texture)) return p;
    return texture.handle;
}

void SdlRenderContext::Quad(SDL_Texture* texture, int texW, int texH, const Corner c[4], Color tint) {
    // Corners: bottom-left, bottom-right, top-right, top-left of the picture.
    SDL_Color color = VertexColor(tint);
    // Tested after rounding to a byte, so an alpha below about 0.002 counts as invisible.
    // Returning before the signing branch keeps such a quad out of the signature as well.
    if (color.a == 0 && m_blend != BlendMode::Multiply) return;
    if (m_signing) {
        // Hashes the texture's address, not its pixels. Code that repaints a texture in place has
        // to Mix in something that changes with the content.
        Mix(texture);
        Mix(SdlBlend());
        Mix(color);
        for (int i = 0; i < 4; ++i) Mix(c[i]);
        return;
    }
    ++m_drawCalls;
    // An affine map keeps opposite sides parallel, so one level edge and one upright edge prove a
    // rectangle. Mirrored pictures pass; a quarter turn does not and goes to the triangles.
    const bool axisAligned = std::fabs(c[0].pixel.y - c[1].pixel.y) < 1e-3f && std::fabs(c[0].pixel.x - c[3].pixel.x) < 1e-3f;
    if (texture && axisAligned) {
        // The software renderer copies rectangles far faster than it fills triangles.
        float x0 = std::min(c[0].pixel.x, c[1].pixel.x), x1 = std::max(c[0].pixel.x, c[1].pixel.x);
        float y0 = std::min(c[0].pixel.y, c[3].pixel.y), y1 = std::max(c[0].pixel.y, c[3].pixel.y);
        float uMin = std::min(c[0].u, c[1].u), uMax = std::max(c[0].u, c[1].u);
        float vMin = std::min(c[0].v, c[3].v), vMax = std::max(c[0].v, c[3].v);
        // Mirrored only when pixels and texture run in opposite directions; if both are reversed,
        // the two cancel out.
        bool mirrorX = (c[1].pixel.x < c[0].pixel.x) != (c[1].u < c[0].u);
        // Unflipped, the top edge (v small) sits above the bottom one (smaller y in SDL).
        bool mirrorY = (c[3].pixel.y > c[0].pixel.y) != (c[3].v > c[0].v);
        // Only the part on the target: the software renderer scales through a surface the
        // size of the whole rectangle and draws nothing when that is too big (a sky far
        // larger than the screen).
        int targetW = 0, targetH = 0;
        // The trimming divides by the rectangle's sides, so an empty rectangle skips it.
        if (SDL_GetRendererOutputSize(m_renderer, &targetW, &targetH) == 0 && x1 > x0 && y1 > y0) {
            float cx0 = std::max(x0, 0.0f), cx1 = std::min(x1, float(targetW));
            float cy0 = std::max(y0, 0.0f), cy1 = std::min(y1, float(targetH));
            if (cx0 >= cx1 || cy0 >= cy1) return;
            float du = (uMax - uMin) / (x1 - x0), dv = (vMax - vMin) / (y1 - y0);
            // Each trimmed edge moves the texture range by the same share, at the opposite end
            // when mirrored. A picture from x -100 to 300 with u 0 to 1, on a target 300 wide,
            // loses its left quarter: u becomes 0.25 to 1, or 0 to 0.75 mirrored.
            float nu0 = mirrorX ? uMin + (x1 - cx1) * du : uMin + (cx0 - x0) * du;
            float nu1 = mirrorX ? uMax - (cx0 - x0) * du : uMax - (x1 - cx1) * du;
            float nv0 = mirrorY ? vMin + (y1 - cy1) * dv : vMin + (cy0 - y0) * dv;
            float nv1 = mirrorY ? vMax - (cy0 - y0) * dv : vMax - (y1 - cy1) * dv;
            uMin = nu0, uMax = nu1, vMin = nv0, vMax = nv1;
            x0 = cx0, x1 = cx1, y0 = cy0, y1 = cy1;
        }
        // Whole texels covering the part shown, at least one, inside the texture.
        auto span = [](float from, float to, int size) {
            // The small tolerance keeps rounding noise from pulling in a neighbouring texel: for
            // 64 texels, 0.25 to 0.5 gives start 16, count 16. An empty range such as 0.5 to 0.5
            // still gives texel 32, because the end is held at least one past the start.
            int a = std::clamp(int(std::floor(from * size + 1e-3f)), 0, size - 1);
            int b = std::clamp(int(std::ceil(to * size - 1e-3f)), a + 1, size);
            return std::pair{a, b - a};
        };
        auto [sx, sw] = span(uMin, uMax, texW);
        auto [sy, sh] = span(vMin, vMax, texH);
        SDL_Rect src{sx, sy, sw, sh};
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_SetTextureBlendMode(texture, SdlBlend());
        SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{c[i].pixel.x, c[i].pixel.y}, color, {c[i].u, c[i].v}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (texture) {
        // Here the tint travels in the vertices, so the modulation that the copy path leaves on
        // the texture is put back to neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SdlBlend());
    } else {
        // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(m_renderer, SdlBlend());
    }
    SDL_RenderGeometry(m_renderer, texture, v, 4, kIndices, 6);
}

// Uses the handle exactly as given, without TextureFor, so under Multiply the caller has to pass a
// premultiplied texture.
void SdlRenderContext::DrawTexture(SDL_Texture* texture, SDL_Rect src, Rect local, const Affine2& transform,
                                   Color tint) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // A failed query leaves both at zero, and the divisions below need them positive.
    if (w <= 0 || h <= 0) return;
    Affine2 m = m_pass * transform;
    float u0 = float(src.x) / w, u1 = float(src.x + src.w) / w;
    // Local y runs up and texture y down, so vBottom goes to the local.min() corner. With a height
    // of 64, src.y 16 and src.h 32, vTop is 0.25 and vBottom 0.75.
    float vTop = float(src.y) / h, vBottom = float(src.y + src.h) / h;
    Corner c[4] = {{m.Apply(local.min()), u0, vBottom},
                   {m.Apply({local.x + local.w, local.y}), u1, vBottom},
                   {m.Apply(local.max()), u1, vTop},
                   {m.Apply({local.x, local.y + local.h}), u0, vTop}};
    Quad(texture, w, h, c, tint);
}

void SdlRenderContext::DrawSprite(const Sprite& sprite, const Affine2& transform, Color tint, bool flipX, bool flipY) {
    Texture* tex = m_textures.For(sprite);
    if (!tex) return;
    SDL_Texture* handle = TextureFor(*tex);
    // The sprite's region is in 1x pixels, and the scale turns it into pixels of the loaded
    // variant. With scale 2, uv.x 50 and a texture 400 wide, u0 is 100 / 400 = 0.25.
    const float s = tex->scale;
    float u0 = sprite.uv.x * s / tex->width, u1 = (sprite.uv.x + sprite.uv.w) * s / tex->width;
    float vTop = sprite.uv.y * s / tex->height, vBottom = (sprite.uv.y + sprite.uv.h) * s / tex->height;
    // Puts the pivot at the origin, which is why the flip below can be a plain negative scale. A
    // 100 x 60 sprite with a centred pivot gives {-50, -30, 100, 60}.
    Rect local{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x, sprite.size.y};
    // A flip mirrors the picture about its pivot, like a negative scale.
    Affine2 m = m_pass * transform * Affine2{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    Corner c[4] = {{m.Apply(local.min()), u0, vBottom},
                   {m.Apply({local.x + local.w, local.y}), u1, vBottom},
                   {m.Apply(local.max()), u1, vTop},
                   {m.Apply({local.x, local.y + local.h}), u0, vTop}};
    Quad(handle, tex->width, tex->height, c, tint);
}

void SdlRenderContext::DrawSlicedSprite(const Sprite& sprite, const Affine2& transform, Vec2 size, Color tint) {
    if (!sprite.HasBorder()) {
        // A plain sprite stretched to the size.
        Affine2 stretch{size.x / std::max(sprite.size.x, 1e-6f), 0, 0, size.y / std::max(sprite.size.y, 1e-6f), 0, 0};
        DrawSprite(sprite, transform * stretch, tint);
        return;
    }
    Texture* tex = m_textures.For(sprite);
    if (!tex) return;
    SDL_Texture* handle = TextureFor(*tex);
    const float s = tex->scale;
    // Insets shrink together when the size is smaller than the two borders.
    float l = sprite.border[0], b = sprite.border[1], r = sprite.border[2], t = sprite.border[3];
    // Borders of 30 and 50 in a width of 40 give 0.5, so they are drawn 15 and 25 wide and the
    // middle column is empty.
    float fx = l + r > size.x && l + r > 0 ? size.x / (l + r) : 1;
    float fy = b + t > size.y && b + t > 0 ? size.y / (b + t) : 1;
    const float xs[4] = {-sprite.pivot.x * size.x, -sprite.pivot.x * size.x + l * fx,
                         (1 - sprite.pivot.x) * size.x - r * fx, (1 - sprite.pivot.x) * size.x};
    const float ys[4] = {-sprite.pivot.y * size.y, -sprite.pivot.y * size.y + b * fy,
                         (1 - sprite.pivot.y) * size.y - t * fy, (1 - sprite.pivot.y) * size.y};
    // The insets in the texture stay unshrunk, so a squeezed border shows its whole picture scaled
    // down. Canvas units and 1x pixels have the same length, so they can be added directly.
    const float us[4] = {sprite.uv.x, sprite.uv.x + l, sprite.uv.x + sprite.uv.w - r, sprite.uv.x + sprite.uv.w};
    // Texture rows run down: the bottom inset is at the rect's far end.
    const float vs[4] = {sprite.uv.y + sprite.uv.h, sprite.uv.y + sprite.uv.h - b, sprite.uv.y + t, sprite.uv.y};
    // Nine quads rather than one mesh: each can take the exact copy path when the sprite is
    // upright, where the software renderer's triangles sample a far-stretched middle wrongly.
    Affine2 m = m_pass * transform;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Drops empty bands, such as a missing border or a middle squeezed to nothing.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            auto corner = [&](int ci, int cj) {
                return Corner{m.Apply({xs[ci], ys[cj]}), us[ci] * s / tex->width, vs[cj] * s / tex->height};
            };
            const Corner c[4] = {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
            Quad(handle, tex->width, tex->height, c, tint);
        }
}

// Fills a fan of triangles around the first point, which suits convex outlines: five points give 0
// 1 2, 0 2 3 and 0 3 4.
void SdlRenderContext::FillPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    SDL_Color c = VertexColor(color);
    for (Vec2 p : points) {
        Vec2 q = m_pass.Apply(p);
        v.push_back({{q.x, q.y}, c, {0, 0}});
    }
    // Mix reads raw bytes, so whatever is passed to it must have no padding; SDL_Vertex has none.
    if (m_signing) {
        Mix(SdlBlend());
        for (const SDL_Vertex& vertex : v) Mix(vertex);
        return;
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        for (int k : {0, int(i), int(i + 1)}) indices.push_back(k);
    SDL_SetRenderDrawBlendMode(m_renderer, SdlBlend());
    ++m_drawCalls;
    SDL_RenderGeometry(m_renderer, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

// Points are mapped to pixels before the width is applied, so a line keeps its thickness whatever
// the pass scale. Each segment becomes its own quad, all sent in one call.
void SdlRenderContext::DrawLines(const std::vector<Vec2>& points, bool closed, Color color, float widthPixels) {
    if (points.size() < 2) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    SDL_Color c = VertexColor(color);
    const float half = std::max(widthPixels, 1.0f) * 0.5f;
    // Closing adds a segment from the last point back to the first, reached by the modulo below:
    // three points give three segments instead of two.
    size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = m_pass.Apply(points[i]), b = m_pass.Apply(points[(i + 1) % points.size()]);
        Vec2 d = (b - a).Normalized();
        // The direction turned a quarter, half a width long. From (0, 0) to (10, 0) at width 4, n
        // is (0, 2) and the quad spans x -2 to 12, y -2 to 2.
        Vec2 n{-d.y * half, d.x * half};
        // Square caps: the segment runs half a width past both ends so corners close.
        a -= d * half;
        b += d * half;
        int base = int(v.size());
        for (Vec2 p : {a + n, b + n, b - n, a - n}) v.push_back({{p.x, p.y}, c, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    if (m_signing) {
        Mix(SdlBlend());
        for (const SDL_Vertex& vertex : v) Mix(vertex);
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SdlBlend());
    ++m_drawCalls;
    SDL_RenderGeometry(m_renderer, nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void SdlRenderContext::SetClip(const SDL_Rect* pixels) {
    if (m_signing) {
        // The clip changes the picture, so it is hashed too; the -1 rectangle stands for no clip
        // and keeps it distinct from real ones.
        Mix(pixels ? *pixels : SDL_Rect{-1, -1, -1, -1});
        return;
    }
    SDL_RenderSetClipRect(m_renderer, pixels);
}

}  // namespace eng
