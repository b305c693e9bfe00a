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
    double s = std::sin(0.5 * kPi * left / release);
    return s * s;
}

}  // namespace

Track Tone(const ToneSpec& spec) {
    Track out = Silence(spec.seconds);
    Oscillator osc;
    Oscillator mod;
    Oscillator vib;
    Svf svf;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double hz = spec.toHz > 0 ? Glide(t, spec.hz, spec.toHz, spec.glide) : spec.hz;
        if (spec.vibratoSemis != 0) {
            double depth = spec.vibratoSemis;
            if (spec.vibratoDecay > 0) depth *= std::exp(-t / spec.vibratoDecay);
            hz *= std::pow(2.0, depth * vib.Next(Wave::Sine, spec.vibratoHz) / 12.0);
        }
        double x;
        if (spec.fmRatio > 0) {
            double index = spec.fmIndex * std::exp(-t / spec.fmDecay);
            double m = mod.Next(Wave::Sine, hz * spec.fmRatio);
            double ph = osc.Advance(hz);
            x = std::sin(kTwoPi * ph + index * m);
        } else {
            x = osc.Next(spec.wave, hz, spec.pulseWidth);
        }
        double cutoff = spec.toCutoffHz > 0 ? Glide(t, spec.cutoffHz, spec.toCutoffHz, spec.cutoffSweep) : spec.cutoffHz;
        x = Filter(svf, spec.filter, x, cutoff, spec.q);
        out[i] = float(x * Perc(t, spec.attack, spec.decay) * Tail(t, spec.seconds, spec.release));
    }
    return out;
}

Track Noise(const NoiseSpec& spec) {
    Track out = Silence(spec.seconds);
    Random rng(spec.seed);
    Svf svf;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double env = spec.hold > 0 ? Swell(t, spec.attack, spec.hold, spec.decay) : Perc(t, spec.attack, spec.decay);
        double cutoff = spec.toCutoffHz > 0 ? Glide(t, spec.cutoffHz, spec.toCutoffHz, spec.cutoffSweep) : spec.cutoffHz;
        double x = Filter(svf, spec.filter, rng.Bipolar(), cutoff, spec.q);
        out[i] = float(x * env * Tail(t, spec.seconds, 0.005));
    }
    return out;
}

Track Bell(double hz, double seconds, double brightness) {
    // Partials of a free bar / chime, with relative level and decay time.
    struct Partial { double ratio, level, decay; };
    const Partial partials[] = {
        {1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {2.76, 0.45, 0.35}, {4.07, 0.22, 0.2}, {5.40, 0.18, 0.12}, {8.93, 0.08, 0.06}};
    Track out = Silence(seconds);
    for (const Partial& p : partials) {
        double f = hz * p.ratio;
        if (f > kSampleRate * 0.45) continue;
        double level = p.ratio == 1.0 ? p.level : p.level * brightness;
        double decay = p.decay * seconds;
        double step = kTwoPi * f / kSampleRate;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = double(i) / kSampleRate;
            out[i] += float(level * std::sin(step * double(i)) * Perc(t, 0.002, decay));
        }
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] *= float(Tail(double(i) / kSampleRate, seconds, 0.05) * 0.5);
    return out;
}

Track Mallet(double hz, double seconds, double hardness) {
    Track out = Silence(seconds);
    Random rng(uint32_t(hz * 10));
    Svf knock;
    double step = kTwoPi * hz / kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kSampleRate;
        double body = std::sin(step * double(i)) * Perc(t, 0.001, seconds * 0.35);
        double overtone = std::sin(step * 3.99 * double(i)) * Perc(t, 0.0005, 0.012 + 0.01 / hardness) * 0.5 * hardness;
        double tick = knock.Band(rng.Bipolar(), hz * 6, 2.0) * Perc(t, 0.0003, 0.004) * 0.6 * hardness;
        out[i] = float((body + overtone + tick) * Tail(t, seconds, 0.03) * 0.7);
    }
    return out;
}

Track Pluck(double hz, double seconds, uint32_t seed, double brightness) {
    Track out = Silence(seconds);
    size_t period = std::max<size_t>(2, size_t(std::lround(kSampleRate / hz)));
    std::vector<double> line(period);
    Random rng(seed);
    // A darker excitation than plain white noise gives the soft, nylon-like pluck.
    OnePole shape;
    for (double& v : line) v = shape.Low(rng.Bipolar(), 800 + 6000 * brightness);
    double mean = 0;
    for (double v : line) mean += v;
    mean /= double(period);
    for (double& v : line) v -= mean;
    double loss = 0.996 - 0.004 * (1.0 - brightness);
    size_t pos = 0;
    double prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double v = line[pos];
        double next = 0.5 * (v + prev);
        prev = v;
        line[pos] = next * loss;
        pos = (pos + 1) % period;
        double t = double(i) / kSampleRate;
        out[i] = float(v * Tail(t, seconds, 0.04) * Perc(t, 0.0015, 10.0));
    }
    return out;
}

}  // namespace sfx
