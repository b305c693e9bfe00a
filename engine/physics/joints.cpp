/*
 * Turns joint components into Box2D joints and carries later field edits over to them. Enabling a
 * component hands it to the current PhysicsWorld, whose TryCreateJoint waits until both ends have
 * bodies, works out the two anchors in world space and calls the subclass's Create. Body a is the
 * connected body or the ground and body b is the joint's own, an order the anchor getters, angles
 * and axes rely on. Refresh overrides use the Box2D joint unchecked, so they may run only while
 * one exists. The getters also work unjoined, giving zero or a value taken from the transforms.
 */
#include "joints.h"

#include <box2d/box2d.h>
#include <cfloat>

#include "../core/log.h"
#include "physics_world.h"

namespace eng {

namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

float AngleOf(b2Body* body) { return body->GetAngle(); }

// The distance field of a joint made with autoConfigureDistance: taken from the bodies' places.
float ConfiguredDistance(float& distance, bool& autoConfigure, Vec2 a, Vec2 b) {
    // The flag is cleared once the distance is measured, so a joint made again later keeps that
    // first length instead of measuring anew.
    if (autoConfigure) {
        distance = Vec2::Distance(a, b);
        autoConfigure = false;
    }
    // Only the returned length is raised to the slop; the field keeps its own value. With Box2D's
    // stock slop of 0.005, anchors 0.002 apart store 0.002 and give the joint 0.005.
    return std::max(distance, b2_linearSlop);
}

}  // namespace

// ---- Joint2D ----

Joint2D::~Joint2D() {
    // The Box2D joint's user data points at this object, so it has to leave the world before its
    // memory goes.
    if (m_world) m_world->RemoveJoint(*this);
}

// Enabling also clears the broken state. A joint already in a world is not added twice, and
// without a current world it stays unjoined.
void Joint2D::OnEnable() {
    m_broken = false;
    if (m_world) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (m_world) m_world->RemoveJoint(*this);
}

// Remembers a handle the first time it sees a given connectedBody, and afterwards asks the handle,
// not the raw pointer, whether the body still exists. That first call dereferences the pointer, so
// the body must be alive then. The cache is mutable because const getters come through here.
Rigidbody2D* Joint2D::liveConnectedBody() const {
    if (connectedBody != m_connectedSeen) {
        m_connectedSeen = connectedBody;
        m_connectedLife = connectedBody ? connectedBody->handle() : Handle<Component>{};
    }
    return connectedBody && m_connectedLife.Get() ? connectedBody : nullptr;
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

// Box2D keeps impulses, so the inverse time step turns them into a force: an impulse of 2 at 50
// steps per second reads as 100.
Vec2 Joint2D::reactionForce() const { return m_joint ? ToVec(m_joint->GetReactionForce(m_lastInvDt)) : Vec2{}; }

float Joint2D::reactionTorque() const { return m_joint ? m_joint->GetReactionTorque(m_lastInvDt) : 0.0f; }

Vec2 Joint2D::worldAnchor() const {
    if (m_joint) return ToVec(m_joint->GetAnchorB());
    return transform().TransformPoint(anchor);
}

// Without a live connected body, connectedAnchor is already in world units and is returned
// unchanged.
Vec2 Joint2D::connectedWorldAnchor() const {
    if (m_joint) return ToVec(m_joint->GetAnchorA());
    Rigidbody2D* other = liveConnectedBody();
    return other ? other->transform().TransformPoint(connectedAnchor) : connectedAnchor;
}

void PhysicsWorld::TryCreateJoint(Joint2D& j) {
    Rigidbody2D* own = j.attachedRigidbody();
    if (!own) {
        // Creation can be attempted repeatedly, so the flag keeps this error to one message per
        // joint.
        if (!j.m_warned) {
            j.m_warned = true;
            Log::Error(j.TypeName(), " on ", j.gameObject().Path(), " needs a Rigidbody2D on the same object");
        }
        return;
    }
    if (own->m_world != this || !own->m_body) return;  // waits for its body
    b2Body* a = m_ground;
    Rigidbody2D* other = j.liveConnectedBody();
    // A set pointer with no live body differs from an empty one: falling through here would pin
    // the joint to the ground instead.
    if (j.connectedBody && !other) return;  // its connected body was destroyed
    if (other) {
        if (other == own || other->m_world != this || !other->m_body) return;  // waits for it
        a = other->m_body->body;
    }
    const Vec2 anchorB = own->transform().TransformPoint(j.anchor);
    // Stores the own anchor's place in the connected body's units, so both anchors start at one
    // point. With unrotated, unscaled objects at (3,0) and (1,0) and anchor (1,0), the world point
    // is (4,0) and connectedAnchor becomes (3,0). Clearing the flag makes a later rejoin use this
    // stored value.
    if (j.autoConfigureConnectedAnchor) {
        j.connectedAnchor = other ? other->transform().InverseTransformPoint(anchorB) : anchorB;
        j.autoConfigureConnectedAnchor = false;
    }
    const Vec2 anchorA = other ? other->transform().TransformPoint(j.connectedAnchor) : j.connectedAnchor;
    j.m_joint = j.Create(*m_world, a, own->m_body->body, anchorA, anchorB);
    // Lets code that holds only the b2Joint find its component. Box2D returns null when asked for
    // a joint while its world is locked.
    if (j.m_joint) j.m_joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
}

// ---- DistanceJoint2D ----

float DistanceJoint2D::currentDistance() const {
    if (auto* d = static_cast<b2DistanceJoint*>(joint())) return d->GetCurrentLength();
    return Vec2::Distance(worldAnchor(), connectedWorldAnchor());
}

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    def.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    def.collideConnected = enableCollision;
    float length = ConfiguredDistance(distance, autoConfigureDistance, anchorA, anchorB);
    def.length = length;
    def.maxLength = length;
    // A rope with distance 5 and minDistance 2 may range from 2 to 5, and a minDistance of 8 is
    // cut to 5. Otherwise both bounds equal the length, which makes a rod.
    def.minLength = maxDistanceOnly ? std::clamp(minDistance, 0.0f, length) : length;
    m_minApplied = def.minLength;
    m_maxApplied = def.maxLength;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::Refresh() {
    auto* d = static_cast<b2DistanceJoint*>(joint());
    // The comparison uses clamped values, the same ones Create recorded, so an edit that clamps to
    // the same length counts as no change.
    float length = std::max(distance, b2_linearSlop);
    float lower = maxDistanceOnly ? std::clamp(minDistance, 0.0f, length) : length;
    // Setting a length drops the joint's warm start, so only on a real change.
    if (length == m_maxApplied && lower == m_minApplied) return;
    d->SetLength(length);
    d->SetMaxLength(length);
    d->SetMinLength(lower);
    m_maxApplied = length;
    m_minApplied = lower;
}

// ---- SpringJoint2D ----

b2Joint* SpringJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    def.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    def.collideConnected = enableCollision;
    def.length = ConfiguredDistance(distance, autoConfigureDistance, anchorA, anchorB);
    // The bounds are opened fully so that only the spring acts. Stiffness follows from the bodies'
    // masses: a mass of 2 against a static body at 1 Hz gives 2 * (2 * pi)^2, about 79.
    if (frequency > 0) {
        def.minLength = 0;
        def.maxLength = FLT_MAX;
        b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, a, b);
    } else {
        def.minLength = def.maxLength = def.length;  // no frequency: a stiff rod
    }
    // Recorded after ConfiguredDistance, which may have rewritten distance; otherwise the first
    // Refresh would see a change that nobody made.
    m_applied[0] = distance;
    m_applied[1] = frequency;
    m_applied[2] = dampingRatio;
    return world.CreateJoint(&def);
}

void SpringJoint2D::Refresh() {
    if (m_applied[0] == distance && m_applied[1] == frequency && m_applied[2] == dampingRatio) return;
    auto* d = static_cast<b2DistanceJoint*>(joint());
    float length = std::max(distance, b2_linearSlop);
    d->SetLength(length);
    if (frequency > 0) {
        float stiffness = 0, damping = 0;
        b2LinearStiffness(stiffness, damping, frequency, dampingRatio, d->GetBodyA(), d->GetBodyB());
        d->SetMinLength(0);
        d->SetMaxLength(FLT_MAX);
        d->SetStiffness(stiffness);
        d->SetDamping(damping);
    } else {
        d->SetMinLength(length);
        d->SetMaxLength(length);
        d->SetStiffness(0);
        d->SetDamping(0);
    }
    m_applied[0] = distance;
    m_applied[1] = frequency;
    m_applied[2] = dampingRatio;
}

// ---- HingeJoint2D ----

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    def.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    // Makes the pose at joining the zero angle: with a at 10 degrees and b at 40 the reference is
    // 30, and turning b to 55 reads as 15.
    def.referenceAngle = AngleOf(b) - AngleOf(a);
    def.collideConnected = enableCollision;
    def.enableLimit = useLimits;
    // Box2D needs the lower limit first, so limits entered as 45 and -10 still become -10 to 45.
    def.lowerAngle = std::min(limits.min, limits.max) * kDegToRad;
    def.upperAngle = std::max(limits.min, limits.max) * kDegToRad;
    def.enableMotor = useMotor;
    def.motorSpeed = motor.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor.maxMotorTorque;
    return world.CreateJoint(&def);
}

void HingeJoint2D::Refresh() {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    // Box2D's setters do nothing when the value is unchanged.
    r->EnableLimit(useLimits);
    r->SetLimits(std::min(limits.min, limits.max) * kDegToRad, std::max(limits.min, limits.max) * kDegToRad);
    r->EnableMotor(useMotor);
    r->SetMotorSpeed(motor.motorSpeed * kDegToRad);
    r->SetMaxMotorTorque(motor.maxMotorTorque);
}

// Reads 0 until the joint is made, as does jointSpeed.
float HingeJoint2D::jointAngle() const {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    return r ? r->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    return r ? r->GetJointSpeed() * kRadToDeg : 0.0f;
}

// ---- FixedJoint2D ----

b2Joint* FixedJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2WeldJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    def.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    def.referenceAngle = AngleOf(b) - AngleOf(a);
    def.collideConnected = enableCollision;
    // Softens only the rotation; the anchors stay held together. At frequency 0 the stiffness
    // stays 0, which Box2D takes as a rigid weld. There is no Refresh override, so edits wait for
    // the next Create.
    if (frequency > 0) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, a, b);
    return world.CreateJoint(&def);
}

// ---- SliderJoint2D ----

b2Joint* SliderJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 anchorA, Vec2 anchorB) {
    b2PrismaticJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(ToB2(anchorA));
    def.localAnchorB = b->GetLocalPoint(ToB2(anchorB));
    // The axis is fixed in body a's frame and turns with it: angle 90 gives (0,1), which points
    // along world (-1,0) once a has turned 90 degrees.
    def.localAxisA = b2Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
    def.referenceAngle = AngleOf(b) - AngleOf(a);
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

// Signed distance from the connected anchor along the axis, so it starts at 0 only when the two
// anchors coincide at joining.
float SliderJoint2D::jointTranslation() const {
    auto* p = static_cast<b2PrismaticJoint*>(joint());
    return p ? p->GetJointTranslation() : 0.0f;
}

// ---- registration ----

ENG_REGISTER_RECORD(JointAngleLimits2D, [](auto& r) {
    r.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
});
ENG_REGISTER_RECORD(JointMotor2D, [](auto& r) {
    r.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque).Range(kForce);
});
// The strings are the scene field names described in joints.h. breakAction is a callback and is
// not registered, so it has to be set from code.
ENG_REGISTER(Joint2D, [](auto& t) {
    t.Field("connectedBody", &Joint2D::connectedBody)
        .Field("anchor", &Joint2D::anchor).Range(kCoordinate)
        .Field("connectedAnchor", &Joint2D::connectedAnchor).Range(kCoordinate)
        .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor)
        .Field("enableCollision", &Joint2D::enableCollision)
        .Field("breakForce", &Joint2D::breakForce).Range(kForce)
        .Field("breakTorque", &Joint2D::breakTorque).Range(kForce);
});
ENG_REGISTER(DistanceJoint2D, [](auto& t) {
    t.Base("Joint2D")
        .Field("distance", &DistanceJoint2D::distance).Range(kLength)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly)
        .Field("minDistance", &DistanceJoint2D::minDistance).Range(kLength);
});
ENG_REGISTER(SpringJoint2D, [](auto& t) {
    t.Base("Joint2D")
        .Field("distance", &SpringJoint2D::distance).Range(kLength)
        .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance)
        .Field("frequency", &SpringJoint2D::frequency)
        .Field("dampingRatio", &SpringJoint2D::dampingRatio);
});
ENG_REGISTER(HingeJoint2D, [](auto& t) {
    t.Base("Joint2D")
        .Field("useLimits", &HingeJoint2D::useLimits)
        .Field("limits", &HingeJoint2D::limits)
        .Field("useMotor", &HingeJoint2D::useMotor)
        .Field("motor", &HingeJoint2D::motor);
});
// Create alone reads angle, so changing it on a joined slider has no effect until the joint is
// made again.
ENG_REGISTER(SliderJoint2D, [](auto& t) { t.Base("Joint2D").Field("angle", &SliderJoint2D::angle); });
ENG_REGISTER(FixedJoint2D, [](auto& t) {
    t.Base("Joint2D").Field("frequency", &FixedJoint2D::frequency).Field("dampingRatio", &FixedJoint2D::dampingRatio);
});

}  // namespace eng
