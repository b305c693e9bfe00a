/*
 * Samples animation timelines, finds parts of a skeleton by name, and loads skeleton files through
 * a cache. To evaluate a timeline, KeyAt picks the key, Progress shapes the time since it with
 * that key's Curve, and the two neighbouring values are blended. Name lookups scan in order and
 * give null or -1 when nothing matches. Load hands out one shared, constant copy per file path,
 * which its holders keep alive even after the cache is cleared.
 */
#include "skeleton_data.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../core/runtime.h"
#include "../render/sprite.h"

namespace eng {

namespace {

// A cubic Bezier along one axis with its ends fixed at 0 and 1. With p1 = 0, p2 = 1 and s = 0.5 it
// gives 0.375 + 0.125 = 0.5.
float BezierComponent(float s, float p1, float p2) {
    float r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

// The derivative of BezierComponent by s, used for the Newton steps in Curve::Apply; the two must
// change together.
float BezierSlope(float s, float p1, float p2) {
    float r = 1 - s;
    return 3 * r * r * p1 + 6 * r * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

// Index of the key at or before time: the last with times[i] <= time, 0 before the first.
size_t KeyAt(const std::vector<float>& times, float time) {
    // Needs ascending times. For keys 0, 1, 2 and time 1, the first later key is index 2, so the
    // result is 1. An empty list also gives 0, so callers need at least one key.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return it == times.begin() ? 0 : size_t(it - times.begin()) - 1;
}

// Shaped progress between key i and the next at time, or -1 when time is at or past the last key.
float Progress(const std::vector<float>& times, const std::vector<Curve>& curves, size_t i, float time) {
    if (i + 1 >= times.size() || time <= times[i]) return -1;
    float span = times[i + 1] - times[i];
    // With keys at 1 and 3, time 1.5 gives t = 0.5 / 2 = 0.25. The curve stored with key i shapes
    // the stretch from it to the next key.
    float t = span > 0 ? (time - times[i]) / span : 1;
    return curves[i].Apply(t);
}

std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

}  // namespace

float Curve::Apply(float t) const {
    switch (type) {
        case Type::Linear: return t;
        case Type::Stepped: return t >= 1 ? 1 : 0;
        case Type::Bezier: break;
    }
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // x(s) rises monotonically for 0 <= cx <= 1: Newton steps, kept inside a shrinking bracket.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 12; ++i) {
        float x = BezierComponent(s, cx1, cx2) - t;
        if (std::fabs(x) < 1e-6f) break;
        // x grows with s, so a value too high makes s the new upper bound and one too low the new
        // lower bound.
        if (x > 0) hi = s; else lo = s;
        float slope = BezierSlope(s, cx1, cx2);
        // A nearly flat slope would throw the step far off, so -1 is used, which lies outside the
        // bracket and forces the midpoint. With cx1 = 0, cx2 = 1 and t = 0.25, the first pass has
        // x = -0.09375 and slope 1.125, so s moves from 0.25 to about 0.333.
        float next = slope > 1e-6f ? s - x / slope : -1;
        s = (next > lo && next < hi) ? next : (lo + hi) * 0.5f;
    }
    // s was solved so that the x axis equals t; the shaped value is the y axis at that same s.
    return BezierComponent(s, cy1, cy2);
}

Vec2 CurveTimeline::Evaluate(float time) const {
    size_t i = KeyAt(times, time);
    float p = Progress(times, curves, i, time);
    if (p < 0) return values[i];
    return Vec2::Lerp(values[i], values[i + 1], p);
}

Color ColorTimeline::Evaluate(float time) const {
    size_t i = KeyAt(times, time);
    float p = Progress(times, curves, i, time);
    if (p < 0) return values[i];
    return Color::Lerp(values[i], values[i + 1], p);
}

// Names cannot be blended, so each holds until the next key's time; before the first key the first
// name applies.
const std::string& AttachmentTimeline::Evaluate(float time) const { return names[KeyAt(times, time)]; }

bool Animation::Keys(std::uint32_t property) const {
    // The binary search relies on properties being sorted.
    return std::binary_search(properties.begin(), properties.end(), property);
}

const Attachment* Skin::Find(int slot, const std::string& attachment) const {
    // A skin's list may be shorter than the skeleton's slots; a slot past its end simply has no
    // attachment. The returned pointer leads into the skin's own map and lives only as long as
    // that does.
    if (slot < 0 || size_t(slot) >= slots.size()) return nullptr;
    auto& map = slots[size_t(slot)];
    auto it = map.find(attachment);
    return it == map.end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view boneName) const {
    // With duplicate names the first one wins. Skeleton uses the returned index as a subscript
    // into its bones, so the stored index must match the position.
    for (const BoneData& b : bones)
        if (b.name == boneName) return b.index;
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (const SlotData& s : slots)
        if (s.name == slotName) return s.index;
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const Skin& s : skins)
        if (s.name == skinName) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

int SkeletonData::FindIkConstraint(std::string_view constraintName) const {
    for (size_t i = 0; i < ikConstraints.size(); ++i)
        if (ikConstraints[i].name == constraintName) return int(i);
    return -1;
}

float SkeletonData::Mix(const Animation* from, const Animation* to, float fallback) const {
    if (!from || !to || animations.empty()) return fallback;
    // An animation's index is its offset in the animations vector, and one from elsewhere gets -1.
    // The pair is ordered: a mix set from 0 to 1 does not apply from 1 to 0.
    auto index = [this](const Animation* a) -> int {
        if (a < animations.data() || a >= animations.data() + animations.size()) return -1;
        return int(a - animations.data());
    };
    auto it = mixes.find({index(from), index(to)});
    return it == mixes.end() ? fallback : it->second;
}

bool SkeletonData::HasAttachment(int slot, const std::string& attachment) const {
    for (const Skin& skin : skins)
        if (skin.Find(slot, attachment)) return true;
    return false;
}

SkeletonData::SpriteResolver& SkeletonData::Resolver() {
    static SpriteResolver resolver;
    return resolver;
}

void SkeletonData::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
    // Makes the next Load parse again instead of returning data loaded under the previous
    // resolver. Skeletons already holding data keep it.
    ClearCache();
}

void SkeletonData::ClearCache() { Cache().clear(); }

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name, std::string* error) {
    const std::string label = name + ".json";
    Runtime* runtime = Runtime::TryCurrent();
    // Without a running Runtime the path stays empty, and the load ends as file not found.
    std::string path = runtime ? runtime->FindAsset("skeletons/" + label) : std::string();
    if (path.empty()) {
        if (error) *error = label + ": skeleton file not found (looked for skeletons/" + label + " in the asset folders)";
        return nullptr;
    }
    // The canonical path is the key, so different spellings of one path share one entry.
    std::string key = std::filesystem::weakly_canonical(path).string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        if (error) *error = label + ": cannot read " + path;
        return nullptr;
    }
    auto data = Parse(name, text.str(), label, error);
    // Only successes are cached, so a failed load reads the file again next time, while a loaded
    // file is not read again until ClearCache.
    if (data) Cache()[key] = data;
    return data;
}

}  // namespace eng
