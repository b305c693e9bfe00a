/*
 * Measures clips and brings raw audio to its final level. An effect passes through offset removal,
 * tail trimming, edge fades and gain, in an order where each step relies on the one before; a loop
 * gets only a constant shift and one gain, because filtering or fading it would open a seam. The
 * functions share no state and work on the tracks they are given.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

double Peak(const Track& t) {
    double peak = 0;
    for (float v : t) peak = std::max(peak, double(std::abs(v)));
    return peak;
}

double Rms(const Track& t) {
    if (t.empty()) return 0;
    double sum = 0;
    for (float v : t) sum += double(v) * v;
    return std::sqrt(sum / double(t.size()));
}

double Mean(const Track& t) {
    if (t.empty()) return 0;
    double sum = 0;
    for (float v : t) sum += v;
    return sum / double(t.size());
}

void Scale(Track& t, double gain) {
    for (float& v : t) v = float(v * gain);
}

}  // namespace

ClipStats Measure(const Clip& clip) {
    ClipStats stats;
    stats.seconds = clip.Seconds();
    const Track* channels[2] = {&clip.left, clip.IsStereo() ? &clip.right : nullptr};
    // Capping at the clip's length keeps the backward scan from running past the start of a very
    // short clip.
    size_t edge = std::min(clip.Frames(), ToFrames(0.001));
    double peak = 0;
    double energy = 0;
    size_t count = 0;
    for (const Track* ch : channels) {
        if (!ch || ch->empty()) continue;
        const Track& t = *ch;
        peak = std::max(peak, Peak(t));
        for (float v : t) energy += double(v) * v;
        count += t.size();
        stats.dcOffset = std::max(stats.dcOffset, std::abs(Mean(t)));
        stats.edgeStart = std::max(stats.edgeStart, double(std::abs(t.front())));
        for (size_t i = 0; i < edge; ++i) stats.edgeEnd = std::max(stats.edgeEnd, double(std::abs(t[t.size() - 1 - i])));
        stats.seamJump = std::max(stats.seamJump, double(std::abs(t.back() - t.front())));
        for (size_t i = 1; i < t.size(); ++i) stats.maxStep = std::max(stats.maxStep, double(std::abs(t[i] - t[i - 1])));
    }
    stats.peakDb = GainToDb(peak);
    // Energy is pooled over both channels before the root, so this is not an average of two RMS
    // values.
    stats.rmsDb = count ? GainToDb(std::sqrt(energy / double(count))) : -240;
    return stats;
}

void RemoveDc(Track& track) {
    // A 12 Hz high-pass run forwards and backwards keeps the timing of transients intact.
    OnePole forward;
    for (float& v : track) v = float(forward.High(v, 12.0));
    // A fresh filter keeps the state left by the forward pass out of the backward one.
    OnePole backward;
    for (auto it = track.rbegin(); it != track.rend(); ++it) *it = float(backward.High(*it, 12.0));
    double mean = Mean(track);
    for (float& v : track) v = float(v - mean);
}

void FadeEdges(Track& track, double fadeIn, double fadeOut) {
    size_t n = track.size();
    size_t in = std::min(n, ToFrames(fadeIn));
    size_t out = std::min(n, ToFrames(fadeOut));
    for (size_t i = 0; i < in; ++i) {
        // The squared sine starts at exactly 0 and reaches 0.5 halfway, so the outermost sample is
        // silent. A zero-length fade skips the loop and with it the division.
        double s = std::sin(0.5 * kPi * double(i) / double(in));
        track[i] = float(track[i] * s * s);
    }
    for (size_t i = 0; i < out; ++i) {
        double s = std::sin(0.5 * kPi * double(i) / double(out));
        track[n - 1 - i] = float(track[n - 1 - i] * s * s);
    }
}

void TrimTail(Track& track, double thresholdDb) {
    // The threshold is negative and relative to the peak. A silent track gives a limit of 0, which
    // no sample is below, so nothing is cut.
    double limit = Peak(track) * DbToGain(thresholdDb);
    size_t end = track.size();
    while (end > 0 && std::abs(track[end - 1]) < limit) --end;
    end = std::min(track.size(), end + ToFrames(0.01));
    track.resize(end);
}

Clip FinishEffect(Track raw, const FinishParams& params) {
    // The offset goes first because it could hold the tail above the trim limit, and fading waits
    // until the final end is known.
    RemoveDc(raw);
    TrimTail(raw, -66.0);
    FadeEdges(raw, params.fadeIn, params.fadeOut);
    double peak = Peak(raw);
    double rms = Rms(raw);
    if (peak > 0) {
        double gain = DbToGain(params.peakDb) / peak;
        double rmsLimit = DbToGain(params.maxRmsDb);
        // The RMS cap wins over the peak target. With the default limits, a peak of 0.5 and RMS of
        // 0.2 ask for a gain of 1.416, but that gives an RMS of 0.283, over 0.178, so the gain
        // drops to 0.889.
        if (rms * gain > rmsLimit) gain = rmsLimit / rms;
        Scale(raw, gain);
    }
    // Fading after the mean was removed leaves a sliver of offset: take it out with the same
    // window the fades used, so the edges stay silent and no step appears.
    Track window(raw.size(), 1.0f);
    FadeEdges(window, params.fadeIn, params.fadeOut);
    double windowSum = 0;
    for (float w : window) windowSum += w;
    // Dividing by the window's sum makes the weighted subtraction cancel the whole mean: 1000
    // samples with mean 0.0009 and window sum 900 give an offset of 0.001.
    double offset = windowSum > 0 ? Mean(raw) * double(raw.size()) / windowSum : 0.0;
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = float(raw[i] - offset * window[i]);
    Clip clip;
    clip.left = std::move(raw);
    return clip;
}

void FinishLoop(Clip& clip, double peakDb) {
    for (Track* ch : {&clip.left, &clip.right}) {
        // A constant shift leaves the step from last to first sample unchanged.
        double mean = Mean(*ch);
        for (float& v : *ch) v = float(v - mean);
    }
    double peak = std::max(Peak(clip.left), Peak(clip.right));
    if (peak > 0) {
        // Both channels take the same gain, from the louder one's peak, to keep the stereo
        // balance.
        Scale(clip.left, DbToGain(peakDb) / peak);
        Scale(clip.right, DbToGain(peakDb) / peak);
    }
}

}  // namespace sfx
