#pragma once
#include <vector>

#include "skeleton_data.h"

namespace eng {

class Bone;

/// Bends one bone, or a parent and child, so the end of the chain reaches the target bone.
/// Works on the bones' applied pose during the world update; the local pose stays as the
/// animation and code left it, so a mix below 1 never creeps from frame to frame.
class IkConstraint {
public:
    IkConstraint(const IkConstraintData& data, std::vector<Bone*> bones, Bone* target);

    const IkConstraintData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }
    const std::vector<Bone*>& bones() const { return m_bones; }
    Bone& target() const { return *m_target; }

    /// True: the child turns counter-clockwise from its parent (the elbow lies clockwise
    /// of the line from the first bone to the target). Switchable at any time.
    bool bendPositive = true;
    /// 0 keeps the pose, 1 reaches fully.
    float mix = 1;
    /// Scale the chain along its length when the target is out of reach.
    bool stretch = false;

    void SetToSetupPose();
    /// Solves against the bones' current skeleton-space transforms and updates those of the
    /// constrained bones (their descendants are left to the caller).
    void Apply();
    /// Bone indices whose transforms depend on the constrained bones, in update order.
    const std::vector<int>& affected() const { return m_affected; }

private:
    friend class Skeleton;
    void ApplyOne(Bone& bone, Vec2 target);
    void ApplyTwo(Bone& parent, Bone& child, Vec2 target);

    const IkConstraintData* m_data;
    std::vector<Bone*> m_bones;
    Bone* m_target;
    std::vector<int> m_affected;
};

}  // namespace eng
