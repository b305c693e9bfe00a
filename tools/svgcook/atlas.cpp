/*
 * Places rectangles on texture pages and copies pictures into them. Pack works in 1x units and
 * fills horizontal shelves from the tallest sprite down, opening a new page when the next shelf
 * would not fit. Blit then writes one picture at a given position, in whatever scale the caller's
 * page uses.
 */
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace svgcook {

bool AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes, std::vector<Placement>& out, std::string* error) {
    out.assign(sizes.size(), {});
    m_pages.clear();
    if (sizes.empty()) return true;
    const int g = m_gutter;
    double area = 0;
    int widest = 0;
    for (auto [w, h] : sizes) {
        if (w + 2 * g > m_maxSide || h + 2 * g > m_maxSide) {
            if (error) *error = "a sprite of " + std::to_string(w) + " x " + std::to_string(h) +
                                " is larger than a texture page (" + std::to_string(m_maxSide - 2 * g) + " units a side)";
            return false;
        }
        area += double(w + g) * double(h + g);
        widest = std::max(widest, w + 2 * g);
    }
    // A roughly square page, never narrower than the widest sprite.
    int pageWidth = std::clamp(int(std::ceil(std::sqrt(area) * 1.15)), widest, m_maxSide);
    // Rounds the width up to a multiple of 4, so 101 becomes 104, unless the page limit is lower.
    pageWidth = std::min(m_maxSide, (pageWidth + 3) / 4 * 4);

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves out[i] matched to sizes[i]. The stable sort keeps sprites of equal
    // height in input order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });

    int page = 0, shelfY = g, shelfH = 0, cursorX = g, usedW = 0;
    auto closePage = [&] {
        m_pages.push_back({std::max(usedW, 1), shelfY + shelfH});
    };
    for (size_t i : order) {
        auto [w, h] = sizes[i];
        if (cursorX + w + g > pageWidth) {  // next shelf
            shelfY += shelfH + g;
            shelfH = 0;
            cursorX = g;
        }
        // A sprite always fits on a fresh page, since its size plus both gutters was checked
        // above.
        if (shelfY + h + g > m_maxSide) {  // next page
            closePage();
            ++page;
            shelfY = g;
            shelfH = 0;
            cursorX = g;
            usedW = 0;
        }
        out[i] = {page, cursorX, shelfY, w, h};
        cursorX += w + g;
        usedW = std::max(usedW, cursorX);
        shelfH = std::max(shelfH, h);
    }
    closePage();
    // The used width already includes the right gutter; the height gets its bottom gutter here.
    for (PageSize& p : m_pages) p.h += g;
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
