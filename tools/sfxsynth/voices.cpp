/*
 * Renders complete notes and noise bursts into mono tracks. The renderers allocate a silent track
 * of the requested length, fill it from generators and filters local to the call, and shape it
 * with an envelope and the closing fade in Tail. No state survives a call, so equal arguments give
 * equal tracks, noise included. Tone and Noise are driven by parameter structs, while Bell, Mallet
 * and Pluck build fixed instrument models.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

double Filter(Svf& svf, FilterKind kind, double x, double hz, double q) {
    switch (kind) {
    case FilterKind::None: return x;
    case FilterKind::Low: return svf.Low(x, hz, q);
    // Normalised so the centre passes at unit gain whatever the width.
    case FilterKind::Band: return svf.Band(x, hz, q) / q;
    case FilterKind::High: return svf.High(x, hz, q);
    }
    return x;
}

// Fades the last `release` seconds so every note ends on silence.
double Tail(double t, double seconds, double release) {
    if (release <= 0) return 1.0;
    double left = seconds - t;
    if (left >= release) return 1.0;
    if (left <= 0) return 0.0;
    // The squared sine meets both ends with zero slope and passes 0.5 halfway through the fade.
    double s = std::sin(0.5 * kPi * left / release);
    return s * s;
}

}  // namespace

Track Tone(const ToneParams& params) {
    Track out = Silence(params.seconds);
    Oscillator osc;
    Oscillator mod;
    Oscillator vib;
    Svf svf;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double hz = params.toHz > 0 ? Glide(t, params.hz, params.toHz, params.glide) : params.hz;
        if (params.vibratoSemis != 0) {
            double depth = params.vibratoSemis;
            if (params.vibratoDecay > 0) depth *= std::exp(-t / params.vibratoDecay);
            // The depth is in semitones, so the pitch is scaled rather than shifted: a depth of 12
            // swings between half and double the frequency. This follows the glide, so vibrato
            // rides on the moving pitch.
            hz *= std::exp2(depth * vib.Next(Wave::Sine, params.vibratoHz) / 12.0);
        }
        double x;
        if (params.fmRatio > 0) {
            // In this branch the carrier is a plain sine, so wave and pulseWidth have no effect.
            // The falling index makes the note start bright and settle towards a pure tone.
            double index = params.fmIndex * std::exp(-t / params.fmDecay);
            double m = mod.Next(Wave::Sine, hz * params.fmRatio);
            double ph = osc.Advance(hz);
            // The modulator offsets only the phase that is read, in radians; the oscillator's own
            // phase keeps advancing at the note's pitch.
            x = std::sin(kTwoPi * ph + index * m);
        } else {
            x = osc.Next(params.wave, hz, params.pulseWidth);
        }
        double cutoff = params.toCutoffHz > 0 ? Glide(t, params.cutoffHz, params.toCutoffHz, params.cutoffSweep) : params.cutoffHz;
        x = Filter(svf, params.filter, x, cutoff, params.q);
        out[i] = float(x * Perc(t, params.attack, params.decay) * Tail(t, params.seconds, params.release));
    }
    return out;
}

Track Noise(const NoiseParams& params) {
    Track out = Silence(params.seconds);
    Random rng(params.seed);
    Svf svf;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double env = params.hold > 0 ? Swell(t, params.attack, params.hold, params.decay) : Perc(t, params.attack, params.decay);
        double cutoff = params.toCutoffHz > 0 ? Glide(t, params.cutoffHz, params.toCutoffHz, params.cutoffSweep) : params.cutoffHz;
        double x = Filter(svf, params.filter, rng.Bipolar(), cutoff, params.q);
        // The 5 ms fade also covers bursts whose envelope has not reached zero when the track
        // ends.
        out[i] = float(x * env * Tail(t, params.seconds, 0.005));
    }
    return out;
}

namespace {

// A decaying sine by recurrence: a few multiplies a sample instead of sin() and exp().
class DecayingSine {
public:
    // The level falls to 1/e after decaySeconds; the lower limit there avoids a division by zero.
    DecayingSine(double hz, double decaySeconds, double level)
        : m_cos(std::cos(kTwoPi * hz / kSampleRate)),
          m_sin(std::sin(kTwoPi * hz / kSampleRate)),
          m_fall(std::exp(-1.0 / (std::max(decaySeconds, 1e-5) * kSampleRate))),
          m_level(level) {}
    double Next() {
        double out = m_y * m_level;
        // Rotates the point (m_x, m_y) by one sample's angle. The new x waits in a local because
        // the next line still needs the old one.
        double x = m_x * m_cos - m_y * m_sin;
        m_y = m_x * m_sin + m_y * m_cos;
        m_x = x;
        m_level *= m_fall;
        return out;
    }

private:
    double m_cos, m_sin, m_fall, m_level;
    double m_x = 1, m_y = 0;
};

// Rises smoothly over `attack` so that a struck partial starts without a click.
double Onset(double t, double attack) { return t >= attack ? 1.0 : Perc(t, attack, 1.0); }

}  // namespace

Track Bell(double hz, double seconds, double brightness) {
    // Partials of a free bar / chime, with relative level and decay time.
    struct Partial { double ratio, level, decay; };
    const Partial partials[] = {
        {1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {2.76, 0.45, 0.35}, {4.07, 0.22, 0.2}, {5.40, 0.18, 0.12}, {8.93, 0.08, 0.06}};
    Track out = Silence(seconds);
    for (const Partial& p : partials) {
        double f = hz * p.ratio;
        // Partials above 19845 Hz are dropped, since they would come close to folding back as
        // false tones. For a 4000 Hz bell, 4.07 (16280 Hz) stays but 5.40 (21600 Hz) goes.
        if (f > kSampleRate * 0.45) continue;
        // Brightness leaves the fundamental alone, so 0 reduces the bell to a single sine.
        double level = p.ratio == 1.0 ? p.level : p.level * brightness;
        // Decay times scale with the note, so a longer note is a bar left to ring.
        DecayingSine partial(f, p.decay * seconds * 0.45, level);
        for (size_t i = 0; i < out.size(); ++i) out[i] += float(partial.Next());
    }
    size_t attack = ToFrames(0.002);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double gain = Tail(t, seconds, 0.05) * 0.5;
        if (i < attack) gain *= Onset(t, 0.002);
        out[i] *= float(gain);
    }
    return out;
}

Track Mallet(double hz, double seconds, double hardness) {
    Track out = Silence(seconds);
    // Seeding from the pitch gives a note the same knock whenever it is rendered.
    Random rng(uint32_t(hz * 10));
    Svf knock;
    DecayingSine body(hz, seconds * 0.35, 1.0);
    // A harder mallet makes this partial louder but shorter: hardness 1 gives level 0.5 and 22 ms,
    // 0.5 gives 0.25 and 32 ms. Hardness must not be zero.
    DecayingSine overtone(hz * 3.99, 0.012 + 0.01 / hardness, 0.5 * hardness);
    // After 30 ms the knock's 4 ms decay has left under a thousandth of its level, so the noise
    // and filter work can stop.
    size_t tickLength = ToFrames(0.03);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double x = body.Next() * Onset(t, 0.001) + overtone.Next() * Onset(t, 0.0005);
        if (i < tickLength) x += knock.Band(rng.Bipolar(), hz * 6, 2.0) * Perc(t, 0.0003, 0.004) * 0.6 * hardness;
        out[i] = float(x * Tail(t, seconds, 0.03) * 0.7);
    }
    return out;
}

Track Pluck(double hz, double seconds, uint32_t seed, double brightness) {
    Track out = Silence(seconds);
    // The line holds one cycle of the string: 440 Hz gives 100 samples. The minimum of 2 keeps it
    // from being empty at extreme pitches.
    size_t period = std::max<size_t>(2, size_t(std::lround(kSampleRate / hz)));
    std::vector<double> line(period);
    Random rng(seed);
    // A darker excitation than plain white noise gives the soft, nylon-like pluck.
    OnePole shape;
    for (double& v : line) v = shape.Low(rng.Bipolar(), 800 + 6000 * brightness);
    // The averaging in the loop does not weaken a constant, so an offset left in the line would
    // outlast the string's harmonics.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= double(period);
    for (double& v : line) v -= mean;
    // This is the gain per trip round the line: 0.996 at brightness 1, 0.992 at 0.
    double loss = 0.996 - 0.004 * (1.0 - brightness);
    size_t pos = 0;
    double prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double v = line[pos];
        // Averaging neighbouring samples takes more from high harmonics on each trip, so the tone
        // mellows as it rings.
        double next = 0.5 * (v + prev);
        prev = v;
        line[pos] = next * loss;
        if (++pos == period) pos = 0;
        double t = double(i) / kSampleRate;
        // With a 10 s decay, Perc serves mainly as a 1.5 ms attack; the string's own loss shapes
        // the fall.
        out[i] = float(v * Tail(t, seconds, 0.04) * Perc(t, 0.0015, 10.0));
    }
    return out;
}

}  // namespace sfx
