#pragma once
#include <cstdint>

namespace eng {

/// One seeded generator for the whole run, so a headless run with the same seed repeats
/// exactly. Our own generator and ranges: the same numbers on every standard library.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float Value();
    static std::uint64_t NextBits();
};

}  // namespace eng
