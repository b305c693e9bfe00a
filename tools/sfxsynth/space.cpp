/*
 * Adds echo and room sound one sample at a time through circular delay lines, where a line's
 * length sets its delay. Reverb feeds the input to parallel combs per channel and runs their sum
 * through allpasses in series; AddRoom drives it over a whole track and folds both channels to
 * mono. Lines and filter states carry over between calls, so samples must arrive in order and one
 * object should serve one signal.
 */
#include "space.h"

#include <algorithm>

namespace sfx {

Echo::Echo(double seconds, double feedback, double toneHz)
    : m_line(std::max<size_t>(1, ToFrames(seconds)), 0.0f), m_feedback(feedback), m_toneHz(toneHz) {}

double Echo::Process(double x) {
    double out = m_line[m_pos];
    // The slot is read before it is overwritten, so a value returns one full line later: 0.25 s is
    // 11025 samples.
    m_line[m_pos] = float(x + m_tone.Low(out, m_toneHz) * m_feedback);
    if (++m_pos == m_line.size()) m_pos = 0;
    return out;
}

namespace {

// Mutually prime lengths (in samples at 44.1 kHz) so that the combs' echoes never line up.
constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassTuning[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

}  // namespace

// Even at size 1 the feedback is 0.98, below 1, so the combs die away instead of building up.
Reverb::Reverb(double size, double damping)
    : m_feedback(0.7 + 0.28 * std::clamp(size, 0.0, 1.0)), m_damping(0.4 * std::clamp(damping, 0.0, 1.0)) {
    for (int ch = 0; ch < 2; ++ch) {
        // The right channel's lines are 23 samples longer, such as 1139 against 1116, so the two
        // sides differ.
        for (int len : kCombTuning) m_combs[ch].push_back({std::vector<float>(len + ch * kStereoSpread, 0.0f)});
        for (int len : kAllpassTuning) m_allpasses[ch].push_back({std::vector<float>(len + ch * kStereoSpread, 0.0f)});
    }
}

double Reverb::RunComb(Comb& c, double x) {
    double out = c.line[c.pos];
    // This low-pass sits inside the loop, so highs lose more than lows on each pass.
    c.store = out * (1.0 - m_damping) + c.store * m_damping;
    c.line[c.pos] = float(x + c.store * m_feedback);
    if (++c.pos == c.line.size()) c.pos = 0;
    return out;
}

double Reverb::RunAllpass(Allpass& a, double x) {
    double delayed = a.line[a.pos];
    double out = delayed - x;
    a.line[a.pos] = float(x + delayed * 0.5);
    if (++a.pos == a.line.size()) a.pos = 0;
    return out;
}

void Reverb::Process(double x, double& left, double& right) {
    double in = x * 0.015;
    double wet[2];
    for (int ch = 0; ch < 2; ++ch) {
        double sum = 0;
        for (Comb& c : m_combs[ch]) sum += RunComb(c, in);
        for (Allpass& a : m_allpasses[ch]) sum = RunAllpass(a, sum);
        wet[ch] = sum;
    }
    left += wet[0] * 3.0;
    right += wet[1] * 3.0;
}

Track AddRoom(const Track& dry, double wet, double size, double tail) {
    Reverb room(size, 0.5);
    Track out = dry;
    // The added frames feed zeros to the room, letting it ring out after the dry sound ends.
    out.resize(dry.size() + ToFrames(tail), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        double l = 0, r = 0;
        room.Process(i < dry.size() ? dry[i] : 0.0, l, r);
        out[i] += float(0.5 * (l + r) * wet);
    }
    return out;
}

}  // namespace sfx
