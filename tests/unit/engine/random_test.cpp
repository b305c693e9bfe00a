/*
 * Checks that a seed fixes the sequence of random numbers and that ranges keep to their bounds.
 * The generator is shared state, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
    eng::Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(eng::Random::Range(0, 1000));
    eng::Random::Seed(42);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(eng::Random::Range(0, 1000));
    EXPECT_EQ(first, second);
    eng::Random::Seed(43);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(eng::Random::Range(0, 1000));
    EXPECT_NE(first, other);
}

TEST(Random, RangesStayInsideTheirBounds) {
    eng::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = eng::Random::Range(-2, 3);  // max exclusive
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = eng::Random::Range(0.5f, 1.5f);  // both inclusive
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    // The five possible values are -2 to 2, and 2000 draws are ample to meet each; the fixed seed
    // keeps the outcome the same in each run.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(eng::Random::Range(4, 4), 4);  // empty range gives its minimum
    EXPECT_EQ(eng::Random::Range(5, 1), 5);
}

}  // namespace
