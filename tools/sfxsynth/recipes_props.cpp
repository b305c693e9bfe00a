// Sounds of the props and characters: mechanisms, air, fire, a bell, a car and a grunt.
#include <algorithm>
#include <cmath>

#include "mastering.h"
#include "recipes.h"
#include "space.h"
#include "voices.h"

namespace sfx {

namespace {

// A small metal part snapping: a sharp tick and a few inharmonic ringing partials.
Track MetalClick(double hz, double ring, uint32_t seed) {
    Track t = Noise({.seconds = 0.02, .seed = seed, .attack = 0.0003, .decay = 0.0025, .filter = FilterKind::High,
                     .cutoffHz = 3500});
    for (double ratio : {1.0, 1.47, 2.09}) {
        MixInto(t, Tone({.seconds = ring * 5, .hz = hz * ratio, .attack = 0.0004, .decay = ring / ratio}), 0,
                0.4 / ratio);
    }
    return t;
}

// The latch rattles: a light click, then a fuller clack, then a little bounce.
Clip Unlock() {
    Track t = MetalClick(2700, 0.014, 161);
    MixInto(t, Tone({.seconds = 0.06, .hz = 420, .attack = 0.0008, .decay = 0.012}), 0, 0.5);
    MixInto(t, MetalClick(1850, 0.022, 162), 0.11, 1.1);
    MixInto(t, Tone({.seconds = 0.08, .hz = 320, .toHz = 240, .glide = 0.03, .attack = 0.001, .decay = 0.018}), 0.11, 0.6);
    MixInto(t, MetalClick(2300, 0.01, 163), 0.19, 0.4);
    return FinishEffect(t, {.fadeIn = 0.0005});
}

// Leaves and cloth brushing past: band noise with a grainy, uneven loudness.
Clip Brush() {
    const double seconds = 0.5;
    Track t = Noise({.seconds = seconds, .seed = 171, .attack = 0.09, .hold = 0.1, .decay = 0.28,
                     .cutoffHz = 1700, .toCutoffHz = 4200, .cutoffSweep = 0.3, .q = 0.8});
    MixInto(t, Noise({.seconds = seconds, .seed = 172, .attack = 0.07, .hold = 0.08, .decay = 0.25,
                      .cutoffHz = 800, .q = 1.0}), 0, 0.35);
    Random rng(173);
    OnePole smooth;
    double target = 1.0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i % ToFrames(0.009) == 0) target = rng.Range(0.35, 1.0);
        t[i] = float(t[i] * smooth.Low(target, 90));
    }
    return FinishEffect(t, {.fadeOut = 0.03});
}

// Taking hold and plugging in: a short swish, then a firm snap with a low thunk.
Clip Grasp() {
    Track t = Noise({.seconds = 0.08, .seed = 181, .attack = 0.015, .hold = 0.01, .decay = 0.04, .cutoffHz = 2400,
                     .q = 0.8});
    for (float& v : t) v *= 0.5f;
    MixInto(t, Tone({.seconds = 0.2, .hz = 190, .toHz = 130, .glide = 0.04, .attack = 0.0015, .decay = 0.045}), 0.055);
    MixInto(t, Noise({.seconds = 0.03, .seed = 182, .attack = 0.0004, .decay = 0.004, .cutoffHz = 1900, .q = 1.5}),
            0.055, 0.8);
    return FinishEffect(t, {});
}

// A wind-up toy car: a buzzy little engine that revs, settles and speeds away.
Clip Car() {
    const double seconds = 1.3;
    Track t = Silence(seconds);
    Oscillator firing;
    Oscillator cylinder;
    Svf body;
    Svf exhaustFilter;
    Random rng(191);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = double(i) / kSampleRate;
        double rev = Ramp(time, {{0.0, 42}, {0.12, 44}, {0.35, 78}, {0.55, 64}, {0.9, 66}, {1.3, 92}});
        double pulse = firing.Next(Wave::Square, rev, 0.22);
        double saw = cylinder.Next(Wave::Saw, rev * 2.0);
        // Uneven strokes give the putt-putt of a tiny two-stroke engine.
        double stroke = 0.65 + 0.35 * std::sin(kTwoPi * cylinder.Phase() * 0.5 + 0.3);
        double x = body.Low(0.6 * pulse + 0.5 * saw, 450 + rev * 9, 2.2);
        double exhaust = exhaustFilter.Low(rng.Bipolar(), 1400) * (pulse > 0 ? 0.9 : 0.2);
        double env = Swell(time, 0.04, 0.85, 0.4);
        t[i] = float((x * stroke + 0.35 * exhaust) * env);
    }
    return FinishEffect(t, {.maxRmsDb = -14, .fadeOut = 0.05});
}

// A lighter catches: the flint's tick, a whoosh that opens up, and a few crackles in the flame.
Clip SetFire() {
    Track t = MetalClick(3400, 0.006, 201);
    Track whoosh = Noise({.seconds = 0.85, .seed = 202, .attack = 0.1, .hold = 0.18, .decay = 0.45,
                          .filter = FilterKind::Low, .cutoffHz = 300, .toCutoffHz = 2800, .cutoffSweep = 0.22,
                          .q = 1.1});
    MixInto(t, whoosh, 0.03, 1.4);
    MixInto(t, Noise({.seconds = 0.8, .seed = 203, .attack = 0.08, .hold = 0.25, .decay = 0.35,
                      .filter = FilterKind::Low, .cutoffHz = 260}), 0.04, 1.0);
    Random rng(204);
    for (int i = 0; i < 11; ++i)
        MixInto(t, Noise({.seconds = 0.015, .seed = rng.Next(), .attack = 0.0002, .decay = 0.0015,
                          .cutoffHz = rng.Range(2200, 5200), .q = 1.5}), rng.Range(0.12, 0.8), rng.Range(0.2, 0.55));
    return FinishEffect(t, {.fadeOut = 0.05});
}

// A pump stroke: the piston's bump, then hiss rising in pitch as the pressure builds.
Clip InjectingAir() {
    Track t = Tone({.seconds = 0.08, .hz = 150, .toHz = 110, .glide = 0.03, .attack = 0.002, .decay = 0.02});
    for (float& v : t) v *= 0.5f;
    MixInto(t, Noise({.seconds = 0.5, .seed = 211, .attack = 0.06, .hold = 0.2, .decay = 0.16,
                      .cutoffHz = 2600, .toCutoffHz = 5200, .cutoffSweep = 0.34, .q = 1.3}), 0.01);
    MixInto(t, Noise({.seconds = 0.5, .seed = 212, .attack = 0.08, .hold = 0.18, .decay = 0.14,
                      .cutoffHz = 3100, .toCutoffHz = 4200, .cutoffSweep = 0.3, .q = 9.0}), 0.01, 0.8);
    return FinishEffect(t, {.maxRmsDb = -17, .fadeOut = 0.03});
}

// A caterpillar inching upwards: a nasal tone that climbs in little wiggling steps.
Clip UpImomushi() {
    const double seconds = 0.8;
    Track t = Tone({.seconds = seconds, .hz = 260, .toHz = 780, .glide = 0.7, .wave = Wave::Square,
                    .pulseWidth = 0.35, .attack = 0.02, .decay = 5.0, .release = 0.12, .vibratoHz = 9,
                    .vibratoSemis = 1.4, .filter = FilterKind::Band, .cutoffHz = 900, .toCutoffHz = 2400,
                    .cutoffSweep = 0.7, .q = 1.2});
    for (size_t i = 0; i < t.size(); ++i) {
        double time = double(i) / kSampleRate;
        double step = 0.55 + 0.45 * std::sin(kTwoPi * 9 * time - 0.5 * kPi);
        t[i] = float(t[i] * step);
    }
    return FinishEffect(t, {.fadeOut = 0.03});
}

// "Hup!": a voiced grunt from a glottal buzz through three moving formants, opened by a breathy
// "h" and shut short by the lips on "p".
Clip Bodybuilder() {
    const double seconds = 0.3;
    const double voiceAt = 0.035;   // the "h" before it
    const double closeAt = 0.2;     // lips shut
    Track t = Silence(seconds);
    Oscillator glottis;
    OnePole soften;
    Svf f1, f2, f3;
    Random rng(221);
    for (size_t i = 0; i < t.size(); ++i) {
        double time = double(i) / kSampleRate;
        double pitch = Ramp(time, {{voiceAt, 175}, {0.08, 215}, {closeAt, 160}}) * (1.0 + 0.012 * rng.Bipolar());
        double voiced = soften.Low(glottis.Next(Wave::Saw, pitch), 3000);
        double breath = rng.Bipolar();
        double voicing = SmoothStep(time, voiceAt - 0.01, voiceAt + 0.015);
        double source = voiced * voicing + breath * (0.9 - 0.8 * voicing);
        double formant1 = Ramp(time, {{0.0, 600}, {0.07, 720}, {closeAt - 0.03, 620}, {closeAt, 380}});
        double formant2 = Ramp(time, {{0.0, 1150}, {0.07, 1250}, {closeAt - 0.03, 1150}, {closeAt, 850}});
        double x = f1.Band(source, formant1, 6) / 6 + 0.6 * f2.Band(source, formant2, 9) / 9 +
                   0.3 * f3.Band(source, 2650, 12) / 12;
        double breathEnv = Swell(time, 0.012, voiceAt - 0.012, 0.02) * 0.35;
        double voiceEnv = Swell(time - voiceAt + 0.01, 0.012, closeAt - voiceAt - 0.02, 0.018) *
                          Ramp(time, {{voiceAt, 1.0}, {0.09, 1.0}, {closeAt, 0.75}});
        t[i] = float(x * std::max(breathEnv, voiceEnv));
    }
    // The lips part again after the "p": a tiny puff.
    MixInto(t, Noise({.seconds = 0.04, .seed = 222, .attack = 0.001, .decay = 0.006, .filter = FilterKind::Low,
                      .cutoffHz = 900}), closeAt + 0.03, 0.06);
    return FinishEffect(t, {});
}

// "Ding-dong": two chime bars a major third apart in a small hallway.
Clip HouseBell() {
    Track t = Silence(2.0);
    MixInto(t, Bell(MidiToHz(76), 1.4, 0.7), 0);
    MixInto(t, Bell(MidiToHz(72), 1.5, 0.7), 0.5, 0.95);
    return FinishEffect(AddRoom(t, 0.3, 0.5, 0.2), {.fadeOut = 0.2});
}

// A roller shutter going up: the slats click over the drum faster and faster, over a metal rumble,
// and it stops with a clunk.
Clip OpenShutter() {
    Random rng(231);
    Track t = Noise({.seconds = 0.9, .seed = 232, .attack = 0.05, .hold = 0.5, .decay = 0.12, .cutoffHz = 380,
                     .q = 0.9});
    for (float& v : t) v *= 0.6f;
    double at = 0;
    double rate = 16;
    while (at < 0.62) {
        MixInto(t, Noise({.seconds = 0.02, .seed = rng.Next(), .attack = 0.0004, .decay = 0.004, .cutoffHz = 2300,
                          .q = 2.0}), at, rng.Range(0.6, 0.9));
        MixInto(t, Tone({.seconds = 0.05, .hz = rng.Range(880, 1250), .attack = 0.0005, .decay = 0.012}), at, 0.35);
        at += 1.0 / rate;
        rate = std::min(34.0, rate * 1.06);
    }
    MixInto(t, Tone({.seconds = 0.2, .hz = 150, .toHz = 100, .glide = 0.04, .attack = 0.001, .decay = 0.05}), 0.66, 0.5);
    MixInto(t, MetalClick(1500, 0.02, 233), 0.66, 0.45);
    return FinishEffect(t, {.fadeOut = 0.04});
}

// A camera: the shutter opens, the mirror slaps, the shutter closes, and the film winds on.
Clip CameraShutter() {
    Track t = MetalClick(2300, 0.006, 241);
    MixInto(t, Noise({.seconds = 0.06, .seed = 242, .attack = 0.0008, .decay = 0.012, .cutoffHz = 1200, .q = 1.0}),
            0.04, 0.9);
    MixInto(t, Tone({.seconds = 0.08, .hz = 620, .toHz = 480, .glide = 0.02, .attack = 0.001, .decay = 0.014}), 0.04, 0.5);
    MixInto(t, MetalClick(1800, 0.008, 243), 0.11, 0.9);
    Track whir = Tone({.seconds = 0.2, .hz = 190, .toHz = 240, .glide = 0.2, .wave = Wave::Square, .attack = 0.02,
                       .decay = 2.0, .release = 0.06, .filter = FilterKind::Band, .cutoffHz = 1300, .q = 2.0});
    MixInto(t, whir, 0.16, 0.25);
    return FinishEffect(t, {.fadeIn = 0.0005, .fadeOut = 0.02});
}

}  // namespace

void AddPropRecipes(std::vector<Recipe>& out) {
    out.insert(out.end(), {
        {"unlock", &Unlock}, {"brush", &Brush}, {"grasp", &Grasp}, {"car", &Car}, {"setFire", &SetFire},
        {"injecting_air", &InjectingAir}, {"up_imomushi", &UpImomushi}, {"bodybuilder", &Bodybuilder},
        {"house_bell", &HouseBell}, {"open_shutter", &OpenShutter}, {"camera_shutter", &CameraShutter},
    });
}

}  // namespace sfx
