#include "ik_constraint.h"

#include "skeleton.h"

namespace eng {

namespace {

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

Vec2 Position(const Affine2& m) { return {m.tx, m.ty}; }

// A local rotation turns the world the other way under a mirrored parent.
float Handedness(const Bone& bone) {
    return bone.parent() && bone.parent()->skeletonTransform().Determinant() < 0 ? -1.0f : 1.0f;
}

}  // namespace

IkConstraint::IkConstraint(const IkConstraintData& data, std::vector<Bone*> bones, Bone* target)
    : m_data(&data), m_bones(std::move(bones)), m_target(target) {
    SetToSetupPose();
}

void IkConstraint::SetToSetupPose() {
    bendPositive = m_data->bendPositive;
    mix = m_data->mix;
    stretch = m_data->stretch;
}

void IkConstraint::Apply() {
    Vec2 target = m_target->skeletonPosition();
    if (m_bones.size() == 1) ApplyOne(*m_bones[0], target);
    else ApplyTwo(*m_bones[0], *m_bones[1], target);
}

void IkConstraint::ApplyOne(Bone& bone, Vec2 target) {
    Vec2 origin = bone.skeletonPosition();
    Vec2 axis = bone.m_skeleton.ApplyVector({1, 0});
    float turn = DeltaAngle(AngleOf(axis), AngleOf(target - origin));
    bone.m_applied.rotation += turn * Handedness(bone) * mix;
    if (stretch && bone.data().length > 0) {
        float reach = axis.Length() * bone.data().length;
        float distance = Vec2::Distance(target, origin);
        if (reach > 1e-6f && distance > reach) bone.m_applied.scaleX *= 1 + (distance / reach - 1) * mix;
    }
    bone.UpdateTransform();
}

void IkConstraint::ApplyTwo(Bone& parent, Bone& child, Vec2 target) {
    Vec2 shoulder = parent.skeletonPosition();
    auto tipOf = [&child] { return child.m_skeleton.Apply({child.data().length, 0}); };
    float upper = Vec2::Distance(Position(child.m_skeleton), shoulder);
    float lower = Vec2::Distance(tipOf(), Position(child.m_skeleton));
    float distance = Vec2::Distance(target, shoulder);
    if (upper < 1e-6f) return;
    if (lower < 1e-6f) {
        // A child with no length: the parent alone points the child's origin at the target.
        float turn = DeltaAngle(AngleOf(Position(child.m_skeleton) - shoulder), AngleOf(target - shoulder));
        parent.m_applied.rotation += turn * Handedness(parent) * mix;
        parent.UpdateTransform();
        child.UpdateTransform();
        return;
    }
    if (stretch && distance > upper + lower) {
        float factor = 1 + (distance / (upper + lower) - 1) * mix;
        parent.m_applied.scaleX *= factor;
        upper *= factor;
        lower *= factor;
    }
    // Law of cosines for the angle at the shoulder, reach clamped to what the bones can span.
    float reach = std::clamp(distance, std::fabs(upper - lower), upper + lower);
    float cosShoulder = reach > 1e-6f ? (upper * upper + reach * reach - lower * lower) / (2 * upper * reach) : 1;
    float shoulderAngle = std::acos(std::clamp(cosShoulder, -1.0f, 1.0f)) * kRadToDeg;
    // Positive bend means a counter-clockwise child in the parent's frame; a mirrored parent
    // frame shows that as clockwise in skeleton space.
    float bend = (bendPositive ? 1.0f : -1.0f) * (parent.m_skeleton.Determinant() < 0 ? -1.0f : 1.0f);
    float elbowDirection = AngleOf(target - shoulder) - bend * shoulderAngle;
    float turn = DeltaAngle(AngleOf(Position(child.m_skeleton) - shoulder), elbowDirection);
    parent.m_applied.rotation += turn * Handedness(parent) * mix;
    parent.UpdateTransform();
    child.UpdateTransform();

    Vec2 elbow = Position(child.m_skeleton);
    float childTurn = DeltaAngle(AngleOf(tipOf() - elbow), AngleOf(target - elbow));
    child.m_applied.rotation += childTurn * Handedness(child) * mix;
    child.UpdateTransform();
}

}  // namespace eng
