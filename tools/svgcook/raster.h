#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _RsvgHandle RsvgHandle;

namespace svgcook {

/// A box in document pixels (the SVG's width/height units; y down, as in the file).
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

/// Straight-alpha RGBA pixels, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t* Pixel(int x, int y) { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

/// One parsed SVG file. Elements are measured and drawn as layers: with the transforms of
/// their ancestors, exactly where they appear in the whole document.
class SvgDocument {
public:
    SvgDocument() = default;
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    /// False with librsvg's message when the file cannot be read or parsed.
    bool Load(const std::string& path, std::string* error);
    /// The document's own size; false when it declares none.
    bool Size(double& width, double& height) const;
    bool HasElement(const std::string& id) const;
    /// The painted bounds of an element (id without '#'), in document pixels.
    bool InkBounds(const std::string& id, Box& out, std::string* error) const;
    /// Draws the whole document (empty id) or one element into the box, `scale` pixels per
    /// document pixel; un-premultiplied, with edge colours bled into transparent pixels so
    /// filtered sampling does not darken the outline.
    bool Render(const std::string& id, const Box& box, int scale, Image& out, std::string* error) const;

private:
    void TrimToPaint(const std::string& id, Box& box) const;

    RsvgHandle* m_handle = nullptr;
    double m_width = 0, m_height = 0;
    bool m_hasSize = false;
};

/// Spreads the colour of opaque pixels into neighbouring fully transparent ones.
void BleedEdges(Image& image, int passes);

/// Writes an RGBA PNG; false with a message naming the file.
bool WritePng(const std::string& path, const Image& image, std::string* error);

}  // namespace svgcook
