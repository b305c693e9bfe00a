/*
 * Supplies the run's random numbers from one shared generator state. Each draw advances it, so
 * results depend on the seed and on the order of calls.
 */
#include "random.h"

namespace eng {

namespace {
// xoshiro256** seeded through splitmix64: small, fast, and the same everywhere.
struct Generator {
    std::uint64_t s[4];
    explicit Generator(std::uint64_t seed) { Reseed(seed); }
    void Reseed(std::uint64_t seed) {
        // Four different counter values are mixed one-to-one, so the words cannot all be zero, a
        // state the generator would never leave.
        for (auto& word : s) {
            seed += 0x9e3779b97f4a7c15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            word = z ^ (z >> 31);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Gen() {
    static Generator g(1);
    return g;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Gen().Reseed(seed); }

std::uint64_t Random::NextBits() { return Gen().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first: the span from the lowest to the highest int is 4294967295, too big for int.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
    return int(minInclusive + std::int64_t(NextBits() % span));
}

// Keeps the top 53 bits, which a double holds exactly; all ones gives 1.
float Random::Value() { return float(double(NextBits() >> 11) / double((1ull << 53) - 1)); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace eng
