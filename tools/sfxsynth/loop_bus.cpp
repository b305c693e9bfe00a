#include "loop_bus.h"

#include <algorithm>
#include <cmath>

namespace sfx {

LoopBus::LoopBus(double seconds)
    : m_frames(ToFrames(seconds)),
      m_left(m_frames, 0.0f),
      m_right(m_frames, 0.0f),
      m_roomSend(m_frames, 0.0f),
      m_echoSend(m_frames, 0.0f) {}

void LoopBus::Place(const Track& note, double atSeconds, double gain, const Send& send) {
    double angle = (send.pan + 1.0) * 0.25 * kPi;
    double gl = std::cos(angle) * std::sqrt(2.0) * gain;
    double gr = std::sin(angle) * std::sqrt(2.0) * gain;
    // Negative times (notes that start a little early, before the downbeat) wrap to the end.
    double start = std::fmod(atSeconds, Frames() / double(kSampleRate));
    if (start < 0) start += Frames() / double(kSampleRate);
    size_t pos = ToFrames(start) % m_frames;
    for (size_t i = 0; i < note.size(); ++i) {
        double x = note[i];
        m_left[pos] += float(x * gl);
        m_right[pos] += float(x * gr);
        m_roomSend[pos] += float(x * gain * send.room);
        m_echoSend[pos] += float(x * gain * send.echo);
        if (++pos == m_frames) pos = 0;
    }
}

void LoopBus::Add(const LoopBus& other) {
    for (size_t i = 0; i < m_frames && i < other.m_frames; ++i) {
        m_left[i] += other.m_left[i];
        m_right[i] += other.m_right[i];
        m_roomSend[i] += other.m_roomSend[i];
        m_echoSend[i] += other.m_echoSend[i];
    }
}

Clip LoopBus::Mixdown(double echoSeconds, double echoFeedback, double roomSize, double roomLevel) const {
    Clip out;
    out.left = m_left;
    out.right = m_right;
    Echo echoLeft(echoSeconds, echoFeedback, 2600);
    Echo echoRight(echoSeconds * 1.5, echoFeedback * 0.8, 2200);
    Reverb room(roomSize, 0.45);
    // Warm the echo and room up on the end of the loop first, so that they already carry its tail
    // when the kept lap starts: then the last sample leads straight into the first.
    size_t warmUp = std::min(m_frames, ToFrames(8.0));
    for (size_t n = 0; n < warmUp + m_frames; ++n) {
        size_t i = (m_frames - warmUp + n) % m_frames;
        double wetL = 0, wetR = 0;
        room.Process(m_roomSend[i], wetL, wetR);
        double echoL = echoLeft.Process(m_echoSend[i]);
        double echoR = echoRight.Process(m_echoSend[i]);
        if (n >= warmUp) {
            out.left[i] += float(wetL * roomLevel + echoL * 0.8 + echoR * 0.2);
            out.right[i] += float(wetR * roomLevel + echoR * 0.8 + echoL * 0.2);
        }
    }
    return out;
}

}  // namespace sfx
