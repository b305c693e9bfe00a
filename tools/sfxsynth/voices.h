#pragma once
#include <cstdint>

#include "synth.h"

namespace sfx {

enum class FilterKind { None, Low, Band, High };

/// One pitched note: oscillator, optional glide, vibrato, phase modulation and filter, under a
/// percussive envelope. Most effects are one or a few of these mixed together.
struct ToneParams {
    double seconds = 0.3;
    double hz = 440;
    double toHz = 0;          ///< glide target; 0 keeps the pitch
    double glide = 0.1;       ///< seconds to reach `toHz` (exponential)
    Wave wave = Wave::Sine;
    double pulseWidth = 0.5;
    double attack = 0.003;
    double decay = 0.1;       ///< time constant of the fall after the attack
    double release = 0.01;    ///< fade into the end of the note
    double vibratoHz = 0;
    double vibratoSemis = 0;
    double vibratoDecay = 0;  ///< 0: steady vibrato, else its depth falls with this time constant
    double fmRatio = 0;       ///< modulator frequency as a multiple of the pitch; 0 = no FM
    double fmIndex = 0;
    double fmDecay = 0.05;    ///< time constant of the modulation index
    FilterKind filter = FilterKind::None;
    double cutoffHz = 2000;
    double toCutoffHz = 0;    ///< cutoff sweep target; 0 keeps it
    double cutoffSweep = 0.1;
    double q = 0.707;
};
Track Tone(const ToneParams& params);

/// Shaped, filtered white noise: hiss, whoosh, crackle bodies and transients.
struct NoiseParams {
    double seconds = 0.2;
    uint32_t seed = 1;
    double attack = 0.002;
    double hold = 0;          ///< > 0: attack, hold, then `decay` as a smooth release
    double decay = 0.05;      ///< otherwise the exponential fall's time constant
    FilterKind filter = FilterKind::Band;
    double cutoffHz = 1000;
    double toCutoffHz = 0;
    double cutoffSweep = 0.1;
    double q = 1.0;
};
Track Noise(const NoiseParams& params);

/// Struck metal bar or chime: inharmonic partials that die faster the higher they are.
Track Bell(double hz, double seconds, double brightness = 1.0);
/// Wooden bar: fundamental with a quickly fading fourth partial and a soft mallet knock.
Track Mallet(double hz, double seconds, double hardness = 1.0);
/// Plucked string (Karplus-Strong): the nylon pluck used for chords in the music.
Track Pluck(double hz, double seconds, uint32_t seed, double brightness = 0.5);

}  // namespace sfx
