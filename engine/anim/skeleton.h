#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../core/math.h"
#include "ik_constraint.h"
#include "skeleton_data.h"

namespace eng {

class Skeleton;
class Transform;

/// One bone of a posed skeleton. The local pose (x, y, rotation, scaleX, scaleY, relative to
/// the parent bone) is what animations and code write; constraints then bend a copy of it, and
/// the world update turns that into the transforms the queries below read.
class Bone {
public:
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    const BoneData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }
    int index() const { return m_data->index; }
    Bone* parent() const { return m_parent; }
    void SetToSetupPose();

    /// Rotation after constraints, as last used by the world update (degrees, local).
    float appliedRotation() const { return m_applied.rotation; }

    /// Skeleton space (canvas units, the object's local space scaled up as for its sprites),
    /// as of the last world update.
    const Affine2& skeletonTransform() const { return m_skeleton; }
    Vec2 skeletonPosition() const { return {m_skeleton.tx, m_skeleton.ty}; }

    /// Scene world, from the last pose and the skeleton object's transform as it is now.
    Affine2 worldTransform() const;
    Vec2 worldPosition() const;
    float worldX() const { return worldPosition().x; }
    float worldY() const { return worldPosition().y; }
    /// Degrees: the world direction of the bone's x axis (the way its length points).
    float worldRotation() const;
    Vec2 worldScale() const { return worldTransform().Scale(); }
    /// A point in the bone's own space (x along its length) to the scene world, and back.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    /// Moves the bone (its local x, y) so the next world update puts it at this scene-world
    /// point, whatever its parents do this frame. For code overrides and IK targets.
    void SetWorldPosition(Vec2 world);

private:
    friend class Skeleton;
    friend class IkConstraint;
    struct Local {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    void UpdateTransform();

    const BoneData* m_data = nullptr;
    Skeleton* m_owner = nullptr;
    Bone* m_parent = nullptr;
    Local m_applied;
    Affine2 m_skeleton;
    bool m_pinned = false;
    Vec2 m_pin;  // skeleton space
};

/// What one slot shows: an attachment of the current skin, tinted by colour.
class Slot {
public:
    Color color;

    const SlotData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }
    Bone& bone() const { return *m_bone; }
    const Attachment* attachment() const { return m_attachment; }
    const std::string& attachmentName() const { return m_attachmentName; }
    /// Shows the named attachment from the skin (the default skin where the skin has none);
    /// "" hides the slot. False, and nothing shown, when no skin has it for this slot.
    bool SetAttachment(const std::string& name);
    void SetToSetupPose();

private:
    friend class Skeleton;
    const SlotData* m_data = nullptr;
    Skeleton* m_owner = nullptr;
    Bone* m_bone = nullptr;
    const Attachment* m_attachment = nullptr;
    std::string m_attachmentName;
};

/// A posable instance of skeleton data: bones, slots (in draw order), skin and IK constraints.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }

    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    /// Slots in draw order, back to front.
    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }
    std::vector<IkConstraint>& ikConstraints() { return m_ik; }

    /// Null when there is none by that name (no error: callers decide).
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    IkConstraint* FindIkConstraint(std::string_view name);

    /// The skin in use; null means only the default skin.
    const Skin* skin() const { return m_skin; }
    /// Switches skin; each slot shows its current attachment name from the new skin. An
    /// unknown name logs an error naming the skeleton and the skin, and changes nothing.
    bool SetSkin(const std::string& name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Setup attachments (through the current skin) and colours.
    void SetSlotsToSetupPose();

    /// Skeleton-space transforms of every bone from the local poses, with IK applied.
    void UpdateWorldTransform();

    /// The object whose transform places the skeleton in the scene, and the size of a
    /// skeleton unit in that object's local units. Without an owner skeleton space is the world.
    void SetOwner(const Transform* owner, float unitScale) {
        m_owner = owner;
        m_unitScale = unitScale;
    }
    /// Skeleton space to scene world.
    Affine2 rootToWorld() const;

    /// The current bounding-box attachment of a slot, in scene world. False when it shows none.
    bool BoundingPolygon(const Slot& slot, std::vector<Vec2>& worldPoints) const;

    const Attachment* ResolveAttachment(int slot, const std::string& name) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<IkConstraint> m_ik;
    const Skin* m_skin = nullptr;
    const Transform* m_owner = nullptr;
    float m_unitScale = 1;
};

}  // namespace eng
