/*
 * Evaluates keyframed curves by finding the two keys around a time and blending them with a cubic
 * Hermite polynomial. The constructors sort the keys and AddKey inserts in place, so the binary
 * searches can rely on time order.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : m_keys(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope becomes 0. From (0, 0) to (2, 10) it is 5 at
    // both keys, which reduces the cubic to a straight line.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    // First key strictly after time; the segment is [next - 1, next].
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    float span = k1.time - k0.time;
    if (!(span > 0)) return k1.value;
    // Either side being infinite makes the segment a step; the formula below would turn it into
    // infinity or NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    // Halfway, s = 0.5 gives h00 = h01 = 0.5, h10 = 0.125 and h11 = -0.125, so values 0 and 10
    // with flat tangents give 5.
    float s = (time - k0.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, the Hermite basis is per unit of segment.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = m_keys.insert(at, key);
    }
    return int(at - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < int(m_keys.size())) m_keys.erase(m_keys.begin() + index);
}

bool AnimationCurve::operator==(const AnimationCurve& o) const {
    return std::equal(m_keys.begin(), m_keys.end(), o.m_keys.begin(), o.m_keys.end(),
                      [](const Keyframe& a, const Keyframe& b) {
                          return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent &&
                                 a.outTangent == b.outTangent;
                      });
}

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace eng
