#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

/// An 8-bit RGB picture, top row first.
class Image {
public:
    Image(int width, int height, Rgb fill = {});
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Set(int x, int y, Rgb c);          ///< ignores points outside
    Rgb Get(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Rgb c);
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }

private:
    int m_width, m_height;
    std::vector<uint8_t> m_pixels;
};

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t size);

/// A valid PNG: truecolour, no filtering, zlib with stored (uncompressed) deflate blocks.
std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace sfx
