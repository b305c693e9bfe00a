/*
 * Turns local bone poses into skeleton-space matrices and resolves what each slot shows, for one
 * instance of shared skeleton data. UpdateWorldTransform copies each local pose into an applied
 * copy, builds matrices parents first, then lets IK constraints bend the applied copies and
 * rebuilds the bones they affect. The owner object's transform is multiplied in only when a
 * scene-world query is made, so moving the object needs no new update, while a changed local pose
 * shows only after one. Slots, constraints and child bones hold raw pointers into the bone vector,
 * so it must keep its size after construction.
 */
#include "skeleton.h"

#include "../core/log.h"
#include "../core/object.h"

namespace eng {

void Bone::SetToSetupPose() {
    const BoneData& d = *m_data;
    x = d.x;
    y = d.y;
    rotation = d.rotation;
    scaleX = d.scaleX;
    scaleY = d.scaleY;
}

// Reads the parent's matrix as it stands, so the parent has to be updated first.
void Bone::UpdateTransform() {
    Affine2 local = Affine2::Trs({m_applied.x, m_applied.y}, m_applied.rotation, {m_applied.scaleX, m_applied.scaleY});
    m_skeleton = m_parent ? m_parent->m_skeleton * local : local;
}

Affine2 Bone::worldTransform() const { return m_owner->rootToWorld() * m_skeleton; }

Vec2 Bone::worldPosition() const { return m_owner->rootToWorld().Apply(skeletonPosition()); }

float Bone::worldRotation() const {
    // Measures the direction of the transformed x axis, so the result lies between -180 and 180
    // and full turns are lost.
    Vec2 axis = worldTransform().ApplyVector({1, 0});
    return std::atan2(axis.y, axis.x) * kRadToDeg;
}

Vec2 Bone::LocalToWorld(Vec2 local) const { return worldTransform().Apply(local); }

Vec2 Bone::WorldToLocal(Vec2 world) const { return worldTransform().Inverse().Apply(world); }

void Bone::SetWorldPosition(Vec2 world) {
    // Kept in skeleton space until the update, because the parent may still move before then. The
    // owner's transform is taken now; if the owner moves afterwards, the pinned point moves with
    // it.
    m_pin = m_owner->rootToWorld().Inverse().Apply(world);
    m_pinned = true;
}

bool Slot::SetAttachment(const std::string& name) {
    // The name is kept even when the lookup fails, so a later SetSkin can find it. SetSkin passes
    // this same string in, so the member must not be cleared first.
    m_attachmentName = name;
    m_attachment = name.empty() ? nullptr : m_owner->ResolveAttachment(m_data->index, name);
    return name.empty() || m_attachment;
}

void Slot::SetToSetupPose() {
    color = m_data->color;
    SetAttachment(m_data->attachment);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    m_bones.resize(m_data->bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        Bone& b = m_bones[i];
        b.m_data = &m_data->bones[i];
        b.m_owner = this;
        b.m_parent = b.m_data->parent >= 0 ? &m_bones[size_t(b.m_data->parent)] : nullptr;
    }
    m_slots.resize(m_data->slots.size());
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& s = m_slots[i];
        s.m_data = &m_data->slots[i];
        s.m_owner = this;
        s.m_bone = &m_bones[size_t(s.m_data->bone)];
    }
    for (const IkConstraintData& d : m_data->ikConstraints) {
        std::vector<Bone*> chain;
        for (int b : d.bones) chain.push_back(&m_bones[size_t(b)]);
        // Every bone from the first chain bone on walks up its parents, and is listed if it meets
        // that bone. With a chain starting at bone 2, bone 3 under 2 is listed and bone 4 under 0
        // is not.
        IkConstraint& ik = m_ik.emplace_back(d, std::move(chain), &m_bones[size_t(d.target)]);
        // Bones are stored parents first, so the chain's descendants all come after its first bone.
        for (size_t i = size_t(d.bones.front()); i < m_bones.size(); ++i)
            for (const Bone* b = &m_bones[i]; b; b = b->m_parent)
                if (b->index() == d.bones.front()) { ik.m_affected.push_back(int(i)); break; }
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = m_data->FindBone(name);
    return i < 0 ? nullptr : &m_bones[size_t(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = m_data->FindSlot(name);
    return i < 0 ? nullptr : &m_slots[size_t(i)];
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) {
    int i = m_data->FindIkConstraint(name);
    return i < 0 ? nullptr : &m_ik[size_t(i)];
}

const Attachment* Skeleton::ResolveAttachment(int slot, const std::string& name) const {
    // The chosen skin wins; a name it lacks for this slot falls through to the default skin.
    if (m_skin)
        if (const Attachment* a = m_skin->Find(slot, name)) return a;
    const Skin* fallback = m_data->defaultSkin();
    return fallback ? fallback->Find(slot, name) : nullptr;
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* skin = m_data->FindSkin(name);
    if (!skin) {
        Log::Error("skeleton ", m_data->name, ": no skin \"", name, "\" (", m_data->file, ")");
        return false;
    }
    m_skin = skin;
    // Looks every name up again, so no slot goes on showing an attachment that only the previous
    // skin had.
    for (Slot& s : m_slots) s.SetAttachment(s.m_attachmentName);
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : m_bones) b.SetToSetupPose();
    for (IkConstraint& ik : m_ik) ik.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : m_slots) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& b : m_bones) {
        if (b.m_pinned) {
            // The parent's matrix is already this update's, but without IK yet. With an unrotated,
            // unscaled parent at (10, 0), a pin at (15, 0) gives local x 5. If IK then moves the
            // parent, this bone moves along.
            Vec2 local = b.m_parent ? b.m_parent->m_skeleton.Inverse().Apply(b.m_pin) : b.m_pin;
            b.x = local.x;
            b.y = local.y;
            b.m_pinned = false;
        }
        b.m_applied = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
        b.UpdateTransform();
    }
    for (IkConstraint& ik : m_ik) {
        if (ik.mix <= 0) continue;
        ik.Apply();
        // Rebuilt before the next constraint runs, so later constraints solve against the results
        // of earlier ones.
        for (int i : ik.affected()) m_bones[size_t(i)].UpdateTransform();
    }
}

Affine2 Skeleton::rootToWorld() const {
    if (!m_owner) return {};
    // The unit scale applies first, then the owner's transform: with a scale of 0.01, skeleton
    // point (100, 0) becomes (1, 0) in the owner's local space.
    return m_owner->localToWorld() * Affine2{m_unitScale, 0, 0, m_unitScale, 0, 0};
}

bool Skeleton::BoundingPolygon(const Slot& slot, std::vector<Vec2>& worldPoints) const {
    const Attachment* a = slot.attachment();
    worldPoints.clear();
    if (!a || a->type != Attachment::Type::BoundingBox) return false;
    Affine2 toWorld = rootToWorld() * slot.bone().skeletonTransform();
    for (Vec2 v : a->vertices) worldPoints.push_back(toWorld.Apply(v));
    return true;
}

}  // namespace eng
