#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sfx {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

/// Samples of one sound, -1..1 floats: `right` stays empty for a mono clip.
struct Clip {
    std::vector<float> left;
    std::vector<float> right;

    bool IsStereo() const { return !right.empty(); }
    int Channels() const { return IsStereo() ? 2 : 1; }
    size_t Frames() const { return left.size(); }
    double Seconds() const { return double(left.size()) / kSampleRate; }
};

using Track = std::vector<float>;

/// A zeroed mono track long enough for `seconds`.
Track Silence(double seconds);
size_t ToFrames(double seconds);
double MidiToHz(double note);
double DbToGain(double db);
double GainToDb(double gain);

/// Adds `src` into `dst` from `atSeconds` on, growing `dst` when the source runs past its end.
void MixInto(Track& dst, const Track& src, double atSeconds, double gain = 1.0);

/// Deterministic noise, so that every build writes byte-identical files.
class Random {
public:
    explicit Random(uint32_t seed);
    uint32_t Next();
    double Unit();      ///< 0..1
    double Bipolar();   ///< -1..1
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t m_state;
};

enum class Wave { Sine, Triangle, Square, Saw };

/// Phase-accumulating oscillator; saw and square are band-limited with PolyBLEP so that bright,
/// high sweeps stay free of aliasing whistles.
class Oscillator {
public:
    explicit Oscillator(double phase = 0) : m_phase(phase) {}
    double Next(Wave wave, double hz, double pulseWidth = 0.5);
    /// Advances and returns the phase (0..1) before the step, for custom shapes.
    double Advance(double hz);
    double Phase() const { return m_phase; }

private:
    double m_phase;
};

/// Zero-delay-feedback state-variable filter: stays stable under fast cutoff sweeps.
class Svf {
public:
    struct Out { double low, band, high; };
    Out Process(double x, double cutoffHz, double q);
    double Low(double x, double hz, double q = 0.707) { return Process(x, hz, q).low; }
    double Band(double x, double hz, double q = 0.707) { return Process(x, hz, q).band; }
    double High(double x, double hz, double q = 0.707) { return Process(x, hz, q).high; }

private:
    double m_ic1 = 0, m_ic2 = 0;
    // Coefficients of the last cutoff and q: most filters hold still, and tan() is not free.
    double m_cutoff = -1, m_q = -1;
    double m_k = 0, m_a1 = 0, m_a2 = 0, m_a3 = 0;
};

class OnePole {
public:
    double Low(double x, double hz);
    double High(double x, double hz) { return x - Low(x, hz); }

private:
    double m_state = 0;
    double m_hz = -1;
    double m_a = 0;
};

/// Percussive envelope: a smooth rise over `attack`, then an exponential fall with time constant `decay`.
double Perc(double t, double attack, double decay);
/// Attack, hold at 1, then a smooth release; zero outside [0, attack + hold + release].
double Swell(double t, double attack, double hold, double release);
/// Exponential glide from `from` to `to` over `time` seconds, then holds `to`.
double Glide(double t, double from, double to, double time);
/// Linear interpolation through (time, value) points, clamped at both ends.
double Ramp(double t, std::initializer_list<std::pair<double, double>> points);
/// Smooth 0..1 step between `t0` and `t1`.
double SmoothStep(double t, double t0, double t1);

/// Gentle saturation for warmth and for taming peaks without a hard edge.
inline double SoftClip(double x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    return x * (27 + x * x) / (27 + 9 * x * x);
}

}  // namespace sfx
