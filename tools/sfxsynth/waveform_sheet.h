#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "synth.h"

namespace sfx {

/// Draws one sound into a rectangle: its key and figures, the waveform (red where it would clip),
/// and below it a spectrogram on a musical (logarithmic) frequency scale.
void DrawSoundTile(cairo_t* cr, int x, int y, int width, int height, std::string_view key, const Clip& clip);

struct SheetEntry {
    std::string key;
    const Clip* clip;
};

/// One sound's tile as a picture of its own.
cairo_surface_t* SoundPicture(std::string_view key, const Clip& clip, int width, int height);
/// All sounds side by side, `columns` tiles a row.
cairo_surface_t* ContactSheet(const std::vector<SheetEntry>& entries, int columns, int tileWidth, int tileHeight);

/// The picture as PNG bytes (the caller owns and destroys the surface).
std::vector<uint8_t> EncodePng(cairo_surface_t* picture);

}  // namespace sfx
