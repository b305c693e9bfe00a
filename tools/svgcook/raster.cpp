/*
 * Draws SVG documents, or single elements of them, into pixel buffers through librsvg and cairo,
 * and writes such buffers out as PNG. Load has to succeed before elements are measured or drawn,
 * because those calls use the handle and size it stores. InkBounds tightens librsvg's box for an
 * element by rendering that element once, so measuring runs through Render as well. Render
 * converts cairo's pixels to straight RGBA and ends with BleedEdges, which leaves alpha alone, so
 * trimming can still tell painted pixels from empty ones.
 */
#include "raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>

namespace svgcook {

namespace {
// Takes ownership of the GError and frees it, so callers must not touch the pointer afterwards.
// Trailing newlines and spaces are cut so the text can end a message cleanly.
std::string TakeError(GError* e) {
    std::string message = e && e->message ? e->message : "unknown error";
    if (e) g_error_free(e);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return message;
}
}  // namespace

SvgDocument::~SvgDocument() {
    if (m_handle) g_object_unref(m_handle);
}

bool SvgDocument::Load(const std::string& path, std::string* error) {
    GError* e = nullptr;
    m_handle = rsvg_handle_new_from_file(path.c_str(), &e);
    if (!m_handle) {
        if (error) *error = "not a readable SVG: " + TakeError(e);
        return false;
    }
    // Must come before the size query: the resolution decides how physical units become pixels, so
    // at 96 a width of 1in measures 96.
    rsvg_handle_set_dpi(m_handle, 96);
    m_hasSize = rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &m_width, &m_height) && m_width > 0 && m_height > 0;
    return true;
}

bool SvgDocument::Size(double& width, double& height) const {
    width = m_width;
    height = m_height;
    return m_hasSize;
}

bool SvgDocument::HasElement(const std::string& id) const {
    return rsvg_handle_has_sub(m_handle, ("#" + id).c_str());
}

bool SvgDocument::InkBounds(const std::string& id, Box& out, std::string* error) const {
    RsvgRectangle viewport{0, 0, m_hasSize ? m_width : 1, m_hasSize ? m_height : 1};
    RsvgRectangle ink{}, logical{};
    GError* e = nullptr;
    std::string ref = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(m_handle, ref.c_str(), &viewport, &ink, &logical, &e)) {
        if (error) *error = "cannot measure the element: " + TakeError(e);
        return false;
    }
    out = {ink.x, ink.y, ink.width, ink.height};
    TrimToPaint(id, out);
    return true;
}

// librsvg counts a stroked straight line (a path of zero height or width) as reaching the
// origin, so the measured box can be far too big: draw the element once and keep only the
// rows and columns it paints.
void SvgDocument::TrimToPaint(const std::string& id, Box& box) const {
    // Widens the box to whole pixels, so at scale 1 each picture pixel covers one document pixel:
    // x 10.3 with width 5.4 ends at 15.7 and becomes 10 to 16, six columns.
    Box whole{std::floor(box.x), std::floor(box.y), 0, 0};
    whole.w = std::ceil(box.x + box.w) - whole.x;
    whole.h = std::ceil(box.y + box.h) - whole.y;
    Image picture;
    if (whole.w < 1 || whole.h < 1 || !Render(id, whole, 1, picture, nullptr)) return;
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.Pixel(x, y)[3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return;  // paints nothing visible: keep what librsvg said
    // The right and bottom indices are inclusive, hence the + 1, and clamping to the old box means
    // trimming can only shrink it. For a box from 10.3 to 15.7 with paint in columns 1 to 3, the
    // result runs from 11 to 14.
    double x0 = std::max(box.x, whole.x + left), y0 = std::max(box.y, whole.y + top);
    double x1 = std::min(box.x + box.w, whole.x + right + 1), y1 = std::min(box.y + box.h, whole.y + bottom + 1);
    box = {x0, y0, x1 - x0, y1 - y0};
}

bool SvgDocument::Render(const std::string& id, const Box& box, int scale, Image& out, std::string* error) const {
    const int width = int(std::lround(box.w * scale));
    const int height = int(std::lround(box.h * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " picture";
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // Cairo applies the later transform to points first: with box.x 10 and scale 2, document x 12
    // lands on (12 - 10) * 2 = 4. With the calls swapped it would land on 14.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -box.x, -box.y);
    RsvgRectangle viewport{0, 0, m_width, m_height};
    GError* e = nullptr;
    std::string ref = "#" + id;
    bool ok = rsvg_handle_render_layer(m_handle, cr, id.empty() ? nullptr : ref.c_str(), &viewport, &e);
    cairo_destroy(cr);
    if (!ok) {
        if (error) *error = "cannot draw: " + TakeError(e);
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);

    // Cairo's ARGB32 is premultiplied native-endian words; the game wants straight RGBA.
    out.width = width;
    out.height = height;
    out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            std::uint8_t a = std::uint8_t(p >> 24);
            std::uint8_t* o = out.Pixel(x, y);
            if (a == 0) continue;
            // Divides the alpha back out, rounding to nearest: colour 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. Alpha 0 has already been skipped, which avoids a division by
            // zero and leaves those pixels all zero.
            auto un = [a](std::uint32_t c) { return std::uint8_t(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a)); };
            o[0] = un((p >> 16) & 0xff);
            o[1] = un((p >> 8) & 0xff);
            o[2] = un(p & 0xff);
            o[3] = a;
        }
    }
    cairo_surface_destroy(surface);
    BleedEdges(out, 3);
    return true;
}

void BleedEdges(Image& image, int passes) {
    const int w = image.width, h = image.height;
    std::vector<std::uint8_t> filled(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) filled[size_t(y) * w + x] = image.Pixel(x, y)[3] > 0;
    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are marked in a copy, so they serve as sources only from the next pass, and
        // each pass grows the colour by one pixel, diagonals included. Three passes reach at most
        // three pixels out.
        std::vector<std::uint8_t> next = filled;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (filled[size_t(y) * w + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !filled[size_t(ny) * w + nx]) continue;
                        const std::uint8_t* p = image.Pixel(nx, ny);
                        r += p[0]; g += p[1]; b += p[2]; ++n;
                    }
                }
                if (n == 0) continue;
                std::uint8_t* o = image.Pixel(x, y);
                o[0] = std::uint8_t(r / n); o[1] = std::uint8_t(g / n); o[2] = std::uint8_t(b / n);
                next[size_t(y) * w + x] = 1;
            }
        }
        filled.swap(next);
    }
}

bool WritePng(const std::string& path, const Image& image, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that rows are packed without padding, which is how Image
    // stores them.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        if (error) *error = path + ": cannot write the PNG: " + png.message;
        return false;
    }
    return true;
}

}  // namespace svgcook
