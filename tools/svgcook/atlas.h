#pragma once
#include <string>
#include <vector>

#include "raster.h"

namespace svgcook {

/// Where one picture went: a page and its rectangle there (1x pixels, y down).
struct Placement {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

/// Packs rectangles (1x sizes) into pages no larger than maxSide, with `gutter` free pixels
/// around each, through stb_rect_pack's skyline packer: the page width that gives the least
/// page area wins; a page is as high as it needs, and what does not fit goes on the next one.
class AtlasPacker {
public:
    AtlasPacker(int maxSide, int gutter) : m_maxSide(maxSide), m_gutter(gutter) {}
    /// False with a message naming the largest size when a rectangle does not fit a page.
    bool Pack(const std::vector<std::pair<int, int>>& sizes, std::vector<Placement>& out, std::string* error);
    struct PageSize {
        int w = 0, h = 0;
    };
    const std::vector<PageSize>& pages() const { return m_pages; }

private:
    struct Layout {
        std::vector<Placement> places;
        std::vector<PageSize> pages;
        long area = 0;
    };
    Layout PackPages(const std::vector<std::pair<int, int>>& sizes, int width) const;
    int m_maxSide;
    int m_gutter;
    std::vector<PageSize> m_pages;
};

/// Copies a picture into a page at (x, y) and repeats its outermost pixels `extrude` pixels
/// outwards, so filtering at the rectangle's edge samples the sprite, not its neighbour.
void Blit(const Image& picture, Image& page, int x, int y, int extrude);

}  // namespace svgcook
