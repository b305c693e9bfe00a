#pragma once
// Skeleton data: assets/skeletons/<name>.json, written by hand or by small scripts.
//
// Units are canvas units (SVG user units), the units of the sprites: the skeleton's object
// maps them as it maps a sprite renderer's sprite (kWorldUnitsPerCanvasUnit world units each
// at scale 1), so a part drawn 100 units wide in its SVG shows as wide as that sprite would.
// y points up; angles are degrees, counter-clockwise. Keys starting with "_" are comments;
// every other key is checked, so a typo fails the load with the file and where it is.
//
// {
//   "spriteFile": "anim_test/buddy.svg",        optional; sprite names starting with "#" are
//                                               elements of this file ("#head")
//   "bones": [                                  parents before children; no parent: a root
//     { "name": "root" },
//     { "name": "body", "parent": "root", "x": 0, "y": 40, "rotation": 90,
//       "scaleX": 1, "scaleY": 1, "length": 80 } all but the name optional (0 0 0 1 1 0)
//   ],
//   "slots": [                                  the draw order: the first is at the back
//     { "name": "body", "bone": "body", "attachment": "body", "color": "#ffffff" }
//   ],                                          attachment (default none) names one in a skin;
//                                               colour "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   "skins": {                                  a skin maps slot -> attachment name -> attachment;
//     "default": {                              a slot looks in the current skin, then "default"
//       "body": {
//         "body": { "sprite": "#body", "x": 0, "y": 0, "rotation": -90, "scaleX": 1, "scaleY": 1 },
//         "bodyHit": "#body_hit",               a sprite name alone: centred on the bone's origin
//         "hitbox": { "type": "boundingbox", "vertices": [x0, y0, x1, y1, x2, y2] } } },
//     "red": { "body": { "body": "#body_red" } }
//   },
//   "ik": [                                     two bones (parent, child) or one; the tip of the
//     { "name": "armL", "bones": ["upperArmL", "forearmL"], "target": "handTargetL",
//       "bendPositive": true, "mix": 1, "stretch": false } ],   last bone reaches for the target
//   "events": { "sip": { "string": "sip", "int": 0, "float": 0 } },   defaults for the keys
//   "mixes": [ { "from": "idle", "to": "walk", "duration": 0.3 } ],   cross-fades per pair
//   "animations": {
//     "wave": {
//       "duration": 1.2,                        optional; default: the time of the last key
//       "bones": { "forearmL": {
//         "rotate":    [ { "time": 0, "angle": 0, "curve": [0.25, 0, 0.75, 1] },
//                        { "time": 0.5, "angle": 40 } ],
//         "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" } ],
//         "scale":     [ { "time": 0, "x": 1, "y": 1 } ] } },
//       "slots": { "face": {
//         "attachment": [ { "time": 0, "name": "faceHit" }, { "time": 0.4, "name": null } ],
//         "color":      [ { "time": 0, "color": "#ffffffff" } ] } },
//       "events": [ { "time": 0.3, "name": "sip" },          value keys override the defaults
//                   { "time": 0.9, "name": "sip", "string": "gulp" } ]
//     } } }
//
// Timelines: rotate adds degrees to the setup rotation, translate adds to the setup position,
// scale multiplies the setup scale; colour and attachment are absolute. A key's "curve" shapes
// the way to the next key: "linear" (the default), "stepped" (hold until the next key) or a
// cubic bezier [cx1, cy1, cx2, cy2] from (0, 0) to (1, 1) with 0 <= cx <= 1, as common
// animation tools write them. Before its first key a timeline holds the first key's value,
// after the last key the last's. Angles interpolate as written: 0 to 360 turns once. Key
// times are seconds, in order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../core/math.h"

namespace eng {

struct Sprite;

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment;  // setup attachment, "" for none
    Color color;
};

struct Attachment {
    enum class Type { Region, BoundingBox };
    std::string name;
    Type type = Type::Region;
    std::string spriteName;
    const Sprite* sprite = nullptr;  // region: resolved when the data loads
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    Affine2 local;                   // offset, rotation and scale relative to the bone
    std::vector<Vec2> vertices;      // bounding box, bone space
};

/// Named attachments per slot.
struct Skin {
    std::string name;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;  // by slot index
    const Attachment* Find(int slot, const std::string& attachment) const;
};

struct IkConstraintData {
    std::string name;
    std::vector<int> bones;  // parent then child, or a single bone
    int target = 0;
    bool bendPositive = true;
    float mix = 1;
    bool stretch = false;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// How a key moves on to the next one.
struct Curve {
    enum class Type : std::uint8_t { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
    /// Progress 0..1 between two keys shaped by the curve.
    float Apply(float t) const;
};

/// Keys of one property: times ascending, one value (up to two numbers) and curve per key.
struct CurveTimeline {
    std::vector<float> times;
    std::vector<Vec2> values;
    std::vector<Curve> curves;
    Vec2 Evaluate(float time) const;
};

struct BoneTimeline {
    enum class Kind : std::uint8_t { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    CurveTimeline keys;  // rotate: x is the angle
};

struct ColorTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<Color> values;
    std::vector<Curve> curves;
    Color Evaluate(float time) const;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::string> names;  // "" hides the slot
    const std::string& Evaluate(float time) const;
};

/// One fired event: the data's defaults with the key's overrides.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& name() const { return data->name; }
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<Event> events;               // by time
    std::vector<std::uint32_t> properties;   // sorted ids of everything it keys
    bool Keys(std::uint32_t property) const;
    static std::uint32_t BoneProperty(int bone, BoneTimeline::Kind kind) { return std::uint32_t(bone) * 3 + std::uint32_t(kind); }
    static std::uint32_t SlotColorProperty(int slot) { return 0x40000000u | std::uint32_t(slot) * 2; }
    static std::uint32_t SlotAttachmentProperty(int slot) { return 0x40000000u | (std::uint32_t(slot) * 2 + 1); }
};

/// A skeleton file, loaded once and shared by every skeleton made from it. Read-only after loading.
class SkeletonData {
public:
    using SpriteResolver = std::function<const Sprite*(const std::string& name, std::string* error)>;

    /// assets/skeletons/<name>.json through the runtime's asset folders, cached by file. Null
    /// on error, with the message naming the file and the place in it.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name, std::string* error);
    /// Reads skeleton JSON text directly; fileLabel names it in messages. Not cached.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& name, const std::string& text,
                                                     const std::string& fileLabel, std::string* error);
    /// Sprites are looked up through Sprites::Find; tests and tools without cooked sprites
    /// set their own resolver. Setting one (or null for the default) empties the cache.
    static void SetSpriteResolver(SpriteResolver resolver);
    static void ClearCache();

    std::string name;
    std::string file;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<IkConstraintData> ikConstraints;
    std::vector<EventData> events;
    std::vector<Animation> animations;
    std::map<std::pair<int, int>, float> mixes;  // (from, to) animation index -> seconds

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* defaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view animationName) const;
    int FindIkConstraint(std::string_view constraintName) const;
    /// The mix from one animation to another set in the file, or fallback.
    float Mix(const Animation* from, const Animation* to, float fallback) const;
    /// True when some skin has an attachment of that name for the slot.
    bool HasAttachment(int slot, const std::string& attachment) const;

private:
    friend class SkeletonJson;
    static SpriteResolver& Resolver();
};

}  // namespace eng
