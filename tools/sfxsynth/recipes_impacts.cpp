// Bumps, hits, pops and bites: things touching things. Rounded and rubbery rather than hard, so
// that they match the soft shapes of the art.
#include <algorithm>
#include <cmath>

#include "mastering.h"
#include "recipes.h"
#include "voices.h"

namespace sfx {

namespace {

// The hero bumps into something: a short falling "bonk" with a quick wobble, like a rubber ball
// squashing, pitched high enough to carry on a phone's small speaker.
Track RubberBump(double fromHz, double toHz, double decay, double wobble, double knock) {
    Track t = Tone({.seconds = decay * 5.0, .hz = fromHz, .toHz = toHz, .glide = decay * 0.8, .attack = 0.002,
                    .decay = decay, .vibratoHz = 19, .vibratoSemis = wobble, .vibratoDecay = decay,
                    .fmRatio = 1.0, .fmIndex = knock, .fmDecay = decay * 0.4});
    MixInto(t, Noise({.seconds = 0.05, .seed = 61, .attack = 0.0008, .decay = 0.008, .filter = FilterKind::Low,
                      .cutoffHz = 600}), 0, 0.6);
    return t;
}

Clip PomboHitSoft() { return FinishEffect(RubberBump(300, 165, 0.05, 0.9, 1.2), {}); }

Clip PomboHitHard() {
    Track t = RubberBump(420, 175, 0.055, 1.3, 2.4);
    MixInto(t, Noise({.seconds = 0.03, .seed = 62, .attack = 0.0004, .decay = 0.004, .cutoffHz = 1700, .q = 0.9}), 0, 0.6);
    MixInto(t, Tone({.seconds = 0.12, .hz = 140, .toHz = 80, .glide = 0.04, .attack = 0.001, .decay = 0.025}), 0, 0.6);
    return FinishEffect(t, {});
}

// A springy "bwoop" that climbs.
Clip Jump() {
    Track t = Tone({.seconds = 0.3, .hz = 220, .toHz = 900, .glide = 0.17, .wave = Wave::Square, .pulseWidth = 0.3,
                    .attack = 0.004, .decay = 0.12, .filter = FilterKind::Low, .cutoffHz = 2400});
    MixInto(t, Tone({.seconds = 0.3, .hz = 220, .toHz = 900, .glide = 0.17, .attack = 0.004, .decay = 0.12}), 0, 0.6);
    return FinishEffect(t, {.fadeOut = 0.02});
}

// Something lands in place: a low plop, the water-drop shape of "touch" an octave down, with a thump.
Clip Drop() {
    Track t = Tone({.seconds = 0.24, .hz = 190, .toHz = 640, .glide = 0.065, .attack = 0.002, .decay = 0.055,
                    .fmRatio = 1.0, .fmIndex = 0.6, .fmDecay = 0.02});
    MixInto(t, Tone({.seconds = 0.15, .hz = 120, .toHz = 70, .glide = 0.05, .attack = 0.002, .decay = 0.035}), 0, 0.7);
    return FinishEffect(t, {});
}

// A heavy thing lands: a deep falling thump with a wooden knock and dust, warmed by saturation
// so that the small speakers of a phone still carry it.
Clip Dosun() {
    Track t = Tone({.seconds = 0.7, .hz = 130, .toHz = 55, .glide = 0.12, .attack = 0.002, .decay = 0.15});
    MixInto(t, Tone({.seconds = 0.25, .hz = 260, .toHz = 150, .glide = 0.04, .attack = 0.001, .decay = 0.05}), 0, 0.9);
    MixInto(t, Noise({.seconds = 0.4, .seed = 71, .attack = 0.001, .decay = 0.05, .filter = FilterKind::Low,
                      .cutoffHz = 400}), 0, 1.6);
    MixInto(t, Noise({.seconds = 0.5, .seed = 72, .attack = 0.01, .decay = 0.12, .cutoffHz = 900, .q = 0.8}), 0.01, 0.15);
    for (float& v : t) v = float(SoftClip(v * 2.5));
    return FinishEffect(t, {.fadeOut = 0.05});
}

// Wood giving way: a thud, a crack, then splinters that thin out.
Track Splinters(int count, double spread, uint32_t seed) {
    Random rng(seed);
    Track t = Silence(spread + 0.1);
    for (int i = 0; i < count; ++i) {
        double u = rng.Unit();
        double at = spread * u * u;
        double gain = (0.35 + 0.65 * rng.Unit()) * (1.0 - 0.7 * at / spread);
        MixInto(t, Noise({.seconds = 0.05, .seed = rng.Next(), .attack = 0.0005, .decay = rng.Range(0.004, 0.014),
                          .cutoffHz = rng.Range(900, 3400), .q = 3.0}), at, gain);
        MixInto(t, Tone({.seconds = 0.06, .hz = rng.Range(380, 1300), .attack = 0.0007, .decay = 0.012}), at, 0.3 * gain);
    }
    return t;
}

Track WoodCrash(double seconds, int splinters, double spread, uint32_t seed) {
    Track t = Tone({.seconds = 0.3, .hz = 130, .toHz = 65, .glide = 0.06, .attack = 0.002, .decay = 0.06});
    MixInto(t, Noise({.seconds = seconds, .seed = seed, .attack = 0.001, .decay = spread * 0.3,
                      .filter = FilterKind::Low, .cutoffHz = 3200, .toCutoffHz = 900, .cutoffSweep = spread}), 0, 0.9);
    MixInto(t, Splinters(splinters, spread, seed + 1), 0.008, 0.9);
    t.resize(ToFrames(seconds), 0.0f);
    return t;
}

Clip Break() { return FinishEffect(WoodCrash(0.85, 16, 0.5, 81), {.fadeOut = 0.04}); }

Clip BreakShort() { return FinishEffect(WoodCrash(0.4, 6, 0.18, 91), {.fadeOut = 0.03}); }

// Plastic giving way under a weight: two bright snaps, a hollow knock of the shell, and a
// short trickle of ticks as the crack runs on.
Clip Crack() {
    Track t = Noise({.seconds = 0.05, .seed = 95, .attack = 0.0003, .decay = 0.006, .cutoffHz = 3600, .q = 2.2});
    MixInto(t, Tone({.seconds = 0.08, .hz = 1750, .toHz = 1200, .glide = 0.02, .attack = 0.0004, .decay = 0.012}), 0, 0.35);
    MixInto(t, Noise({.seconds = 0.05, .seed = 96, .attack = 0.0003, .decay = 0.005, .cutoffHz = 2700, .q = 2.0}), 0.032, 0.7);
    MixInto(t, Tone({.seconds = 0.15, .hz = 520, .toHz = 380, .glide = 0.03, .attack = 0.001, .decay = 0.03}), 0.004, 0.45);
    MixInto(t, Splinters(5, 0.12, 97), 0.05, 0.5);
    return FinishEffect(t, {.fadeOut = 0.02});
}

// A drum skin struck with a little hammer: tom body, skin rattle, and the hammer's wooden knock.
Clip HitDrumWithHammer() {
    Track t = Tone({.seconds = 0.6, .hz = 215, .toHz = 140, .glide = 0.06, .attack = 0.001, .decay = 0.16});
    MixInto(t, Tone({.seconds = 0.3, .hz = 330, .toHz = 230, .glide = 0.05, .attack = 0.001, .decay = 0.05}), 0, 0.4);
    MixInto(t, Noise({.seconds = 0.2, .seed = 101, .attack = 0.0008, .decay = 0.03, .cutoffHz = 1800, .q = 0.8}), 0, 0.5);
    MixInto(t, Tone({.seconds = 0.05, .hz = 950, .attack = 0.0005, .decay = 0.008}), 0, 0.35);
    return FinishEffect(t, {.fadeOut = 0.03});
}

// A beak on wood: a dry woodblock knock.
Clip Click() {
    Track t = Tone({.seconds = 0.08, .hz = 1150, .attack = 0.0005, .decay = 0.012, .fmRatio = 1.51, .fmIndex = 2.0,
                    .fmDecay = 0.004});
    MixInto(t, Tone({.seconds = 0.04, .hz = 2450, .attack = 0.0004, .decay = 0.005}), 0, 0.3);
    MixInto(t, Noise({.seconds = 0.02, .seed = 111, .attack = 0.0003, .decay = 0.0025, .cutoffHz = 2200, .q = 1.2}), 0, 0.5);
    return FinishEffect(t, {.fadeIn = 0.0005});
}

// "Nom nom": two soft bites, each a muffled crunch over a low mouth tone.
Track Bite(uint32_t seed) {
    Random rng(seed);
    Track t = Tone({.seconds = 0.12, .hz = 210, .toHz = 140, .glide = 0.05, .attack = 0.004, .decay = 0.035});
    MixInto(t, Noise({.seconds = 0.1, .seed = seed, .attack = 0.002, .decay = 0.025, .filter = FilterKind::Low,
                      .cutoffHz = 1400}), 0, 0.6);
    for (int i = 0; i < 5; ++i)
        MixInto(t, Noise({.seconds = 0.02, .seed = rng.Next(), .attack = 0.0004, .decay = 0.003,
                          .cutoffHz = rng.Range(1800, 3200), .q = 2.0}), rng.Range(0, 0.045), rng.Range(0.2, 0.45));
    return t;
}

Clip Eat() {
    Track t = Bite(121);
    MixInto(t, Bite(122), 0.15, 0.8);
    return FinishEffect(t, {});
}

// A mushroom springs up: a wet squish, then a boing whose wobble settles.
Clip Fungus() {
    Track t = Noise({.seconds = 0.1, .seed = 131, .attack = 0.004, .hold = 0.01, .decay = 0.05,
                     .cutoffHz = 900, .toCutoffHz = 350, .cutoffSweep = 0.06, .q = 2.5});
    MixInto(t, Tone({.seconds = 0.6, .hz = 170, .toHz = 340, .glide = 0.08, .attack = 0.006, .decay = 0.2,
                     .vibratoHz = 11, .vibratoSemis = 2.5, .vibratoDecay = 0.22, .fmRatio = 2.0, .fmIndex = 0.9,
                     .fmDecay = 0.12}),
            0.02, 0.9);
    return FinishEffect(t, {.fadeOut = 0.04});
}

// A sip through a straw: a short suck of air, then a rising pop as it lets go.
Clip Supo() {
    Track t = Noise({.seconds = 0.09, .seed = 141, .attack = 0.02, .hold = 0.02, .decay = 0.03,
                     .filter = FilterKind::Low, .cutoffHz = 600, .toCutoffHz = 2400, .cutoffSweep = 0.06, .q = 1.5});
    for (float& v : t) v *= 0.5f;
    MixInto(t, Tone({.seconds = 0.16, .hz = 480, .toHz = 1500, .glide = 0.025, .attack = 0.001, .decay = 0.035,
                     .fmRatio = 0.5, .fmIndex = 1.0, .fmDecay = 0.02}), 0.065);
    MixInto(t, Tone({.seconds = 0.1, .hz = 260, .attack = 0.001, .decay = 0.025}), 0.065, 0.5);
    return FinishEffect(t, {});
}

// Kernels popping one after another, each a tiny bubble with a crisp edge.
Clip BurstPopcorn() {
    Random rng(151);
    const double times[] = {0.0, 0.085, 0.16, 0.27, 0.31, 0.43, 0.56};
    Track t = Silence(0.75);
    for (double at : times) {
        double hz = rng.Range(520, 1100);
        double gain = rng.Range(0.6, 1.0);
        MixInto(t, Tone({.seconds = 0.08, .hz = hz, .toHz = hz * 1.8, .glide = 0.015, .attack = 0.0008, .decay = 0.018}),
                at, gain);
        MixInto(t, Noise({.seconds = 0.02, .seed = rng.Next(), .attack = 0.0003, .decay = 0.003, .cutoffHz = 2600,
                          .q = 1.0}), at, 0.5 * gain);
        MixInto(t, Tone({.seconds = 0.05, .hz = 180, .attack = 0.001, .decay = 0.012}), at, 0.3 * gain);
    }
    return FinishEffect(t, {});
}

}  // namespace

void AddImpactRecipes(std::vector<Recipe>& out) {
    out.insert(out.end(), {
        {"pombo_hit_soft", &PomboHitSoft}, {"pombo_hit_hard", &PomboHitHard}, {"jump", &Jump}, {"drop", &Drop},
        {"dosun", &Dosun}, {"break", &Break}, {"break_short", &BreakShort}, {"crack", &Crack},
        {"hit_drum_with_hammer", &HitDrumWithHammer}, {"click", &Click}, {"eat", &Eat}, {"fungus", &Fungus},
        {"supo", &Supo}, {"burst_popcorn", &BurstPopcorn},
    });
}

}  // namespace sfx
