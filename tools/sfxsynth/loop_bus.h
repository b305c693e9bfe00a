#pragma once
#include <cstddef>

#include "space.h"
#include "synth.h"

namespace sfx {

/// Mixes notes into a stereo loop of fixed length. A note that runs past the end wraps round to
/// the start, and the echo and room are warmed up on the loop's own end before the kept lap, so
/// the last sample flows straight into the first and the loop has no seam.
class LoopBus {
public:
    explicit LoopBus(double seconds);

    struct Send {
        double pan = 0;     ///< -1 left .. 1 right, equal power
        double room = 0;    ///< share sent to the reverb
        double echo = 0;    ///< share sent to the echo
    };
    void Place(const Track& note, double atSeconds, double gain, const Send& send);
    /// Mixes another bus of the same length into this one, sends included.
    void Add(const LoopBus& other);

    /// Runs the echo and room and returns the finished stereo loop.
    Clip Mixdown(double echoSeconds, double echoFeedback, double roomSize, double roomLevel) const;

    size_t Frames() const { return m_frames; }

private:
    size_t m_frames;
    Track m_left, m_right, m_roomSend, m_echoSend;
};

}  // namespace sfx
