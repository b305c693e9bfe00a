#pragma once
#include <initializer_list>
#include <vector>

namespace eng {

/// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent
/// holds the key's value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time through keyframes, cubic Hermite between keys and held flat before
/// the first key and after the last. Used as a custom ease and by components that shape a
/// value by a designed curve.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: starts and stops gently.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;

    /// Inserts a key in time order; a key at an existing time replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);
    void Clear() { m_keys.clear(); }

    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return int(m_keys.size()); }
    bool empty() const { return m_keys.empty(); }
    /// Time of the first and of the last key (0 when empty).
    float startTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
    float endTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    bool operator==(const AnimationCurve&) const;

private:
    void Sort();
    std::vector<Keyframe> m_keys;
};

}  // namespace eng
