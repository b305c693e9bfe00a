#pragma once
#include "synth.h"

namespace sfx {

/// Loudness and cleanliness figures of a clip (all channels together).
struct ClipStats {
    double seconds = 0;
    double peakDb = -240;
    double rmsDb = -240;
    double dcOffset = 0;      ///< largest per-channel mean, full scale = 1
    double edgeStart = 0;     ///< |first sample|: a clip must start from silence
    double edgeEnd = 0;       ///< largest |sample| in the last millisecond: it must have faded out
    double seamJump = 0;      ///< |last - first| sample, the step a loop makes when it wraps
    double maxStep = 0;       ///< largest step between neighbouring samples inside the clip
};
ClipStats Measure(const Clip& clip);

struct FinishParams {
    double peakDb = -3.0;
    /// Sustained sounds stay no louder than this, whatever their peak.
    double maxRmsDb = -15.0;
    double fadeIn = 0.002;
    double fadeOut = 0.01;
};

/// Turns a raw effect track into a clean clip: DC removed, edges faded to silence, level set.
Clip FinishEffect(Track raw, const FinishParams& params);
/// For a seamless loop: removes DC without touching the edges and sets the peak level.
void FinishLoop(Clip& clip, double peakDb);

void RemoveDc(Track& track);
void FadeEdges(Track& track, double fadeIn, double fadeOut);
/// Cuts trailing samples quieter than `thresholdDb` below the peak, keeping a short tail.
void TrimTail(Track& track, double thresholdDb);

}  // namespace sfx
