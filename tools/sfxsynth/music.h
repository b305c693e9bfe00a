#pragma once
#include <string_view>
#include <vector>

#include "synth.h"

namespace sfx {

inline constexpr double kMusicBpm = 120.0;
inline constexpr int kMusicBars = 16;

/// Length of one lap of the music: whole 4/4 bars, so the loop lands on the downbeat.
double MusicLoopSeconds();

/// The game's one tune, a seamless stereo loop.
Clip RenderMusic();

/// The instrument groups of the arrangement, for rendering some of them alone (to balance the mix).
enum MusicPart : unsigned {
    kPartMelody = 1u << 0,
    kPartBass = 1u << 1,
    kPartChords = 1u << 2,
    kPartArpeggio = 1u << 3,
    kPartDrums = 1u << 4,
    kAllMusicParts = 0x1f,
};
/// Only the parts in `parts`, at their levels in the full mix (not normalised).
Clip RenderMusicParts(unsigned parts);

/// One note of a part: start and length in eighths from the start of the bar, pitch as MIDI.
struct ScoreNote {
    double at;
    double length;
    int midi;
};

/// Reads one bar written as "B4:1 D5:1 G5:2 r:2 ..." (lengths in eighths, "r" for a rest).
/// Throws std::invalid_argument on a bad token or when the bar does not add up to `eighths`.
std::vector<ScoreNote> ParseBar(std::string_view text, double eighths = 8);

}  // namespace sfx
