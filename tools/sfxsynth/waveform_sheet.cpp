/*
 * Draws sounds as pictures with cairo: a label line, a waveform and a spectrogram per tile, for
 * one sound or a grid of them, and turns a finished surface into PNG bytes in memory. Both picture
 * makers allocate a surface, hand a context to the tile drawer and return the surface, which the
 * caller must destroy. The tile drawer measures the clip as given but plots a mono mix, so the
 * figures and the plots come from different signals. No state outlives a call.
 */
#include "waveform_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "mastering.h"

namespace sfx {

namespace {

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kSheet{12, 12, 16};
constexpr Rgb kBackground{28, 30, 38};
constexpr Rgb kPanel{38, 41, 52};
constexpr Rgb kAxis{80, 84, 100};
constexpr Rgb kGuide{62, 66, 84};
constexpr Rgb kWave{120, 210, 230};
constexpr Rgb kWaveCore{200, 245, 255};
constexpr Rgb kClipped{255, 70, 70};
constexpr Rgb kText{235, 235, 240};
constexpr double kTextSize = 11;

void SetColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    SetColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// In-place radix-2 FFT on separate real and imaginary arrays (std::complex multiplies are slow
// without fast-math, and a spectrogram of the music needs thousands of these).
void Fft(std::vector<double>& re, std::vector<double>& im) {
    // The length must be a power of two, with `im` as long as `re`. The result is not divided by
    // n.
    const size_t n = re.size();
    // Reorders into bit-reversed positions: j counts upwards with its carry running from the top
    // bit down. For n = 8, i = 1 pairs with j = 4 and i = 3 with j = 6; the i < j test swaps a
    // pair once instead of swapping it back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = -kTwoPi / double(len);
        double stepRe = std::cos(angle), stepIm = std::sin(angle);
        for (size_t i = 0; i < n; i += len) {
            double wRe = 1, wIm = 0;
            for (size_t k = 0; k < len / 2; ++k) {
                size_t a = i + k, b = i + k + len / 2;
                double vRe = re[b] * wRe - im[b] * wIm;
                double vIm = re[b] * wIm + im[b] * wRe;
                re[b] = re[a] - vRe;
                im[b] = im[a] - vIm;
                re[a] += vRe;
                im[a] += vIm;
                // The old wRe is still needed for wIm, so the new value waits in a temporary.
                double nextRe = wRe * stepRe - wIm * stepIm;
                wIm = wRe * stepIm + wIm * stepRe;
                wRe = nextRe;
            }
        }
    }
}

// Dark blue through violet and orange to pale yellow, for -80..0 dB.
Rgb Heat(double level) {
    level = std::clamp(level, 0.0, 1.0);
    const Rgb stops[] = {{20, 22, 34}, {60, 30, 110}, {170, 50, 120}, {245, 130, 50}, {255, 240, 170}};
    double pos = level * 4.0;
    // Level 1 gives pos 4; capping the index at 3 leaves u = 1, which lands on the last stop
    // without reading past the table. Level 0.5 gives pos 2, exactly the middle stop.
    int i = std::min(3, int(pos));
    double u = pos - i;
    auto mix = [&](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * u); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

Track MonoMix(const Clip& clip) {
    if (!clip.IsStereo()) return clip.left;
    Track mono(clip.Frames());
    // Averaging can hide things: 0.8 against -0.8 draws as silence, and a full-scale sample in one
    // channel beside 0 in the other draws as 0.5, not in red.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (clip.left[i] + clip.right[i]);
    return mono;
}

void DrawWave(cairo_t* cr, int x0, int y0, int w, int h, const Track& samples) {
    FillRect(cr, x0, y0, w, h, kPanel);
    // The extra half pixel centres the one-pixel axis on a pixel row, so it stays sharp: h = 45 at
    // y0 = 0 gives mid 22.5 and half 21.
    const double mid = y0 + h / 2 + 0.5, half = h / 2 - 1;
    const double guide = DbToGain(-3.0) * half;
    cairo_set_line_width(cr, 1);
    for (auto [at, colour] : {std::pair{mid, kAxis}, {std::round(mid - guide), kGuide}, {std::round(mid + guide), kGuide}}) {
        SetColour(cr, colour);
        cairo_move_to(cr, x0, at);
        cairo_line_to(cr, x0 + w, at);
        cairo_stroke(cr);
    }
    if (samples.empty()) return;
    // Per pixel column: the peak span, the RMS span inside it, and whether it clips.
    for (int col = 0; col < w; ++col) {
        // Neighbouring columns share their boundary, so no sample is skipped. With fewer samples
        // than pixels, `to` still lies one past `from`: 10 samples over 100 columns repeat each
        // sample ten times, and the RMS never divides by zero.
        size_t from = samples.size() * size_t(col) / size_t(w);
        size_t to = std::max(from + 1, samples.size() * size_t(col + 1) / size_t(w));
        float lo = 1, hi = -1;
        double energy = 0;
        for (size_t i = from; i < to && i < samples.size(); ++i) {
            lo = std::min(lo, samples[i]);
            hi = std::max(hi, samples[i]);
            energy += double(samples[i]) * samples[i];
        }
        bool clipped = hi >= 0.999f || lo <= -0.999f;
        double rms = std::sqrt(energy / double(to - from));
        // y grows downwards, so the highest sample gives the top. With mid 22.5 and half 21, a
        // constant 0.5 puts both edges at 12, and the minimum height of 1 keeps it visible.
        double top = std::floor(mid - hi * half), bottom = std::ceil(mid - lo * half);
        FillRect(cr, x0 + col, top, 1, std::max(1.0, bottom - top), clipped ? kClipped : kWave);
        double core = std::round(rms * half);
        FillRect(cr, x0 + col, std::floor(mid - core), 1, 2 * core + 1, clipped ? kClipped : kWaveCore);
    }
}

void DrawSpectrogram(cairo_t* cr, int x0, int y0, int w, int h, const Track& samples) {
    if (w <= 0 || h <= 0) return;
    const size_t n = 1024;
    const double lowHz = 60, highHz = 16000;
    std::vector<std::vector<double>> columns(size_t(w), std::vector<double>(size_t(h), -240));
    std::vector<double> re(n), im(n), window(n);
    // A Hann window fades the block's ends towards zero, so a steady tone does not smear across
    // the bins.
    for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(n));
    double loudest = -240;
    for (int col = 0; col < w; ++col) {
        long centre = long(samples.size() * (col + 0.5) / w);
        for (size_t i = 0; i < n; ++i) {
            // Signed, because blocks near the start reach before sample 0. Positions outside the
            // clip read as zero, which also covers an empty clip.
            long at = centre - long(n / 2) + long(i);
            re[i] = (at >= 0 && at < long(samples.size()) ? samples[size_t(at)] : 0.0) * window[i];
            im[i] = 0;
        }
        Fft(re, im);
        for (int row = 0; row < h; ++row) {
            // Each pixel row covers a slice of the log scale; take the strongest bin inside it.
            double f0 = lowHz * std::pow(highHz / lowHz, double(h - 1 - row) / h);
            // Row 0 is the top and ends at 16 kHz; the last row starts at 60 Hz.
            double f1 = lowHz * std::pow(highHz / lowHz, double(h - row) / h);
            // Bins are about 43 Hz apart, wider than many low rows, so a row takes at least one
            // bin and neighbours may repeat it. Only bins below n / 2 count: for real input the
            // upper half mirrors them.
            size_t b0 = size_t(f0 * n / kSampleRate), b1 = std::max(b0 + 1, size_t(f1 * n / kSampleRate));
            double best = 0;
            for (size_t b = b0; b < b1 && b < n / 2; ++b) best = std::max(best, std::hypot(re[b], im[b]));
            double db = GainToDb(best);
            columns[size_t(col)][size_t(row)] = db;
            loudest = std::max(loudest, db);
        }
    }
    // One pixel a cell: write them into a picture of their own and lay it in place.
    cairo_surface_t* cells = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(cells);
    unsigned char* data = cairo_image_surface_get_data(cells);
    // Cairo may pad its rows, so step by the stride, not by w * 4.
    const int stride = cairo_image_surface_get_stride(cells);
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<uint32_t*>(data + size_t(row) * size_t(stride));
        for (int col = 0; col < w; ++col) {
            // Colours are relative to this sound's own loudest cell, so tiles cannot be compared
            // for level by colour. A cell 20 dB below it gets 0.75, the orange stop.
            Rgb c = Heat((columns[size_t(col)][size_t(row)] - loudest + 80.0) / 80.0);
            line[col] = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    // Cairo must be told that the pixels changed behind its back before it uses the surface again.
    cairo_surface_mark_dirty(cells);
    cairo_set_source_surface(cr, cells, x0, y0);
    cairo_paint(cr);
    cairo_surface_destroy(cells);
}

cairo_surface_t* NewPicture(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot make a picture: ") + cairo_status_to_string(cairo_surface_status(s)));
    return s;
}

}  // namespace

void DrawSoundTile(cairo_t* cr, int x, int y, int width, int height, std::string_view key, const Clip& clip) {
    // The clip keeps a long key inside its tile, and the matching restore lifts it for the next
    // one.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    FillRect(cr, x, y, width, height, kBackground);
    ClipStats stats = Measure(clip);
    char figures[64];
    std::snprintf(figures, sizeof figures, "%.2f s  %.1f dB", stats.seconds, stats.peakDb);
    const int pad = 4;
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kTextSize);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t figureSize;
    cairo_text_extents(cr, figures, &figureSize);
    const double baseline = y + pad + std::ceil(font.ascent);
    SetColour(cr, kText);
    cairo_move_to(cr, x + pad, baseline);
    cairo_show_text(cr, std::string(key).c_str());
    cairo_move_to(cr, x + width - pad - figureSize.x_advance, baseline);
    cairo_show_text(cr, figures);

    int top = y + pad * 2 + int(std::ceil(font.ascent + font.descent));
    // With height 120 and a 13-pixel font, top is 21 below y and inner is 95: 42 rows of waveform,
    // a gap of 2 and 51 of spectrogram.
    int inner = height - (top - y) - pad;
    int waveHeight = inner * 45 / 100;
    Track mono = MonoMix(clip);
    DrawWave(cr, x + pad, top, width - 2 * pad, waveHeight, mono);
    DrawSpectrogram(cr, x + pad, top + waveHeight + 2, width - 2 * pad, inner - waveHeight - 2, mono);
    cairo_restore(cr);
}

cairo_surface_t* SoundPicture(std::string_view key, const Clip& clip, int width, int height) {
    cairo_surface_t* picture = NewPicture(width, height);
    cairo_t* cr = cairo_create(picture);
    DrawSoundTile(cr, 0, 0, width, height, key, clip);
    cairo_destroy(cr);
    return picture;
}

cairo_surface_t* ContactSheet(const std::vector<SheetEntry>& entries, int columns, int tileWidth, int tileHeight) {
    // Rounds up, so 7 entries in 3 columns take 3 rows. `columns` must be above zero.
    int rows = int((entries.size() + size_t(columns) - 1) / size_t(columns));
    cairo_surface_t* sheet = NewPicture(columns * tileWidth, std::max(1, rows) * tileHeight);
    cairo_t* cr = cairo_create(sheet);
    SetColour(cr, kSheet);
    cairo_paint(cr);
    for (size_t i = 0; i < entries.size(); ++i) {
        int col = int(i % size_t(columns));
        int row = int(i / size_t(columns));
        // The inset of 1 leaves a 2-pixel line of sheet colour between tiles. The entry's clip
        // pointer is dereferenced unchecked and must not be null.
        DrawSoundTile(cr, col * tileWidth + 1, row * tileHeight + 1, tileWidth - 2, tileHeight - 2, entries[i].key,
                      *entries[i].clip);
    }
    cairo_destroy(cr);
    return sheet;
}

std::vector<uint8_t> EncodePng(cairo_surface_t* picture) {
    std::vector<uint8_t> bytes;
    // Cairo may deliver the PNG in several pieces, so each is appended. The lambda captures
    // nothing, since it must convert to a plain function pointer; the vector travels through
    // `closure`.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(picture, append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + cairo_status_to_string(status));
    return bytes;
}

}  // namespace sfx
