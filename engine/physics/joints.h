#pragma once
#include <functional>
#include <limits>

#include "../core/component.h"
#include "../core/math.h"
#include "../core/registry.h"

class b2Joint;
class b2Body;
class b2World;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class Joint2D;

/// Implemented by a component that wants to hear when a joint on its object breaks.
class IJointBreakHandler {
public:
    virtual ~IJointBreakHandler() = default;
    virtual void OnJointBreak2D(Joint2D& joint) = 0;
};

/// Base of the joints. A joint ties the Rigidbody2D on its own object to `connectedBody`, or
/// to a fixed point in the world when that is empty.
///
/// Scene fields: connectedBody (a path), anchor (in the object's local units),
/// connectedAnchor (in the connected object's local units, or world units without one),
/// autoConfigureConnectedAnchor (true for hinge and fixed joints: connectedAnchor is taken
/// from where the anchor is when the joint is made), enableCollision (false: the two bodies pass through each other),
/// breakForce and breakTorque (no limit by default).
/// A joint pulled harder than breakForce breaks after the step: breakAction and every
/// IJointBreakHandler on the object are called, then the joint disables itself (enabling it
/// again rejoins the bodies as they are).
class Joint2D : public Component {
public:
    Rigidbody2D* connectedBody = nullptr;
    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    std::function<void(Joint2D&)> breakAction;

    ~Joint2D() override;

    /// The body on this joint's object.
    Rigidbody2D* attachedRigidbody() const;
    /// connectedBody while that body still exists (null once it is destroyed).
    Rigidbody2D* liveConnectedBody() const;
    /// Force and torque the joint applied during the last step.
    Vec2 reactionForce() const;
    float reactionTorque() const;
    bool isJoined() const { return m_joint != nullptr; }
    bool broken() const { return m_broken; }
    /// World positions of the two anchors.
    Vec2 worldAnchor() const;
    Vec2 connectedWorldAnchor() const;
    b2Joint* joint() const { return m_joint; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Makes the Box2D joint: bodyA is the connected body (or the ground), bodyB this one.
    virtual b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) = 0;
    /// Passes field changes made since the joint was made on to it.
    virtual void Refresh() {}

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_world = nullptr;
    b2Joint* m_joint = nullptr;
    bool m_broken = false;
    bool m_warned = false;
    float m_lastInvDt = 50;
    mutable Rigidbody2D* m_connectedSeen = nullptr;
    mutable Handle<Component> m_connectedLife;
};

/// Keeps the anchors `distance` apart (autoConfigureDistance: the distance they have when
/// the joint is made). maxDistanceOnly makes it a rope: never longer than distance, and no
/// shorter than minDistance. The connected anchor is not configured by default: it is the
/// connected body's origin (or the world's) unless the scene says otherwise.
class DistanceJoint2D : public Joint2D {
public:
    DistanceJoint2D() { autoConfigureConnectedAnchor = false; }
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;
    float minDistance = 0;
    /// Current distance between the anchors.
    float currentDistance() const;

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;
    void Refresh() override;

private:
    float m_minApplied = -1, m_maxApplied = -1;
};

/// A spring between the anchors, resting at `distance`: frequency in Hz (0 is stiff),
/// dampingRatio 0..1. Like the distance joint, its connected anchor is not configured by default.
class SpringJoint2D : public Joint2D {
public:
    SpringJoint2D() { autoConfigureConnectedAnchor = false; }
    float distance = 1;
    bool autoConfigureDistance = true;
    float frequency = 1;
    float dampingRatio = 0;

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;
    void Refresh() override;

private:
    float m_applied[3] = {-1, -1, -1};
};

struct JointAngleLimits2D {
    static constexpr bool kIsRecord = true;
    float min = 0;  // degrees
    float max = 0;
};
struct JointMotor2D {
    static constexpr bool kIsRecord = true;
    float motorSpeed = 0;       // degrees per second
    float maxMotorTorque = 10000;
};

/// A pin at the anchor the body turns around. Angles are this body's turn relative to the
/// connected one (or the world), counter-clockwise, from where it was when joined.
class HingeJoint2D : public Joint2D {
public:
    bool useLimits = false;
    JointAngleLimits2D limits;
    bool useMotor = false;
    JointMotor2D motor;
    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;
    void Refresh() override;
};

/// Lets the body slide only along a line through the anchor: `angle` (degrees,
/// counter-clockwise from +x, in the connected body's frame, or the world's without one) is
/// the line's direction. The body keeps its turn relative to the connected one.
class SliderJoint2D : public Joint2D {
public:
    float angle = 0;
    /// How far the anchor has slid along the line since it was joined.
    float jointTranslation() const;

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;
};

/// Welds the two bodies together as they are when joined; frequency > 0 makes it springy.
class FixedJoint2D : public Joint2D {
public:
    float frequency = 0;
    float dampingRatio = 0;

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 worldAnchorA, Vec2 worldAnchorB) override;
};

}  // namespace eng
