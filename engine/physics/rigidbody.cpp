/*
 * Forwards game calls to the Box2D body when there is one, and otherwise answers from kept values
 * or the object's transform. Nearly everything goes through Live(), so even a getter may make
 * bodies that are still pending. Angles are degrees on this side and radians in Box2D. Setting a
 * place writes object, body and sync bookkeeping together, while MovePosition and MoveRotation
 * only leave a request that PhysicsWorld::SyncBody takes up at the next step.
 */
#include "rigidbody.h"

#include "../core/log.h"
#include "../core/registry.h"
#include "physics_world.h"

namespace eng {

namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// Runs during static initialization; the numbers must match the declaration order of the enums.
const bool kEnumsRegistered = [] {
    RegisterEnum<RigidbodyType2D>({{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    RegisterEnum<CollisionDetectionMode2D>({{"Discrete", 0}, {"Continuous", 1}});
    return true;
}();

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (m_world) m_world->RemoveRigidbody(*this);
}

void Rigidbody2D::OnEnable() {
    // Already registered with a world, so enabling again must not add the body twice.
    if (m_world) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    if (m_world) m_world->RemoveRigidbody(*this);
}

b2Body* Rigidbody2D::Live() const {
    if (!m_world) return nullptr;
    // m_body can still be null afterwards, hence the second check.
    if (!m_body) m_world->ProcessPending();  // made this frame: make it now
    return m_body ? m_body->body : nullptr;
}

b2Body* Rigidbody2D::body() const { return Live(); }

bool Rigidbody2D::isInWorld() const {
    b2Body* b = Live();
    return b && b->IsEnabled();
}

Vec2 Rigidbody2D::velocity() const {
    b2Body* b = Live();
    return b ? ToVec(b->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (bodyType == RigidbodyType2D::Static) return;
    m_velocity = v;
    // AfterStep puts this velocity back after a sweep, and moves the object along only while it or
    // the spin is non-zero.
    if (bodyType == RigidbodyType2D::Kinematic) m_userVelocity = v;
    if (b2Body* b = Live()) b->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = Live();
    return b ? b->GetAngularVelocity() * kRadToDeg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType == RigidbodyType2D::Static) return;
    m_angularVelocity = degreesPerSecond;
    if (bodyType == RigidbodyType2D::Kinematic) m_userAngular = degreesPerSecond;
    if (b2Body* b = Live()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
    b2Body* b = Live();
    return b ? ToVec(b->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 p) {
    Vec3 now = transform().position();
    transform().SetPosition({p, now.z});
    if (b2Body* b = Live()) {
        b->SetTransform(ToB2(p), b->GetAngle());
        b->SetAwake(true);
        // Ends a sweep in progress, which would otherwise go on towards its old target.
        m_body->following = m_body->followWrites = false;
        // The next sweep is measured from here.
        m_body->settledPosition = ToB2(p);
        // Marks the transform change as seen, so SyncBody does not take the teleport for a move to
        // follow. It must come after the transform is set.
        m_body->stepVersion = m_body->queryVersion = transform().version();
    }
}

float Rigidbody2D::rotation() const {
    b2Body* b = Live();
    return b ? b->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    transform().SetRotation(degrees);
    if (b2Body* b = Live()) {
        // The body's angle is not wrapped, so the shortest turn is added to it: from 350 to 10
        // degrees gives 370, not a spin back by 340.
        float angle = b->GetAngle() + DeltaAngle(b->GetAngle() * kRadToDeg, degrees) * kDegToRad;
        b->SetTransform(b->GetPosition(), angle);
        b->SetAwake(true);
        m_body->following = m_body->followWrites = false;
        m_body->settledAngle = angle;
        m_body->stepVersion = m_body->queryVersion = transform().version();
    }
}

namespace {
// Without a current runtime the arguments keep their earlier values.
void NoteMoveTime(bool& inStep, double& time, float& delta) {
    if (Runtime* rt = Runtime::TryCurrent()) {
        inStep = rt->time.inFixedStep;
        time = rt->time.time;
        delta = float(rt->time.deltaTime);
    }
}
}  // namespace

void Rigidbody2D::MovePosition(Vec2 p) {
    m_movePosition = p;
    // Both move requests share these values, so the later call decides for both. Outside a fixed
    // step they give a non-dynamic body its speed: 0.1 units in 1/60 s is followed at 6 units per
    // second.
    NoteMoveTime(m_moveInStep, m_moveTime, m_moveDelta);
}

void Rigidbody2D::MoveRotation(float degrees) {
    m_moveRotation = degrees;
    NoteMoveTime(m_moveInStep, m_moveTime, m_moveDelta);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = Live();
    // Asks the Box2D body for its type, not the bodyType field, which may have changed since the
    // last sync.
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) b->ApplyForceToCenter(ToB2(force), true);
    else b->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* b = Live();
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = Live();
    if (!b || b->GetType() != b2_dynamicBody) return;
    if (mode == ForceMode2D::Force) b->ApplyTorque(torque, true);
    else b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type, bool zeroVelocity) {
    if (m_world) {
        // Makes a pending body first, so the switch has one to work on.
        Live();
        m_world->SetBodyType(*this, type, zeroVelocity);
        return;
    }
    bodyType = type;
    if (zeroVelocity) {
        m_velocity = {};
        m_angularVelocity = 0;
    }
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* b = Live();
    // Without a body this counts as sleeping.
    return !b || !b->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = Live()) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears velocity and forces here, so waking the body does not resume its motion.
    if (b2Body* b = Live()) b->SetAwake(false);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    b2Body* b = Live();
    return b ? ToVec(b->GetWorldCenter()) : transform().position().xy();
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    b2Body* b = Live();
    // Includes spin: at 90 degrees per second, a point 2 units from the centre of mass gains about
    // 3.14 units per second. Without a body the spin is left out.
    return b ? ToVec(b->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : m_velocity;
}

ENG_REGISTER(Rigidbody2D, [](auto& t) {
    // These are plain members without setters; SyncAll passes changes on through
    // ApplyRigidbodyFields.
    t.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass).Range(kMass)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("collisionDetection", &Rigidbody2D::collisionDetection);
});

}  // namespace eng
