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
/// around each. Shelves, tallest first: good enough for the few dozen sprites of one file.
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
    int m_maxSide;
    int m_gutter;
    std::vector<PageSize> m_pages;
};

/// Copies a picture into a page at (x, y) and repeats its outermost pixels `extrude` pixels
/// outwards, so filtering at the rectangle's edge samples the sprite, not its neighbour.
void Blit(const Image& picture, Image& page, int x, int y, int extrude);

}  // namespace svgcook
