// Sounds of buttons, pages and panels: short, pitched, never harsh, since they repeat all game long.
#include <algorithm>
#include <cmath>

#include "mastering.h"
#include "recipes.h"
#include "space.h"
#include "voices.h"

namespace sfx {

namespace {

// A bubble: the pitch of a freshly formed air pocket rises as it closes.
Clip Touch() {
    Track t = Tone({.seconds = 0.13, .hz = 430, .toHz = 1150, .glide = 0.045, .attack = 0.002, .decay = 0.032,
                    .fmRatio = 1.0, .fmIndex = 0.8, .fmDecay = 0.01});
    MixInto(t, Tone({.seconds = 0.06, .hz = 900, .toHz = 2100, .glide = 0.03, .attack = 0.001, .decay = 0.012}), 0, 0.2);
    return FinishEffect(t, {});
}

// The curtain sweeps across: an airy swish under a soft upward "bwip".
Clip Retry() {
    Track t = Noise({.seconds = 0.5, .seed = 11, .attack = 0.12, .hold = 0.06, .decay = 0.28,
                     .cutoffHz = 700, .toCutoffHz = 3800, .cutoffSweep = 0.3, .q = 1.4});
    Track tone = Tone({.seconds = 0.34, .hz = 330, .toHz = 700, .glide = 0.2, .wave = Wave::Triangle, .attack = 0.02,
                       .decay = 0.14, .filter = FilterKind::Low, .cutoffHz = 1800});
    MixInto(t, tone, 0.05, 0.55);
    return FinishEffect(t, {.fadeOut = 0.03});
}

// Bright "tada": quick rising arpeggio into a held, shimmering chord.
Track Brass(double hz, double seconds, double gain) {
    Track t = Tone({.seconds = seconds, .hz = hz, .wave = Wave::Saw, .attack = 0.012, .decay = seconds * 1.5,
                    .release = 0.12, .vibratoHz = 5.5, .vibratoSemis = 0.12, .filter = FilterKind::Low,
                    .cutoffHz = hz * 9, .toCutoffHz = hz * 3.5, .cutoffSweep = 0.25});
    MixInto(t, Tone({.seconds = seconds, .hz = hz, .wave = Wave::Square, .pulseWidth = 0.3, .attack = 0.01,
                     .decay = seconds, .release = 0.1, .filter = FilterKind::Low, .cutoffHz = hz * 4}),
            0, 0.4);
    for (float& v : t) v = float(v * gain);
    return t;
}

Clip Clear() {
    Track t = Silence(2.2);
    const double arpeggio[] = {67, 72, 76};    // G4 C5 E5, then the held C major
    for (int i = 0; i < 3; ++i) {
        MixInto(t, Brass(MidiToHz(arpeggio[i] + 12), 0.16, 0.7), 0.09 * i);
        MixInto(t, Bell(MidiToHz(arpeggio[i] + 24), 0.5, 0.6), 0.09 * i, 0.35);
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) MixInto(t, Brass(MidiToHz(note), 1.0, 0.45), 0.27);
    const double sparkle[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i) MixInto(t, Bell(MidiToHz(sparkle[i]), 0.6, 0.4), 0.42 + 0.06 * i, 0.5);
    return FinishEffect(AddRoom(t, 0.35, 0.55, 0.6), {.fadeOut = 0.08});
}

// Tape wound back: a warbling saw chirp that speeds up, over a little hiss.
Clip Rewind() {
    const double seconds = 0.9;
    Track t = Silence(seconds);
    Oscillator osc;
    Oscillator lfo;
    Svf band;
    Svf hissFilter;
    Random rng(23);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = double(i) / kSampleRate;
        double rate = Glide(time, 6, 20, 0.7);
        double wobble = lfo.Next(Wave::Sine, rate);
        double hz = Glide(time, 320, 1100, 0.75) * std::pow(2.0, 0.55 * wobble);
        double x = band.Band(osc.Next(Wave::Saw, hz), hz * 1.5, 1.5) / 1.5;
        double hiss = hissFilter.High(rng.Bipolar(), 4500) * 0.12;
        t[i] = float((x + hiss) * Swell(time, 0.06, 0.6, 0.24));
    }
    return FinishEffect(t, {.fadeOut = 0.02});
}

// A music box flourish for the ending: melody on mallets with a bell above, plucked chords below.
Clip Ending() {
    const double eighth = 60.0 / 140.0 / 2.0;
    struct Note { double at, midi, length; };
    const Note melody[] = {{0, 76, 1}, {1, 79, 1}, {2, 84, 2}, {4, 83, 1}, {5, 84, 1}, {6, 86, 2},
                           {8, 88, 1}, {9, 86, 1}, {10, 84, 1}, {11, 86, 1}, {12, 88, 6}};
    const Note chords[] = {{0, 60, 4}, {4, 55, 4}, {8, 57, 2}, {10, 55, 2}, {12, 60, 2}};
    Track t = Silence(3.4);
    for (const Note& n : melody) {
        double len = std::min(n.length * eighth + 0.4, 1.3);
        MixInto(t, Mallet(MidiToHz(n.midi), len), n.at * eighth, 1.0);
        MixInto(t, Bell(MidiToHz(n.midi + 12), len + 0.3, 0.5), n.at * eighth, 0.35);
    }
    Random rng(31);
    for (const Note& c : chords) {
        // Root position triads in C major, each pluck strummed a few milliseconds apart.
        bool minor = int(c.midi) % 12 == 9;
        const double triad[] = {c.midi, c.midi + (minor ? 3 : 4), c.midi + 7};
        for (int beat = 0; beat < int(c.length); beat += 2) {
            double at = (c.at + beat) * eighth;
            for (int k = 0; k < 3; ++k)
                MixInto(t, Pluck(MidiToHz(triad[k]), 0.8, rng.Next(), 0.45), at + 0.012 * k, 0.22);
            MixInto(t, Mallet(MidiToHz(c.midi - 12), 0.6, 0.5), at, 0.3);
        }
    }
    // The last chord rings on as a soft bell.
    for (double note : {72.0, 76.0, 79.0}) MixInto(t, Bell(MidiToHz(note), 1.4, 0.4), 12 * eighth, 0.2);
    t.resize(ToFrames(3.4));
    return FinishEffect(AddRoom(t, 0.3, 0.6, 0.4), {.fadeOut = 0.3});
}

// Panels: the same soft blip, up to open and down to close, so the pair reads as one gesture.
Track Blip(double from, double to, double seconds) {
    return Tone({.seconds = seconds, .hz = from, .toHz = to, .glide = seconds * 0.6, .attack = 0.003,
                 .decay = seconds * 0.4, .fmRatio = 1.0, .fmIndex = 0.6, .fmDecay = 0.03});
}

Clip Open() {
    Track t = Blip(520, 880, 0.1);
    MixInto(t, Blip(880, 1320, 0.12), 0.055, 0.8);
    return FinishEffect(t, {});
}

Clip Close() {
    Track t = Blip(1100, 700, 0.1);
    MixInto(t, Blip(700, 440, 0.14), 0.055, 0.8);
    return FinishEffect(t, {});
}

// Stage-select balls rolling by: two marimba notes alternating as the row scrolls.
Clip TopBall1() {
    Track t = Mallet(MidiToHz(79), 0.4);
    return FinishEffect(t, {});
}

Clip TopBall2() {
    Track t = Mallet(MidiToHz(84), 0.4);
    return FinishEffect(t, {});
}

// One per letter: a tiny tick that stays out of the way.
Clip Typing() {
    Track t = Tone({.seconds = 0.045, .hz = 2600, .toHz = 2200, .glide = 0.01, .attack = 0.0005, .decay = 0.005});
    MixInto(t, Noise({.seconds = 0.02, .seed = 41, .attack = 0.0003, .decay = 0.0025, .filter = FilterKind::High,
                      .cutoffHz = 5000}), 0, 0.5);
    MixInto(t, Tone({.seconds = 0.04, .hz = 900, .attack = 0.0008, .decay = 0.006}), 0, 0.4);
    return FinishEffect(t, {.peakDb = -6, .fadeIn = 0.0005, .fadeOut = 0.008});
}

// The drawn line snaps onto its part: a friendly, rounded beep.
Clip Beep() {
    const double hz = MidiToHz(86);
    Track t = Tone({.seconds = 0.13, .hz = hz, .wave = Wave::Square, .attack = 0.004, .decay = 1.0, .release = 0.035,
                    .filter = FilterKind::Low, .cutoffHz = 2600});
    MixInto(t, Tone({.seconds = 0.13, .hz = hz, .attack = 0.004, .decay = 1.0, .release = 0.035}), 0, 0.8);
    return FinishEffect(t, {.peakDb = -4});
}

// A number wheel clicks round one detent: a plastic tick with a second, smaller one.
Clip BtnNumber() {
    Track t = Silence(0.09);
    for (int i = 0; i < 2; ++i) {
        double gain = i == 0 ? 1.0 : 0.45;
        MixInto(t, Noise({.seconds = 0.02, .seed = uint32_t(51 + i), .attack = 0.0003, .decay = 0.003,
                          .cutoffHz = 3200, .q = 2.5}), 0.022 * i, gain);
        MixInto(t, Tone({.seconds = 0.04, .hz = i == 0 ? 1500.0 : 1200.0, .attack = 0.0005, .decay = 0.009}),
                0.022 * i, 0.6 * gain);
    }
    return FinishEffect(t, {.fadeIn = 0.0005});
}

}  // namespace

void AddInterfaceRecipes(std::vector<Recipe>& out) {
    out.insert(out.end(), {
        {"touch", &Touch}, {"retry", &Retry}, {"clear", &Clear}, {"rewind", &Rewind}, {"ending", &Ending},
        {"open", &Open}, {"close", &Close}, {"top_ball1", &TopBall1}, {"top_ball2", &TopBall2},
        {"typing", &Typing}, {"beep", &Beep}, {"btn_number", &BtnNumber},
    });
}

}  // namespace sfx
