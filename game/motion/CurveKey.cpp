/*
 * Describes a curve key's fields to the scene loader and turns a list of keys into an engine
 * curve, copying them one by one in list order.
 */
#include "CurveKey.h"

#include "engine/core/registry.h"

ENG_REGISTER_RECORD(CurveKey, [](auto& r) {
    r.Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inTangent", &CurveKey::inTangent)
        .Field("outTangent", &CurveKey::outTangent);
});

eng::AnimationCurve ToCurve(const std::vector<CurveKey>& keys) {
    std::vector<eng::Keyframe> frames;
    frames.reserve(keys.size());
    for (const CurveKey& k : keys) frames.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return eng::AnimationCurve(std::move(frames));
}
