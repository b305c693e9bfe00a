#pragma once
#include <cstdint>
#include <functional>

#include "../core/math.h"

namespace eng {

/// The player a seeded run stands for: every pointer point a little off its aim, every
/// pointer step a little early or late, so twenty seeds are twenty players. Off (the default,
/// and every run without --seed) it moves nothing. Its numbers are its own, apart from the
/// game's generator, and the same on every standard library.
class Jitter {
public:
    Jitter() = default;
    /// pixels: how far a point may move (canvas units); seconds: how early or late a step may start.
    Jitter(std::uint64_t seed, double pixels, double seconds);

    bool on() const { return m_on; }
    /// How much later (negative: earlier) the next pointer step starts.
    double NextDelay();
    /// A point within the jitter's reach of aim (screen pixels; scale is screen pixels per
    /// canvas unit) that `reaches` accepts: the same object under it as under aim. Aim itself
    /// when none of a few tries does.
    Vec2 Near(Vec2 aim, double scale, const std::function<bool(Vec2)>& reaches);

private:
    double Uniform(double low, double high);
    std::uint64_t m_state = 0;
    double m_pixels = 0;
    double m_seconds = 0;
    bool m_on = false;
};

}  // namespace eng
