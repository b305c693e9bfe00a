/*
 * Turns sounds into small pictures for looking over by eye. ContactSheet allocates one image and
 * calls DrawSoundTile once per entry; each call fills its own rectangle of that shared image. A
 * tile takes its printed figures from the clip itself, but the waveform and spectrogram both read
 * one mono mix. The spectrogram runs an FFT per pixel column and colours the result relative to
 * the loudest cell of that tile, so colours cannot be compared between tiles.
 */
#include "waveform_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mastering.h"
#include "pixel_font.h"

namespace sfx {

namespace {

constexpr Rgb kBackground{28, 30, 38};
constexpr Rgb kPanel{38, 41, 52};
constexpr Rgb kAxis{80, 84, 100};
constexpr Rgb kGuide{62, 66, 84};
constexpr Rgb kWave{120, 210, 230};
constexpr Rgb kWaveCore{200, 245, 255};
constexpr Rgb kClipped{255, 70, 70};
constexpr Rgb kText{235, 235, 240};

// In-place radix-2 FFT on separate real and imaginary arrays (std::complex multiplies are slow
// without fast-math, and a spectrogram of the music needs thousands of these).
void Fft(std::vector<double>& re, std::vector<double>& im) {
    // The length must be a power of two, and both arrays must have it. This first loop puts the
    // elements in bit-reversed order: for n = 8, index 1 (001) trades places with 4 (100). The i <
    // j test makes each pair swap once; swapping twice would undo it.
    const size_t n = re.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    // Each pass joins pairs of finished transforms of length len / 2 into one of length len. The
    // twiddle factor is advanced by multiplication, so sine and cosine are computed once per pass.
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
    // The cap at 3 matters for level 1.0: pos is 4, i stays 3 and u becomes 1, which gives the
    // last stop without reading past the array.
    int i = std::min(3, int(pos));
    double u = pos - i;
    auto mix = [&](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * u); };
    return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

Track MonoMix(const Clip& clip) {
    if (!clip.IsStereo()) return clip.left;
    Track mono(clip.Frames());
    // Halving the sum keeps the mix within the range of its channels: 1.0 and 1.0 give 1.0, not
    // 2.0.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (clip.left[i] + clip.right[i]);
    return mono;
}

void DrawWave(Image& img, int x0, int y0, int w, int h, const Track& samples) {
    img.FillRect(x0, y0, w, h, kPanel);
    int mid = y0 + h / 2;
    // The guides mark -3 dB, about 0.71 of full scale: with h = 102 they lie 35 pixels from the
    // middle.
    double guide = DbToGain(-3.0) * (h / 2 - 1);
    for (int x = x0; x < x0 + w; ++x) {
        img.Set(x, mid, kAxis);
        img.Set(x, int(mid - guide), kGuide);
        img.Set(x, int(mid + guide), kGuide);
    }
    if (samples.empty()) return;
    for (int col = 0; col < w; ++col) {
        size_t from = samples.size() * size_t(col) / size_t(w);
        // With 1000 samples and 200 columns, column 3 covers samples 15 to 19. A clip shorter than
        // the panel is wide would give empty spans, so each column takes at least one sample.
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
        int top = int(mid - hi * (h / 2 - 1));
        int bottom = int(mid - lo * (h / 2 - 1));
        for (int y = top; y <= bottom; ++y) img.Set(x0 + col, y, clipped ? kClipped : kWave);
        int rmsPixels = int(rms * (h / 2 - 1));
        // Drawn after the peak span, so the RMS core lies on top of it.
        for (int y = mid - rmsPixels; y <= mid + rmsPixels; ++y) img.Set(x0 + col, y, clipped ? kClipped : kWaveCore);
    }
}

void DrawSpectrogram(Image& img, int x0, int y0, int w, int h, const Track& samples) {
    const size_t n = 1024;
    const double lowHz = 60, highHz = 16000;
    std::vector<std::vector<double>> columns(size_t(w), std::vector<double>(size_t(h), -240));
    std::vector<double> re(n), im(n), window(n);
    // The Hann window fades both ends of the frame towards zero, so cutting the sound there does
    // not smear energy across the bins.
    for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(n));
    double loudest = -240;
    for (int col = 0; col < w; ++col) {
        long centre = long(samples.size() * (col + 0.5) / w);
        for (size_t i = 0; i < n; ++i) {
            // The frame is centred on the middle of the column. Positions before the start or past
            // the end read as silence, so clips shorter than 1024 samples work too.
            long at = centre - long(n / 2) + long(i);
            re[i] = (at >= 0 && at < long(samples.size()) ? samples[size_t(at)] : 0.0) * window[i];
            im[i] = 0;
        }
        Fft(re, im);
        for (int row = 0; row < h; ++row) {
            // Each pixel row covers a slice of the log scale; take the strongest bin inside it.
            double f0 = lowHz * std::pow(highHz / lowHz, double(h - 1 - row) / h);
            // Row 0 is the top and ends at 16 kHz; the bottom row starts at 60 Hz. The upper edge
            // of a row is the lower edge of the one above.
            double f1 = lowHz * std::pow(highHz / lowHz, double(h - row) / h);
            // At 44.1 kHz a bin is about 43 Hz wide, more than a low row may cover, so every row
            // gets at least one bin and neighbours may share it.
            size_t b0 = size_t(f0 * n / kSampleRate), b1 = std::max(b0 + 1, size_t(f1 * n / kSampleRate));
            double best = 0;
            for (size_t b = b0; b < b1 && b < n / 2; ++b) best = std::max(best, std::hypot(re[b], im[b]));
            double db = GainToDb(best);
            columns[size_t(col)][size_t(row)] = db;
            loudest = std::max(loudest, db);
        }
    }
    // A second pass, because the loudest cell is known only after all columns are done. With a
    // loudest cell of -10 dB, one at -50 dB gives level 0.5.
    for (int col = 0; col < w; ++col)
        for (int row = 0; row < h; ++row)
            img.Set(x0 + col, y0 + row, Heat((columns[size_t(col)][size_t(row)] - loudest + 80.0) / 80.0));
}

}  // namespace

void DrawSoundTile(Image& image, int x, int y, int width, int height, std::string_view key, const Clip& clip) {
    image.FillRect(x, y, width, height, kBackground);
    ClipStats stats = Measure(clip);
    char figures[64];
    std::snprintf(figures, sizeof figures, "%.2fS %.1fDB", stats.seconds, stats.peakDb);
    const int pad = 4;
    DrawText(image, x + pad, y + pad, key, kText);
    DrawText(image, x + width - pad - TextWidth(figures), y + pad, figures, kText);
    int top = y + pad * 2 + kGlyphHeight;
    int inner = height - (top - y) - pad;
    // If inner is 100, the waveform gets 45 rows, then come 2 free rows and 53 for the
    // spectrogram.
    int waveHeight = inner * 45 / 100;
    Track mono = MonoMix(clip);
    DrawWave(image, x + pad, top, width - 2 * pad, waveHeight, mono);
    DrawSpectrogram(image, x + pad, top + waveHeight + 2, width - 2 * pad, inner - waveHeight - 2, mono);
}

Image ContactSheet(const std::vector<SheetEntry>& entries, int columns, int tileWidth, int tileHeight) {
    // Rounds up, so 7 entries in 3 columns take 3 rows. The column count must be above zero, and
    // each entry's clip pointer must be valid during the call.
    int rows = int((entries.size() + size_t(columns) - 1) / size_t(columns));
    // An empty list still gives a sheet one row high.
    Image sheet(columns * tileWidth, std::max(1, rows) * tileHeight, {12, 12, 16});
    for (size_t i = 0; i < entries.size(); ++i) {
        int col = int(i % size_t(columns));
        int row = int(i / size_t(columns));
        DrawSoundTile(sheet, col * tileWidth + 1, row * tileHeight + 1, tileWidth - 2, tileHeight - 2,
                      entries[i].key, *entries[i].clip);
    }
    return sheet;
}

}  // namespace sfx
