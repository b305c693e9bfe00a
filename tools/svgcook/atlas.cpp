#include "atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace svgcook {

namespace {

// Packs what it can of `rects` into a target of width x height; true when all of it fits.
bool PackInto(std::vector<stbrp_rect>& rects, int width, int height) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
    return stbrp_pack_rects(&context, rects.data(), int(rects.size())) == 1;
}

int RoundUp4(int v) { return (v + 3) / 4 * 4; }

constexpr int kWidthStep = 16;

}  // namespace

// Fills pages of `width` one after the other, each as high as it needs.
AtlasPacker::Layout AtlasPacker::PackPages(const std::vector<std::pair<int, int>>& sizes, int width) const {
    const int g = m_gutter;
    Layout layout;
    layout.places.assign(sizes.size(), {});
    std::vector<stbrp_rect> rects;
    for (size_t i = 0; i < sizes.size(); ++i) rects.push_back({int(i), sizes[i].first + g, sizes[i].second + g, 0, 0, 0});
    for (int page = 0; !rects.empty(); ++page) {
        PackInto(rects, width - g, m_maxSide - g);
        PageSize used{1, 1};
        std::vector<stbrp_rect> rest;
        for (const stbrp_rect& r : rects) {
            if (!r.was_packed) {
                rest.push_back({r.id, r.w, r.h, 0, 0, 0});
                continue;
            }
            layout.places[size_t(r.id)] = {page, g + r.x, g + r.y, r.w - g, r.h - g};
            used.w = std::max(used.w, g + r.x + r.w);
            used.h = std::max(used.h, g + r.y + r.h);
        }
        layout.pages.push_back(used);
        layout.area += long(used.w) * used.h;
        // stb sorts in place: put what is left back in input order, so the cut is stable.
        std::sort(rest.begin(), rest.end(), [](const stbrp_rect& a, const stbrp_rect& b) { return a.id < b.id; });
        rects = std::move(rest);
    }
    return layout;
}

bool AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes, std::vector<Placement>& out, std::string* error) {
    out.assign(sizes.size(), {});
    m_pages.clear();
    if (sizes.empty()) return true;
    const int g = m_gutter;
    for (auto [w, h] : sizes) {
        if (w + 2 * g > m_maxSide || h + 2 * g > m_maxSide) {
            if (error) *error = "a sprite of " + std::to_string(w) + " x " + std::to_string(h) +
                                " is larger than a texture page (" + std::to_string(m_maxSide - 2 * g) + " units a side)";
            return false;
        }
    }
    // Each rectangle carries the gutter on its right and bottom; the page's own left and top
    // gutter is kept out of the target. Every page of a file has one width: try the widths from
    // the widest sprite up and keep the layout of least area (then fewest pages).
    int widest = 0;
    for (auto [w, h] : sizes) widest = std::max(widest, w + 2 * g);
    Layout best;
    for (int width = std::min(m_maxSide, RoundUp4(widest));; width = std::min(m_maxSide, width + kWidthStep)) {
        Layout trial = PackPages(sizes, width);
        if (best.pages.empty() || trial.area < best.area ||
            (trial.area == best.area && trial.pages.size() < best.pages.size()))
            best = std::move(trial);
        if (width == m_maxSide) break;
    }
    out = std::move(best.places);
    m_pages = std::move(best.pages);
    return true;
}

void Blit(const Image& picture, Image& page, int x0, int y0, int extrude) {
    for (int y = -extrude; y < picture.height + extrude; ++y) {
        int py = y0 + y;
        if (py < 0 || py >= page.height) continue;
        // Clamping makes rows outside the picture repeat its nearest edge row, as sx does for
        // columns. The picture must be at least 1 x 1.
        int sy = std::clamp(y, 0, picture.height - 1);
        for (int x = -extrude; x < picture.width + extrude; ++x) {
            int px = x0 + x;
            if (px < 0 || px >= page.width) continue;
            int sx = std::clamp(x, 0, picture.width - 1);
            const std::uint8_t* s = picture.Pixel(sx, sy);
            std::uint8_t* d = page.Pixel(px, py);
            d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = s[3];
        }
    }
}

}  // namespace svgcook
