#pragma once
#include <cstddef>
#include <vector>

#include "synth.h"

namespace sfx {

/// Echo with a softened feedback path, like a tape echo: repeats get darker as they fade.
class Echo {
public:
    Echo(double seconds, double feedback, double toneHz);
    /// Returns only the repeats.
    double Process(double x);

private:
    std::vector<float> m_line;
    size_t m_pos = 0;
    double m_feedback;
    double m_toneHz;
    OnePole m_tone;
};

/// Small stereo room (parallel combs into allpasses): enough air to make dry synth tones sit
/// together without washing out the short effects.
class Reverb {
public:
    /// `size` and `damping` 0..1.
    Reverb(double size, double damping);
    /// Adds the wet signal for one input sample to `left` and `right`.
    void Process(double x, double& left, double& right);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t pos = 0;
    };
    double RunComb(Comb& c, double x);
    static double RunAllpass(Allpass& a, double x);

    std::vector<Comb> m_combs[2];
    std::vector<Allpass> m_allpasses[2];
    double m_feedback;
    double m_damping;
};

/// A mono effect in the small room: the dry track plus `wet` of the reverb, `tail` seconds longer.
Track AddRoom(const Track& dry, double wet, double size, double tail);

}  // namespace sfx
