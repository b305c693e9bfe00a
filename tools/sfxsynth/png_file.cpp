/*
 * Holds pictures as tightly packed RGB bytes and turns them into PNG files in memory. EncodePng
 * lays out the rows with a filter byte before each, wraps them in a zlib stream of stored blocks,
 * and frames that stream as chunks. Two checksums cover different layers: Adler-32 the raw rows
 * inside the zlib stream, CRC-32 each chunk around it.
 */
#include "png_file.h"

#include <algorithm>
#include <array>

namespace sfx {

// Sizes below 1 become 1, so the pixel buffer is never empty.
Image::Image(int width, int height, Rgb fill)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_pixels(size_t(m_width) * m_height * 3) {
    FillRect(0, 0, m_width, m_height, fill);
}

void Image::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    size_t at = (size_t(y) * m_width + x) * 3;
    m_pixels[at] = c.r;
    m_pixels[at + 1] = c.g;
    m_pixels[at + 2] = c.b;
}

Rgb Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    size_t at = (size_t(y) * m_width + x) * 3;
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2]};
}

void Image::FillRect(int x, int y, int w, int h, Rgb c) {
    for (int yy = std::max(0, y); yy < std::min(m_height, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(m_width, x + w); ++xx) Set(xx, yy, c);
}

namespace {

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Data bits are taken lowest first, hence the reflected polynomial and the right
            // shifts.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBe32(out, uint32_t(data.size()));
    // An index rather than a pointer, since the inserts below may reallocate the buffer.
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data, not the length.
    PutBe32(out, Crc32(out.data() + typeAt, data.size() + 4));
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& table = CrcTable();
    // Inverting on entry and exit lets a caller pass an earlier result as `crc` to carry on over
    // the next piece of data.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

std::vector<uint8_t> EncodePng(const Image& image) {
    const int w = image.Width();
    const int h = image.Height();
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (w * 3 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);   // filter: none
        auto row = image.Pixels().begin() + long(size_t(y) * w * 3);
        raw.insert(raw.end(), row, row + w * 3);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // A stored block has a 16-bit length, so longer data is split: 200x200 pixels give 120200 raw
    // bytes, written as blocks of 65535 and 54665.
    const size_t kMaxBlock = 65535;
    size_t at = 0;
    do {
        size_t len = std::min(kMaxBlock, raw.size() - at);
        bool last = at + len == raw.size();
        z.push_back(last ? 1 : 0);
        // Deflate wants the length low byte first, followed by its complement, unlike PNG's own
        // big-endian numbers.
        z.push_back(uint8_t(len & 0xff));
        z.push_back(uint8_t(len >> 8));
        z.push_back(uint8_t(~len & 0xff));
        z.push_back(uint8_t((~len >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + len));
        at += len;
    } while (at < raw.size());
    PutBe32(z, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> header;
    PutBe32(header, uint32_t(w));
    PutBe32(header, uint32_t(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});   // 8-bit, truecolour, deflate, no filter, no interlace

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace sfx
