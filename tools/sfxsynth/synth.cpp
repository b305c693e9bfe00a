/*
 * Computes the raw material of a sound sample by sample: unit conversions, mixing, seeded noise,
 * an oscillator, filters and envelopes. The oscillator, filters and noise source keep state
 * between calls, so a voice needs its own instances and must call them once per sample, in order.
 * The envelope functions depend only on the time passed in and can be evaluated anywhere.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Track Silence(double seconds) { return Track(ToFrames(seconds), 0.0f); }

// Rounds to the nearest frame, so 0.002 s (88.2 samples) gives 88; negative times count as zero.
size_t ToFrames(double seconds) { return seconds <= 0 ? 0 : size_t(std::lround(seconds * kSampleRate)); }

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

double GainToDb(double gain) { return gain <= 1e-12 ? -240.0 : 20.0 * std::log10(gain); }

void MixInto(Track& dst, const Track& src, double atSeconds, double gain) {
    size_t start = ToFrames(atSeconds);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += float(src[i] * gain);
}

// The added constant keeps seed 0 from producing a zero state, which xorshift could never leave.
Random::Random(uint32_t seed) : m_state(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

uint32_t Random::Next() {
    // xorshift64*: plenty for noise, and the same on every compiler.
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    return uint32_t((m_state * 0x2545F4914F6CDD1Dull) >> 32);
}

// Dividing by 2^32 means 0 can occur but 1 cannot.
double Random::Unit() { return Next() / 4294967296.0; }

double Random::Bipolar() { return Unit() * 2.0 - 1.0; }

namespace {

// Softens the jump of a saw or square edge that falls inside this sample.
double PolyBlep(double t, double dt) {
    // Here t is the phase since the jump and dt the phase step per sample. The correction runs
    // from -1 at the jump back to 0 one step later; the branch below mirrors it before the jump. A
    // saw at phase 0 thus gives -1 - (-1) = 0, the middle of its edge.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Advance(double hz) {
    double phase = m_phase;
    m_phase += hz / kSampleRate;
    // Subtracting the floor wraps negative frequencies and steps of more than one cycle too.
    m_phase -= std::floor(m_phase);
    return phase;
}

double Oscillator::Next(Wave wave, double hz, double pulseWidth) {
    // Capping the step at half a cycle keeps PolyBlep's two regions from overlapping.
    double dt = std::clamp(std::abs(hz) / kSampleRate, 1e-9, 0.5);
    double ph = Advance(hz);
    switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * ph);
    case Wave::Triangle: return 4.0 * std::abs(ph - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * ph - 1.0 - PolyBlep(ph, dt);
    case Wave::Square: {
        double pw = std::clamp(pulseWidth, 0.05, 0.95);
        double v = ph < pw ? 1.0 : -1.0;
        // Shifts the falling edge to phase 0 so PolyBlep can smooth it with the opposite sign:
        // with pw 0.25, ph 0.25 becomes 1.0 and wraps to 0.
        double shifted = ph + 1.0 - pw;
        shifted -= std::floor(shifted);
        // Centre the pulse so narrow widths carry no DC.
        return v + PolyBlep(ph, dt) - PolyBlep(shifted, dt) - (2.0 * pw - 1.0);
    }
    }
    return 0.0;
}

Svf::Out Svf::Process(double x, double cutoffHz, double q) {
    if (cutoffHz != m_cutoff || q != m_q) {
        m_cutoff = cutoffHz;
        m_q = q;
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // short of it.
        double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
        double g = std::tan(kPi * fc / kSampleRate);
        m_k = 1.0 / std::max(q, 0.05);
        m_a1 = 1.0 / (1.0 + g * (g + m_k));
        m_a2 = g * m_a1;
        m_a3 = g * m_a2;
    }
    double v3 = x - m_ic2;
    double v1 = m_a1 * m_ic1 + m_a2 * v3;
    double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    // The two integrator states are updated only after both outputs are computed from the old
    // ones.
    m_ic1 = 2.0 * v1 - m_ic1;
    m_ic2 = 2.0 * v2 - m_ic2;
    return {v2, v1, x - m_k * v1 - v2};
}

double OnePole::Low(double x, double hz) {
    if (hz != m_hz) {
        m_hz = hz;
        m_a = 1.0 - std::exp(-kTwoPi * std::clamp(hz, 1.0, kSampleRate * 0.49) / kSampleRate);
    }
    m_state += m_a * (x - m_state);
    return m_state;
}

double Perc(double t, double attack, double decay) {
    if (t < 0) return 0.0;
    // An attack of 0 never enters this branch, so it cannot divide by zero, and the envelope
    // starts at its peak of 1.
    if (t < attack) {
        double s = std::sin(0.5 * kPi * t / attack);
        return s * s;
    }
    return std::exp(-(t - attack) / std::max(decay, 1e-5));
}

double Swell(double t, double attack, double hold, double release) {
    if (t < 0) return 0.0;
    if (t < attack) {
        double s = std::sin(0.5 * kPi * t / attack);
        return s * s;
    }
    t -= attack;
    if (t < hold) return 1.0;
    t -= hold;
    if (t < release) {
        double c = std::cos(0.5 * kPi * t / release);
        return c * c;
    }
    return 0.0;
}

double Glide(double t, double from, double to, double time) {
    if (t <= 0) return from;
    if (t >= time) return to;
    // Equal times give equal ratios: halfway from 440 to 880 is about 622, not 660. Both ends must
    // be nonzero and of the same sign.
    return from * std::pow(to / from, t / time);
}

double Ramp(double t, std::initializer_list<std::pair<double, double>> points) {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& p : points) {
        // Points must be in ascending time, because the first one at or past t ends the search.
        // With (0, 0) and (2, 10), t = 0.5 gives u = 0.25 and a result of 2.5.
        if (t <= p.first) {
            if (!prev) return p.second;
            double span = p.first - prev->first;
            double u = span > 0 ? (t - prev->first) / span : 1.0;
            return prev->second + (p.second - prev->second) * u;
        }
        prev = &p;
    }
    return prev ? prev->second : 0.0;
}

double SmoothStep(double t, double t0, double t1) {
    // The two times must differ, as their distance is the divisor; swapping them gives a falling
    // step.
    double u = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

}  // namespace sfx
