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
