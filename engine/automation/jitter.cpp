#include "jitter.h"

#include <cmath>

namespace eng {

namespace {
// Tries before a point that keeps missing its target falls back to the aim itself.
constexpr int kTries = 12;
}  // namespace

Jitter::Jitter(std::uint64_t seed, double pixels, double seconds)
    : m_state(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull), m_pixels(pixels), m_seconds(seconds), m_on(true) {}

// SplitMix64: small, and the same sequence everywhere.
double Jitter::Uniform(double low, double high) {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return low + (high - low) * double(z >> 11) * 0x1.0p-53;
}

double Jitter::NextDelay() { return m_on ? Uniform(-m_seconds, m_seconds) : 0; }

Vec2 Jitter::Near(Vec2 aim, double scale, const std::function<bool(Vec2)>& reaches) {
    if (!m_on || m_pixels <= 0) return aim;
    for (int i = 0; i < kTries; ++i) {
        // Uniform over the disc: the square root spreads the radius.
        double radius = m_pixels * scale * std::sqrt(Uniform(0, 1));
        double angle = Uniform(0, 2 * M_PI);
        Vec2 point{aim.x + float(radius * std::cos(angle)), aim.y + float(radius * std::sin(angle))};
        if (reaches(point)) return point;
    }
    return aim;
}

}  // namespace eng
