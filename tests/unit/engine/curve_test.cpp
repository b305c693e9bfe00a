/*
 * Checks the evaluation and editing of keyframe curves. Between two keys a curve is a cubic
 * Hermite segment, outside its keys it holds the nearest end value, and an infinite tangent turns
 * a segment into a step. Editing keeps the keys sorted by time, which the start time, the end time
 * and the returned indices depend on.
 */
#include "engine/motion/curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using eng::AnimationCurve;
using eng::Keyframe;

TEST(AnimationCurve, HitsKeysAndHoldsFlatOutside) {
    AnimationCurve curve{{0, 1}, {0.5f, 3}, {2, -1}};
    struct Case { float t, expected; };
    const Case cases[] = {{-5, 1}, {0, 1}, {0.5f, 3}, {2, -1}, {9, -1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.expected) << "t " << c.t;
}

TEST(AnimationCurve, HermiteBetweenKeysUsesTangentsPerSecond) {
    struct Case { AnimationCurve curve; float t, expected; };
    const Case cases[] = {
        // Flat tangents: smoothstep, 3s^2 - 2s^3.
        {AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.5f, 0.5f},
        {AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25f, 0.15625f},
        // Slopes that match the chord reproduce the straight line.
        {AnimationCurve::Linear(0, 0, 4, 2), 1, 0.5f},
        // A bump over a 2 s segment: tangents are scaled by the segment length.
        {AnimationCurve{{0, 0, 0, 1}, {2, 0, 1, 0}}, 0.5f, 0.1875f},
        {AnimationCurve{{0, 0, 0, 1}, {2, 0, 1, 0}}, 1, 0},
        {AnimationCurve::EaseInOut(1, 10, 3, 20), 2, 15},
    };
    // For the bump at t 0.5, s is 0.25 and both tangents double to 2: 0.140625 * 2 - 0.046875 * 2
    // = 0.1875.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t " << c.t;
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve curve{{0, 2, 0, inf}, {1, 5, inf, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    AnimationCurve curve{{1, 10}, {0, 0}};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0);
    // AddKey returns the sorted position, here between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 7), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 8), 1) << "a key at an existing time replaces it";
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 8);
    EXPECT_FLOAT_EQ(curve.startTime(), 0);
    EXPECT_FLOAT_EQ(curve.endTime(), 1);
    curve.RemoveKey(1);
    // An index past the end is ignored, so only the key at 0.5 has gone.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.length(), 2);
}

TEST(AnimationCurve, EmptyCurveIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    AnimationCurve one{{2, 4}};
    EXPECT_EQ(one.Evaluate(-1), 4);
    EXPECT_EQ(one.Evaluate(3), 4);
}

}  // namespace
