/*
 * Puts a skeleton on a scene object: shared skeleton data becomes a private skeleton and animation
 * state, which are advanced, posed and drawn slot by slot, while a second component copies a
 * bone's place and rotation to its own object. Setting up by scene field or by code ends in
 * Initialize, which replaces skeleton and state together and raises a generation count. Bone
 * pointers belong to one set-up, so whoever caches one must compare that count, as the follower
 * does. Each step then runs through Advance and Pose, with listeners called once the pose is
 * finished.
 */
#include "skeleton_animation.h"

#include <nlohmann/json.hpp>

#include "../core/log.h"
#include "../core/time.h"
#include "../render/sprite.h"

namespace eng {

ENG_REGISTER_RECORD(BoneTarget, [](auto& r) {
    r.Field("bone", &BoneTarget::bone).Field("target", &BoneTarget::target);
});

ENG_REGISTER(SkeletonAnimation, [](auto& t) {
    t.Base("Renderable")
        .Field("skeleton", &SkeletonAnimation::skeletonData)
        .Field("skin", &SkeletonAnimation::skin)
        .Field("animation", &SkeletonAnimation::animation)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("defaultMix", &SkeletonAnimation::defaultMix).Range(kDuration)
        .Field("color", &SkeletonAnimation::color)
        .Field("boneTargets", &SkeletonAnimation::boneTargets);
});

ENG_REGISTER(BoneFollower, [](auto& t) {
    t.Field("skeletonAnimation", &BoneFollower::skeletonAnimation)
        .Field("bone", &BoneFollower::bone)
        .Field("followPosition", &BoneFollower::followPosition)
        .Field("followRotation", &BoneFollower::followRotation);
});

// A failed load returns before anything is replaced, so the current skeleton keeps playing. The
// message is logged even when the caller passes no error string.
bool SkeletonAnimation::SetSkeleton(const std::string& name, std::string* error) {
    std::string message;
    auto data = SkeletonData::Load(name, &message);
    if (!data) {
        Log::Error(gameObject().Path(), ": SkeletonAnimation: ", message);
        if (error) *error = message;
        return false;
    }
    SetSkeletonData(std::move(data));
    return true;
}

// Null data is allowed: Initialize then drops the old skeleton and builds nothing.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    skeletonData.data = std::move(data);
    Initialize();
}

void SkeletonAnimation::Awake() {
    // Code may have set the data before Awake. The m_skeleton test keeps that set-up, with the
    // tracks and bone targets added since.
    if (skeletonData.data && !m_skeleton) Initialize();
}

void SkeletonAnimation::Initialize() {
    // The follows hold raw Bone pointers into the old skeleton, so they go with it.
    m_follows.clear();
    m_state.reset();
    m_skeleton.reset();
    // Starts at 0 and is 1 after the first set-up, so a BoneFollower, which starts at -1, looks
    // its bone up at least once.
    ++m_generation;
    if (!skeletonData.data) return;
    m_skeleton = std::make_unique<Skeleton>(skeletonData.data);
    m_skeleton->SetOwner(&transform(), kWorldUnitsPerCanvasUnit);
    m_state = std::make_unique<AnimationState>(skeletonData.data);
    m_state->defaultMix = defaultMix;
    if (!skin.empty()) m_skeleton->SetSkin(skin);
    // FindBone goes through Ready, which tests m_state, so the state must exist before this loop.
    // Targets set later by SetBoneTarget live in m_follows alone; the next set-up starts from the
    // boneTargets field again.
    for (const BoneTarget& t : boneTargets) SetBoneTarget(t.bone, t.target);
    if (!animation.empty()) m_state->SetAnimation(0, animation, loop);
    // Posed at once, so bone queries before the first Update already read the start pose.
    Pose();
}

// Initialize creates and drops state and skeleton together, so testing m_state answers for both.
// Callers use m_skeleton on the strength of it.
bool SkeletonAnimation::Ready(const char* what) const {
    if (m_state) return true;
    Log::Error(gameObject().Path(), ": SkeletonAnimation has no skeleton data (", what, ")");
    return false;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loopIt) {
    return Ready(name.c_str()) ? m_state->SetAnimation(track, name, loopIt) : nullptr;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
    return Ready(name.c_str()) ? m_state->AddAnimation(track, name, loopIt, delay) : nullptr;
}

TrackEntry* SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    return Ready("empty animation") ? m_state->SetEmptyAnimation(track, mixDuration) : nullptr;
}

TrackEntry* SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration, float delay) {
    return Ready("empty animation") ? m_state->AddEmptyAnimation(track, mixDuration, delay) : nullptr;
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) const { return m_state ? m_state->GetCurrent(track) : nullptr; }

const std::string& SkeletonAnimation::CurrentAnimationName(int track) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return m_state ? m_state->CurrentName(track) : kNone;
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    if (!Ready(name.c_str()) || !m_skeleton->SetSkin(name)) return false;
    // Stored after the switch succeeded, so the next Initialize applies this skin again and a
    // wrong name leaves the field as it was.
    skin = name;
    return true;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    if (m_skeleton) m_skeleton->SetSlotsToSetupPose();
}

Bone* SkeletonAnimation::FindBone(const std::string& name) const {
    if (!Ready(name.c_str())) return nullptr;
    Bone* b = m_skeleton->FindBone(name);
    if (!b) Log::Error("skeleton ", m_skeleton->name(), ": no bone \"", name, "\" (", gameObject().Path(), ")");
    return b;
}

Slot* SkeletonAnimation::FindSlot(const std::string& name) const {
    if (!Ready(name.c_str())) return nullptr;
    Slot* s = m_skeleton->FindSlot(name);
    if (!s) Log::Error("skeleton ", m_skeleton->name(), ": no slot \"", name, "\" (", gameObject().Path(), ")");
    return s;
}

IkConstraint* SkeletonAnimation::FindIkConstraint(const std::string& name) const {
    if (!Ready(name.c_str())) return nullptr;
    IkConstraint* ik = m_skeleton->FindIkConstraint(name);
    if (!ik) Log::Error("skeleton ", m_skeleton->name(), ": no IK constraint \"", name, "\" (", gameObject().Path(), ")");
    return ik;
}

void SkeletonAnimation::SetBoneTarget(const std::string& boneName, GameObject* target) {
    Bone* b = FindBone(boneName);
    if (!b) return;
    // Keeps one entry per bone: a second call replaces the first target, and a null target just
    // removes the entry. An unknown bone returns earlier and changes nothing.
    std::erase_if(m_follows, [b](const Follow& f) { return f.bone == b; });
    if (target) m_follows.push_back({b, target->handle()});
}

bool SkeletonAnimation::BoundingPolygon(const std::string& slotName, std::vector<Vec2>& worldPoints) const {
    Slot* s = FindSlot(slotName);
    return s && m_skeleton->BoundingPolygon(*s, worldPoints);
}

// Needs a live state and skeleton; Initialize and Advance make sure of that. Apply comes first
// because it would overwrite what bone targets and onUpdateLocal write. A target whose object is
// gone is skipped, leaving that bone to the animation.
void SkeletonAnimation::Pose() {
    m_state->Apply(*m_skeleton);
    for (const Follow& f : m_follows)
        if (GameObject* o = f.target.Get()) f.bone->SetWorldPosition(o->transform().position().xy());
    onUpdateLocal.Invoke(*this);
    m_skeleton->UpdateWorldTransform();
    onUpdateWorld.Invoke(*this);
}

void SkeletonAnimation::Advance(float dt) {
    if (!m_state) return;
    // With dt 0.02 and timeScale 0.5 the tracks move 0.01 s. A timeScale of 0 freezes them, yet
    // Pose still runs, so bone targets and callbacks keep working.
    m_state->Update(dt * timeScale);
    Pose();
    m_state->DrainEvents();
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

void SkeletonAnimation::Draw(RenderContext& context) {
    if (!m_skeleton) return;
    context.SetBlend(BlendMode::Normal);
    const Affine2 root = context.ObjectMatrix(transform());
    for (const Slot& slot : m_skeleton->slots()) {
        const Attachment* a = slot.attachment();
        if (!a || a->type != Attachment::Type::Region || !a->sprite) continue;
        Color tint{slot.color.r * color.r, slot.color.g * color.g, slot.color.b * color.b, slot.color.a * color.a};
        if (tint.a <= 0) continue;
        // Read right to left: the attachment's own placement, then the bone within the skeleton,
        // then the object.
        context.DrawSprite(*a->sprite, root * slot.bone().skeletonTransform() * a->local, tint);
    }
}

bool SkeletonAnimation::WorldBounds(Rect& out) const {
    if (!m_skeleton) return false;
    const Affine2 root = m_skeleton->rootToWorld();
    bool any = false;
    Vec2 lo, hi;
    for (const Slot& slot : m_skeleton->slots()) {
        const Attachment* a = slot.attachment();
        if (!a || a->type != Attachment::Type::Region || !a->sprite) continue;
        const Sprite& s = *a->sprite;
        Affine2 m = root * slot.bone().skeletonTransform() * a->local;
        // The pivot is a fraction of the size: a 100 x 50 sprite with pivot (0.5, 0.5) spans (-50,
        // -25) to (50, 25).
        Vec2 min{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y};
        Vec2 max{min.x + s.size.x, min.y + s.size.y};
        // Rotation can make any corner the outermost one, so all four are transformed. The first
        // seeds lo and hi, which keeps the origin out of the bounds.
        for (Vec2 corner : {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}) {
            Vec2 p = m.Apply(corner);
            if (!any) { lo = hi = p; any = true; }
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    // With no sprite showing, out stays untouched and the result is false. Slots faded to zero
    // alpha still count here, though Draw skips them.
    if (any) out = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    return any;
}

void BoneFollower::Start() { Follow(); }

bool BoneFollower::Resolve() {
    auto* animation = static_cast<SkeletonAnimation*>(m_animation.Get());
    // The cast holds because the handle is only assigned below, from a SkeletonAnimation.
    if (!animation) {
        // Once bound, a destroyed skeleton is not looked for again: the raw field may dangle.
        if (m_failed || m_bound) return false;
        animation = skeletonAnimation ? skeletonAnimation : gameObject().GetComponentInParent<SkeletonAnimation>();
        if (!animation) {
            Log::Error(gameObject().Path(), ": BoneFollower finds no SkeletonAnimation to follow");
            m_failed = true;
            return false;
        }
        m_animation = animation->handle();
        m_bound = true;
    }
    // Not a failure: the skeleton may get its data later, so the next LateUpdate tries again.
    if (!animation->skeleton()) return false;
    if (animation->generation() != m_generation) {
        // Recorded before the lookup, so a missing bone is searched for and logged once per
        // set-up, not every frame. A new set-up gets a fresh try.
        m_generation = animation->generation();
        m_bone = animation->FindBone(bone);
        if (!m_bone) m_failed = true;
    }
    return m_bone != nullptr;
}

void BoneFollower::Follow() {
    if (!Resolve()) return;
    if (followPosition) {
        Vec2 p = m_bone->worldPosition();
        transform().SetPosition({p.x, p.y, transform().position().z});
    }
    if (followRotation) transform().SetRotation(m_bone->worldRotation());
}

void FieldCodec<SkeletonDataRef>::Read(SkeletonDataRef& out, const Json& v, LoadContext&) {
    if (v.is_null()) { out.data.reset(); return; }
    if (!v.is_string()) ThrowExpected("a skeleton name such as \"buddy\"", v);
    std::string error;
    out.data = SkeletonData::Load(v.get<std::string>(), &error);
    if (!out.data) throw FieldError(error);
}

}  // namespace eng
