#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "png_file.h"
#include "synth.h"

namespace sfx {

/// Draws one sound into a rectangle: its key and figures, the waveform (red where it would clip),
/// and below it a spectrogram on a musical (logarithmic) frequency scale.
void DrawSoundTile(Image& image, int x, int y, int width, int height, std::string_view key, const Clip& clip);

struct SheetEntry {
    std::string key;
    const Clip* clip;
};

/// All sounds side by side, `columns` tiles a row.
Image ContactSheet(const std::vector<SheetEntry>& entries, int columns, int tileWidth, int tileHeight);

}  // namespace sfx
