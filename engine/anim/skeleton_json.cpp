// Reads the skeleton file format described at the top of skeleton_data.h.
#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../core/json_error.h"
#include "../core/registry.h"
#include "../render/sprite.h"
#include "skeleton_data.h"

namespace eng {

namespace {

// Carries the first problem from Fail out of the nested readers to Parse, which turns it into a
// message and a null result.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Join("animations", "wave") gives "animations.wave"; an empty place gives the key alone, so
// top-level keys get no leading dot.
std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

// Counts from zero, as the code does: the third bone is "bones[2]".
std::string Item(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

}  // namespace

/// Fills a SkeletonData from parsed JSON, naming the file and the place of the first problem.
class SkeletonJson {
public:
    // Keeps a reference to the data, which must outlive the reader.
    SkeletonJson(SkeletonData& data, std::string file) : m_data(data), m_file(std::move(file)) {}

    // The order is the order of dependence: slots name bones, skins are indexed by slot,
    // animations name bones, slots, attachments and events, and mixes name animations. Moving a
    // section up makes its lookups fail on names the file does declare. Only "bones" is required.
    void Read(const Json& root) {
        if (!root.is_object()) Fail("", "a skeleton file holds one JSON object");
        CheckKeys(root, "", {"spriteFile", "bones", "slots", "skins", "ik", "events", "mixes", "animations"});
        // Read ahead of the skins, because ResolveSprite puts it in front of names starting with
        // "#".
        if (root.contains("spriteFile")) m_spriteFile = Text(root, "spriteFile", "");
        ReadBones(root);
        if (root.contains("slots")) ReadSlots(root["slots"]);
        if (root.contains("skins")) ReadSkins(root["skins"]);
        // Runs even without a "skins" section, so a slot that names an attachment in such a file
        // fails too.
        CheckSetupAttachments();
        if (root.contains("events")) ReadEvents(root["events"]);
        if (root.contains("ik")) ReadIk(root["ik"]);
        if (root.contains("animations")) ReadAnimations(root["animations"]);
        if (root.contains("mixes")) ReadMixes(root["mixes"]);
    }

private:
    // Builds texts such as "file: slots[0] (body).bone: unknown bone ...", leaving out the place
    // when it is empty. Since it never returns, callers go on after a check as if it had passed.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw DataError(m_file + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // For objects with a fixed set of keys. Where the keys are names chosen in the file (skins,
    // bones in an animation, events), the loops skip "_" entries themselves.
    void CheckKeys(const Json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
        for (auto& [key, value] : object.items()) {
            if (key.starts_with("_")) continue;
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) Fail(Join(where, key), "unknown key");
        }
    }

    // Returns the value it was given, so the check can sit inside an expression or a loop header
    // without a copy.
    const Json& Object(const Json& v, const std::string& where) const {
        if (!v.is_object()) Fail(where, "expected an object, got " + JsonTypeName(v));
        return v;
    }
    const Json& Array(const Json& v, const std::string& where) const {
        if (!v.is_array()) Fail(where, "expected a list, got " + JsonTypeName(v));
        return v;
    }

    // The fallback stands in for a missing key, not for a wrong value: null or "5" fails the load.
    float Number(const Json& object, const char* key, float fallback, const std::string& where) const {
        if (!object.contains(key)) return fallback;
        const Json& v = object[key];
        if (!v.is_number()) Fail(Join(where, key), "expected a number, got " + JsonTypeName(v));
        return v.get<float>();
    }
    bool Bool(const Json& object, const char* key, bool fallback, const std::string& where) const {
        if (!object.contains(key)) return fallback;
        const Json& v = object[key];
        if (!v.is_boolean()) Fail(Join(where, key), "expected true or false, got " + JsonTypeName(v));
        return v.get<bool>();
    }
    // Has no fallback, so a missing key is an error; callers with an optional text test contains
    // first.
    std::string Text(const Json& object, const char* key, const std::string& where) const {
        if (!object.contains(key)) Fail(where, std::string("needs \"") + key + "\"");
        const Json& v = object[key];
        if (!v.is_string()) Fail(Join(where, key), "expected a text, got " + JsonTypeName(v));
        return v.get<std::string>();
    }
    Color ReadColor(const Json& v, const std::string& where) const {
        Color c;
        LoadContext none;
        // Colours take the same forms as in scene fields because they share the codec. Its
        // FieldError is turned into a DataError here, since Parse does not catch FieldError and
        // the codec does not know the place.
        try {
            FieldCodec<Color>::Read(c, v, none);
        } catch (const FieldError& e) {
            Fail(where, e.what());
        }
        return c;
    }

    // References are kept as indices, which stay valid while the vectors grow.
    int Bone(const std::string& name, const std::string& where) const {
        int i = m_data.FindBone(name);
        if (i < 0) Fail(where, "unknown bone " + Quote(name));
        return i;
    }
    int Slot(const std::string& name, const std::string& where) const {
        int i = m_data.FindSlot(name);
        if (i < 0) Fail(where, "unknown slot " + Quote(name));
        return i;
    }

    void ReadBones(const Json& root) {
        if (!root.contains("bones")) Fail("", "needs \"bones\"");
        const Json& list = Array(root["bones"], "bones");
        if (list.empty()) Fail("bones", "a skeleton needs at least one bone");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = Item("bones", i);
            const Json& b = Object(list[i], where);
            BoneData bone;
            bone.name = Text(b, "name", where);
            where += " (" + bone.name + ")";
            CheckKeys(b, where, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            // Names must be unique because every later reference, from slots, IK and animations,
            // goes by name.
            if (m_data.FindBone(bone.name) >= 0) Fail(where, "a second bone named " + Quote(bone.name));
            // Equals the position in m_data.bones, as each list entry is either pushed or ends the
            // load.
            bone.index = int(i);
            if (b.contains("parent") && !b["parent"].is_null()) {
                std::string parent = Text(b, "parent", where);
                // Searches the bones read so far, so a parent's index is always lower than its
                // child's: bone 2 may hang from 0 or 1, not from itself or 3. That rules out
                // cycles and lets one forward pass reach parents before children.
                bone.parent = m_data.FindBone(parent);
                if (bone.parent < 0) Fail(Join(where, "parent"), "unknown bone " + Quote(parent) + " (parents come before their children)");
            }
            bone.x = Number(b, "x", 0, where);
            bone.y = Number(b, "y", 0, where);
            bone.rotation = Number(b, "rotation", 0, where);
            bone.scaleX = Number(b, "scaleX", 1, where);
            bone.scaleY = Number(b, "scaleY", 1, where);
            bone.length = Number(b, "length", 0, where);
            m_data.bones.push_back(std::move(bone));
        }
    }

    void ReadSlots(const Json& v) {
        const Json& list = Array(v, "slots");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = Item("slots", i);
            const Json& s = Object(list[i], where);
            SlotData slot;
            slot.name = Text(s, "name", where);
            where += " (" + slot.name + ")";
            CheckKeys(s, where, {"name", "bone", "attachment", "color"});
            if (m_data.FindSlot(slot.name) >= 0) Fail(where, "a second slot named " + Quote(slot.name));
            slot.index = int(i);
            slot.bone = Bone(Text(s, "bone", where), Join(where, "bone"));
            // The name can't be checked yet, as the skins come later; CheckSetupAttachments does
            // it. Null means the same as leaving the key out.
            if (s.contains("attachment") && !s["attachment"].is_null()) slot.attachment = Text(s, "attachment", where);
            if (s.contains("color")) slot.color = ReadColor(s["color"], Join(where, "color"));
            m_data.slots.push_back(std::move(slot));
        }
    }

    // Rewrites name in place: with spriteFile "anim_test/buddy.svg", "#head" becomes
    // "anim_test/buddy.svg#head". The attachment therefore stores the full name, and error
    // messages show what was really looked up.
    const Sprite* ResolveSprite(std::string& name, const std::string& where) const {
        if (name.starts_with("#")) {
            if (m_spriteFile.empty()) Fail(where, "sprite " + Quote(name) + " needs \"spriteFile\" at the top of the file");
            name = m_spriteFile + name;
        }
        std::string error;
        const Sprite* sprite = nullptr;
        // A resolver that was set replaces Sprites::Find altogether; there is no second try
        // through the default when it finds nothing.
        if (auto& resolver = SkeletonData::Resolver()) sprite = resolver(name, &error);
        else sprite = Sprites::Find(name, &error);
        if (!sprite) Fail(where, "missing sprite " + Quote(name) + (error.empty() ? "" : " (" + error + ")"));
        return sprite;
    }

    Attachment ReadAttachment(const std::string& name, const Json& v, const std::string& where) const {
        Attachment a;
        a.name = name;
        // The short form returns with the default offset, rotation and scale, so there is nothing
        // to build a matrix from.
        if (v.is_string()) {
            a.spriteName = v.get<std::string>();
            a.sprite = ResolveSprite(a.spriteName, where);
            return a;
        }
        Object(v, where);
        CheckKeys(v, where, {"type", "sprite", "x", "y", "rotation", "scaleX", "scaleY", "vertices"});
        std::string type = v.contains("type") ? Text(v, "type", where) : "region";
        if (type == "boundingbox") {
            a.type = Attachment::Type::BoundingBox;
            if (!v.contains("vertices")) Fail(where, "a bounding box needs \"vertices\": [x0, y0, x1, y1, ...]");
            const Json& list = Array(v["vertices"], Join(where, "vertices"));
            // The list is flat, so three points are six numbers and an odd count leaves an x
            // without its y: 7 numbers are refused, 8 make four points.
            if (list.size() < 6 || list.size() % 2) Fail(Join(where, "vertices"), "expected at least three x, y pairs");
            for (size_t i = 0; i < list.size(); i += 2) {
                // Checks a pair at a time and reports the index of its x, so a bad number at index
                // 3 is named as vertices[2].
                if (!list[i].is_number() || !list[i + 1].is_number()) Fail(Item(Join(where, "vertices"), i), "expected numbers");
                a.vertices.push_back({list[i].get<float>(), list[i + 1].get<float>()});
            }
            // Leaves before offset, rotation and scale are read: the vertices are taken as
            // written, in the bone's space.
            return a;
        }
        if (type != "region") Fail(Join(where, "type"), "expected \"region\" or \"boundingbox\", got " + Quote(type));
        a.spriteName = Text(v, "sprite", where);
        a.sprite = ResolveSprite(a.spriteName, Join(where, "sprite"));
        a.offset = {Number(v, "x", 0, where), Number(v, "y", 0, where)};
        a.rotation = Number(v, "rotation", 0, where);
        a.scale = {Number(v, "scaleX", 1, where), Number(v, "scaleY", 1, where)};
        // Worked out once at load, since drawing and bounds multiply by this matrix and not by the
        // three values. Code that changes offset, rotation or scale has to build it again.
        a.local = Affine2::Trs(a.offset, a.rotation, a.scale);
        return a;
    }

    void ReadSkins(const Json& v) {
        Object(v, "skins");
        for (auto& [skinName, skinJson] : v.items()) {
            if (skinName.starts_with("_")) continue;
            std::string where = Join("skins", skinName);
            Skin skin;
            skin.name = skinName;
            // Gives every slot a map, empty if the skin doesn't mention it, so indexing by any
            // slot index stays in range.
            skin.slots.resize(m_data.slots.size());
            for (auto& [slotName, slotJson] : Object(skinJson, where).items()) {
                if (slotName.starts_with("_")) continue;
                std::string slotWhere = Join(where, slotName);
                int slot = Slot(slotName, slotWhere);
                for (auto& [attName, attJson] : Object(slotJson, slotWhere).items()) {
                    if (attName.starts_with("_")) continue;
                    skin.slots[size_t(slot)][attName] = ReadAttachment(attName, attJson, Join(slotWhere, attName));
                }
            }
            m_data.skins.push_back(std::move(skin));
        }
    }

    // An attachment in any skin will do, not just in "default": a slot may name one that exists in
    // "red" alone and shows once that skin is on.
    void CheckSetupAttachments() const {
        for (const SlotData& s : m_data.slots)
            if (!s.attachment.empty() && !m_data.HasAttachment(s.index, s.attachment))
                Fail(Item("slots", size_t(s.index)) + " (" + s.name + ").attachment",
                     "no skin has an attachment " + Quote(s.attachment) + " for this slot");
    }

    void ReadEvents(const Json& v) {
        Object(v, "events");
        for (auto& [name, e] : v.items()) {
            if (name.starts_with("_")) continue;
            std::string where = Join("events", name);
            Object(e, where);
            CheckKeys(e, where, {"int", "float", "string"});
            EventData data;
            data.name = name;
            // A fraction is cut towards zero: 2.7 is stored as 2.
            data.intValue = int(Number(e, "int", 0, where));
            data.floatValue = Number(e, "float", 0, where);
            if (e.contains("string")) data.stringValue = Text(e, "string", where);
            m_data.events.push_back(std::move(data));
        }
    }

    // Walks up the parents to the root at -1, and counts a bone as its own descendant. The walk
    // ends because parents have lower indices.
    bool IsDescendant(int bone, int ancestor) const {
        for (int b = bone; b >= 0; b = m_data.bones[size_t(b)].parent)
            if (b == ancestor) return true;
        return false;
    }

    void ReadIk(const Json& v) {
        const Json& list = Array(v, "ik");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = Item("ik", i);
            const Json& k = Object(list[i], where);
            IkConstraintData ik;
            ik.name = Text(k, "name", where);
            where += " (" + ik.name + ")";
            CheckKeys(k, where, {"name", "bones", "target", "bendPositive", "mix", "stretch"});
            if (m_data.FindIkConstraint(ik.name) >= 0) Fail(where, "a second constraint named " + Quote(ik.name));
            if (!k.contains("bones")) Fail(where, "needs \"bones\": [parent, child]");
            const Json& bones = Array(k["bones"], Join(where, "bones"));
            if (bones.empty() || bones.size() > 2) Fail(Join(where, "bones"), "expected one or two bones");
            for (size_t b = 0; b < bones.size(); ++b) {
                if (!bones[b].is_string()) Fail(Item(Join(where, "bones"), b), "expected a bone name");
                ik.bones.push_back(Bone(bones[b].get<std::string>(), Item(Join(where, "bones"), b)));
            }
            // The child must hang directly from the first bone; a grandchild is refused, as is the
            // pair in reverse order.
            if (ik.bones.size() == 2 && m_data.bones[size_t(ik.bones[1])].parent != ik.bones[0])
                Fail(Join(where, "bones"), Quote(m_data.bones[size_t(ik.bones[1])].name) + " is not a child of " +
                                               Quote(m_data.bones[size_t(ik.bones[0])].name));
            ik.target = Bone(Text(k, "target", where), Join(where, "target"));
            // Such a target would move whenever the constraint turns the bones, so it could never
            // be reached steadily. Testing the first bone covers the second, which is its child:
            // with upperArmL and forearmL, a target of forearmL walks up to upperArmL and fails.
            if (IsDescendant(ik.target, ik.bones[0])) Fail(Join(where, "target"), "the target cannot hang from the bones it moves");
            ik.bendPositive = Bool(k, "bendPositive", true, where);
            ik.mix = Number(k, "mix", 1, where);
            if (ik.mix < 0 || ik.mix > 1) Fail(Join(where, "mix"), "expected 0..1");
            ik.stretch = Bool(k, "stretch", false, where);
            m_data.ikConstraints.push_back(std::move(ik));
        }
    }

    Curve ReadCurve(const Json& key, const std::string& where) const {
        Curve c;
        if (!key.contains("curve")) return c;
        const Json& v = key["curve"];
        const std::string at = Join(where, "curve");
        if (v.is_string() && v.get<std::string>() == "linear") return c;
        if (v.is_string() && v.get<std::string>() == "stepped") { c.type = Curve::Type::Stepped; return c; }
        // A misspelt word, a list of the wrong length and a non-number all end in the one message
        // below. The loop's ok test keeps it from indexing a value that is not a list of four.
        bool ok = v.is_array() && v.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = v[i].is_number();
        if (!ok) Fail(at, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2], got " + v.dump());
        c.type = Curve::Type::Bezier;
        c.cx1 = v[0].get<float>();
        c.cy1 = v[1].get<float>();
        c.cx2 = v[2].get<float>();
        c.cy2 = v[3].get<float>();
        // With both x values in 0..1 the curve never turns back in time, so each moment has one
        // progress value. The y values are free, so a curve may overshoot: a cy of 1.5 is
        // accepted.
        if (c.cx1 < 0 || c.cx1 > 1 || c.cx2 < 0 || c.cx2 > 1) Fail(at, "cx1 and cx2 must lie in 0..1 (time runs forwards)");
        return c;
    }

    // Key times: present, not negative, in order. Returns the time.
    float KeyTime(const Json& key, const std::string& where, float previous) const {
        // Tested apart because Number would quietly read a missing time as 0.
        if (!key.contains("time")) Fail(where, "needs \"time\"");
        float t = Number(key, "time", 0, where);
        if (t < 0) Fail(Join(where, "time"), "must not be negative");
        // Equal times pass, so two keys at 0.5 can make a jump; 0.4 after 0.5 fails.
        if (t < previous) Fail(Join(where, "time"), "keys must be in time order");
        return t;
    }

    // Fills three lists in step, one entry each per key, so an index means the same key in all of
    // them. The value is read by kind: rotate uses x alone.
    CurveTimeline ReadCurveKeys(const Json& v, const std::string& where, BoneTimeline::Kind kind, float& duration) const {
        const Json& list = Array(v, where);
        // Evaluation holds the first or last key outside the range, so there must be one to hold.
        if (list.empty()) Fail(where, "a timeline needs at least one key");
        CurveTimeline keys;
        float previous = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = Item(where, i);
            const Json& k = Object(list[i], at);
            Vec2 value;
            if (kind == BoneTimeline::Kind::Rotate) {
                CheckKeys(k, at, {"time", "angle", "curve"});
                value.x = Number(k, "angle", 0, at);
            } else {
                CheckKeys(k, at, {"time", "x", "y", "curve"});
                // A missing axis must change nothing: scale multiplies the setup value, so it gets
                // 1, and translate adds to it, so it gets 0. A scale key with just "x": 2 widens
                // the bone and keeps its height.
                float fallback = kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                value = {Number(k, "x", fallback, at), Number(k, "y", fallback, at)};
            }
            previous = KeyTime(k, at, previous);
            keys.times.push_back(previous);
            keys.values.push_back(value);
            keys.curves.push_back(ReadCurve(k, at));
        }
        // The same variable passes through all timelines of an animation and keeps the latest key:
        // a rotate ending at 0.5 and an event at 0.9 leave 0.9.
        duration = std::max(duration, previous);
        return keys;
    }

    void ReadBoneTimelines(Animation& anim, const Json& v, const std::string& where, float& duration) const {
        Object(v, where);
        for (auto& [boneName, timelines] : v.items()) {
            if (boneName.starts_with("_")) continue;
            std::string boneWhere = Join(where, boneName);
            int bone = Bone(boneName, boneWhere);
            Object(timelines, boneWhere);
            CheckKeys(timelines, boneWhere, {"rotate", "translate", "scale"});
            const std::pair<const char*, BoneTimeline::Kind> kinds[] = {{"rotate", BoneTimeline::Kind::Rotate},
                                                                        {"translate", BoneTimeline::Kind::Translate},
                                                                        {"scale", BoneTimeline::Kind::Scale}};
            for (auto& [key, kind] : kinds) {
                if (!timelines.contains(key)) continue;
                BoneTimeline t;
                t.bone = bone;
                t.kind = kind;
                t.keys = ReadCurveKeys(timelines[key], Join(boneWhere, key), kind, duration);
                // One id per bone and kind: scaling bone 2 gives 2 * 3 + 2 = 8, and rotating bone
                // 3 gives 9, so neighbours never collide.
                anim.properties.push_back(Animation::BoneProperty(bone, kind));
                anim.bones.push_back(std::move(t));
            }
        }
    }

    void ReadSlotTimelines(Animation& anim, const Json& v, const std::string& where, float& duration) const {
        Object(v, where);
        for (auto& [slotName, timelines] : v.items()) {
            if (slotName.starts_with("_")) continue;
            std::string slotWhere = Join(where, slotName);
            int slot = Slot(slotName, slotWhere);
            Object(timelines, slotWhere);
            CheckKeys(timelines, slotWhere, {"attachment", "color"});
            if (timelines.contains("attachment")) {
                std::string at = Join(slotWhere, "attachment");
                const Json& list = Array(timelines["attachment"], at);
                if (list.empty()) Fail(at, "a timeline needs at least one key");
                AttachmentTimeline t;
                t.slot = slot;
                float previous = 0;
                for (size_t i = 0; i < list.size(); ++i) {
                    std::string keyAt = Item(at, i);
                    const Json& k = Object(list[i], keyAt);
                    // No "curve" here: a name can't be blended, it switches at its key.
                    CheckKeys(k, keyAt, {"time", "name"});
                    previous = KeyTime(k, keyAt, previous);
                    std::string name;
                    // Hiding has to be written out as null, so a forgotten "name" is an error and
                    // not a slot that vanishes.
                    if (!k.contains("name")) Fail(keyAt, "needs \"name\" (null hides the slot)");
                    if (!k["name"].is_null()) name = Text(k, "name", keyAt);
                    // An empty name stands for a hidden slot and needs no attachment; other names
                    // must exist in some skin.
                    if (!name.empty() && !m_data.HasAttachment(slot, name))
                        Fail(Join(keyAt, "name"), "no skin has an attachment " + Quote(name) + " for slot " + Quote(slotName));
                    t.times.push_back(previous);
                    t.names.push_back(std::move(name));
                }
                duration = std::max(duration, previous);
                // Slot ids carry a high bit that sets them apart from bone ids. Under it, slot 3
                // has 6 for its colour and 7 for its attachment.
                anim.properties.push_back(Animation::SlotAttachmentProperty(slot));
                anim.attachments.push_back(std::move(t));
            }
            if (timelines.contains("color")) {
                std::string at = Join(slotWhere, "color");
                const Json& list = Array(timelines["color"], at);
                if (list.empty()) Fail(at, "a timeline needs at least one key");
                ColorTimeline t;
                t.slot = slot;
                float previous = 0;
                for (size_t i = 0; i < list.size(); ++i) {
                    std::string keyAt = Item(at, i);
                    const Json& k = Object(list[i], keyAt);
                    CheckKeys(k, keyAt, {"time", "color", "curve"});
                    previous = KeyTime(k, keyAt, previous);
                    if (!k.contains("color")) Fail(keyAt, "needs \"color\"");
                    t.times.push_back(previous);
                    t.values.push_back(ReadColor(k["color"], Join(keyAt, "color")));
                    t.curves.push_back(ReadCurve(k, keyAt));
                }
                duration = std::max(duration, previous);
                anim.properties.push_back(Animation::SlotColorProperty(slot));
                anim.colors.push_back(std::move(t));
            }
        }
    }

    // Unlike the other timelines an empty list is fine: nothing fires and duration stays as it
    // was.
    void ReadEventKeys(Animation& anim, const Json& v, const std::string& where, float& duration) const {
        const Json& list = Array(v, where);
        float previous = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = Item(where, i);
            const Json& k = Object(list[i], at);
            CheckKeys(k, at, {"time", "name", "int", "float", "string"});
            previous = KeyTime(k, at, previous);
            std::string name = Text(k, "name", at);
            const EventData* data = nullptr;
            for (const EventData& e : m_data.events)
                if (e.name == name) data = &e;
            if (!data) Fail(Join(at, "name"), "unknown event " + Quote(name) + " (declare it under \"events\")");
            Event e;
            // Points into m_data.events, so that list must be complete before the animations are
            // read and must not grow or move afterwards.
            e.data = data;
            e.time = previous;
            e.intValue = int(Number(k, "int", float(data->intValue), at));
            e.floatValue = Number(k, "float", data->floatValue, at);
            // Each value falls back on its own: a "sip" key that gives just "string": "gulp" keeps
            // the declared int and float.
            e.stringValue = k.contains("string") ? Text(k, "string", at) : data->stringValue;
            anim.events.push_back(std::move(e));
        }
        duration = std::max(duration, previous);
    }

    void ReadAnimations(const Json& v) {
        Object(v, "animations");
        // An upper bound, as "_" entries are counted but not stored.
        m_data.animations.reserve(v.size());
        for (auto& [name, a] : v.items()) {
            if (name.starts_with("_")) continue;
            std::string where = Join("animations", name);
            Object(a, where);
            CheckKeys(a, where, {"duration", "bones", "slots", "events"});
            Animation anim;
            anim.name = name;
            float duration = 0;
            if (a.contains("bones")) ReadBoneTimelines(anim, a["bones"], Join(where, "bones"), duration);
            if (a.contains("slots")) ReadSlotTimelines(anim, a["slots"], Join(where, "slots"), duration);
            if (a.contains("events")) ReadEventKeys(anim, a["events"], Join(where, "events"), duration);
            anim.duration = duration;
            if (a.contains("duration")) {
                // Replaces the computed length, longer or shorter. With the last key at 0.9, a
                // "duration" of 1.2 leaves 0.3 s in which the timelines hold their last values.
                anim.duration = Number(a, "duration", 0, where);
                if (anim.duration < 0) Fail(Join(where, "duration"), "must not be negative");
            }
            // The ids arrive in the order the file was read, so bone 2's rotate (6) may come
            // before bone 1's scale (5). Sorting gives the ordered list that Animation::properties
            // promises.
            std::sort(anim.properties.begin(), anim.properties.end());
            anim.properties.erase(std::unique(anim.properties.begin(), anim.properties.end()), anim.properties.end());
            m_data.animations.push_back(std::move(anim));
        }
    }

    void ReadMixes(const Json& v) {
        const Json& list = Array(v, "mixes");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = Item("mixes", i);
            const Json& m = Object(list[i], where);
            CheckKeys(m, where, {"from", "to", "duration"});
            auto index = [&](const char* key) {
                std::string name = Text(m, key, where);
                const Animation* a = m_data.FindAnimation(name);
                if (!a) Fail(Join(where, key), "unknown animation " + Quote(name));
                // Turns the pointer into its position in the list. It must be the final list,
                // since mixes are keyed by index: an animation inserted or moved later would shift
                // them to the wrong pairs.
                return int(a - m_data.animations.data());
            };
            int from = index("from"), to = index("to");
            // A missing duration is stored as 0, which differs from having no entry, where Mix
            // gives the fallback.
            float duration = Number(m, "duration", 0, where);
            if (duration < 0) Fail(Join(where, "duration"), "must not be negative");
            // The pair has a direction: idle to walk says nothing about walk to idle. If a pair is
            // listed twice, the later duration wins.
            m_data.mixes[{from, to}] = duration;
        }
    }

    SkeletonData& m_data;
    std::string m_file;
    std::string m_spriteFile;
};

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& name, const std::string& text,
                                                        const std::string& fileLabel, std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    data->file = fileLabel;
    try {
        Json root;
        // Broken JSON text is turned into a DataError so that it leaves by the same path as wrong
        // content. Its message passes unchanged, as ParseJsonText was given the file label itself.
        try {
            root = ParseJsonText(text, fileLabel);
        } catch (const JsonTextError& e) {
            throw DataError(e.what());
        }
        SkeletonJson(*data, fileLabel).Read(root);
    } catch (const DataError& e) {
        // A caller may pass null and rely on the null result alone. The half-filled data is
        // released here, so nobody sees a partly read skeleton.
        if (error) *error = e.what();
        return nullptr;
    }
    return data;
}

}  // namespace eng
