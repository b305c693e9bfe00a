#pragma once
#include <vector>

#include "engine/motion/curve.h"

// One key of a designed curve as a scene file gives it (a list of these is the curve).
// Tangents are slopes; left out, the key is flat.
struct CurveKey {
    static constexpr bool kIsRecord = true;
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// The keys as a curve, in time order.
eng::AnimationCurve ToCurve(const std::vector<CurveKey>& keys);
