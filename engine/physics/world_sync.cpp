// Keeping Box2D and the object tree in step: moves made by code go into the bodies before a
// step, dynamic bodies come back out after it.
#include <algorithm>
#include <cmath>

#include "../core/log.h"
#include "contacts.h"
#include "physics_world.h"

namespace eng {

namespace {

constexpr float kSamePosition = 1e-5f;  // world units
constexpr float kSameAngle = 1e-6f;     // radians
constexpr float kTeleportAngle = 90 * kDegToRad;
// How far a shape may reach from its body. The scene's numbers are each in range, but scales
// multiply: past this Box2D's mass and inertia overflow a float and it aborts.
constexpr float kMaxShapeReach = 1e6f;

bool WithinReach(Vec2 p, float margin = 0) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(margin) && std::fabs(p.x) + margin <= kMaxShapeReach &&
           std::fabs(p.y) + margin <= kMaxShapeReach;
}

// Drops the shapes that reach too far; true when one was dropped.
bool DropFarShapes(ColliderShapes& shapes) {
    const size_t before = shapes.circles.size() + shapes.polygons.size() + shapes.edges.size();
    std::erase_if(shapes.circles, [](const auto& c) { return !WithinReach(c.center, c.radius); });
    std::erase_if(shapes.polygons, [](const auto& poly) {
        return std::any_of(poly.begin(), poly.end(), [](Vec2 p) { return !WithinReach(p); });
    });
    std::erase_if(shapes.edges, [](const auto& e) { return !WithinReach(e.first) || !WithinReach(e.second); });
    return shapes.circles.size() + shapes.polygons.size() + shapes.edges.size() != before;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

// fmod keeps the sign of its input, so -30 needs the added turn to become 330.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The body's frame: the object's place and turn, without its scale.
Affine2 BodyFrameInverse(const Transform& t) { return Affine2::Trs(t.position().xy(), t.rotation(), {1, 1}).Inverse(); }

// The product of the two frames is worked out anew each time; comparing it exactly would rebuild
// fixtures over rounding alone.
bool SameAffine(const Affine2& a, const Affine2& b) {
    constexpr float e = 1e-5f;
    return std::fabs(a.a - b.a) < e && std::fabs(a.b - b.b) < e && std::fabs(a.c - b.c) < e &&
           std::fabs(a.d - b.d) < e && std::fabs(a.tx - b.tx) < e && std::fabs(a.ty - b.ty) < e;
}

// Box2D welds points closer than half a slop and needs a real area; refuse what it would
// silently turn into a unit box.
bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& shape) {
    constexpr float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> v;
    for (Vec2 p : points) {
        bool near = false;
        for (const b2Vec2& q : v) near = near || b2DistanceSquared(ToB2(p), q) < weld * weld;
        if (!near) v.push_back(ToB2(p));
    }
    if (v.size() < 3 || v.size() > size_t(b2_maxPolygonVertices)) return false;
    // Twice the signed area, so the limit of 1e-7 stands for an area of 5e-8. Either winding
    // passes.
    float area2 = 0;
    for (size_t i = 0; i < v.size(); ++i) area2 += b2Cross(v[i], v[(i + 1) % v.size()]);
    if (std::fabs(area2) < 1e-7f) return false;
    shape.Set(v.data(), int32(v.size()));
    return shape.m_count >= 3;
}

// The narrowest width of a shape across any direction: what a fast mover can jump over.
float Thickness(const b2Shape& shape) {
    switch (shape.GetType()) {
        case b2Shape::e_circle: return 2 * shape.m_radius;
        case b2Shape::e_polygon: {
            const auto& poly = static_cast<const b2PolygonShape&>(shape);
            // Box2D's normals point outwards, so the largest projection is the polygon's extent
            // behind face i, and the smallest extent over all faces is its width. A box of 4 by 1
            // gives 4 and 1 in turn, so the result is 1 plus the skin on both sides.
            float thinnest = 1e30f;
            for (int i = 0; i < poly.m_count; ++i) {
                float width = 0;
                for (int j = 0; j < poly.m_count; ++j)
                    width = std::max(width, b2Dot(poly.m_vertices[i] - poly.m_vertices[j], poly.m_normals[i]));
                thinnest = std::min(thinnest, width);
            }
            return thinnest + 2 * poly.m_radius;
        }
        default: return 0;  // edges have no width at all
    }
}

}  // namespace

void PhysicsWorld::FixedStep(double step) {
    const float dt = float(step);
    SyncAll(SyncMode::Step, dt);
    // Taken after the sync, so a teleport made there is not part of the path. UpdateTriggers looks
    // for crossed triggers between this place and the one after the step.
    for (auto& pb : m_bodies) pb->before = pb->body->GetTransform();
    m_world->Step(dt, velocityIterations, positionIterations);
    AfterStep();
    m_contacts->UpdateTriggers();
    // Only collects the broken joints; their handlers wait for DeliverJointBreaks, after the
    // contact events.
    CheckJointBreaks(dt);
    m_contacts->FinishStep();
    // Everything below runs game code: the world is unlocked and consistent.
    m_contacts->Deliver();
    DeliverJointBreaks();
    // Raised last, so that SyncBody can recognise a body written in the latest step by writtenStep
    // + 1 == m_stepCount.
    ++m_stepCount;
}

// Query mode puts bodies where their objects are but leaves the follow state alone, so the next
// step can still sweep them.
void PhysicsWorld::SyncForQuery() { SyncAll(SyncMode::Query, float(kFixedStep)); }

void PhysicsWorld::SyncAll(SyncMode mode, float dt) {
    ProcessPending();
    for (auto& pb : m_bodies) ApplyRigidbodyFields(*pb);

    // Parents are written back before their children, so a child lands where its body is.
    bool sorted = true;
    // The number of ancestors is counted anew at each sync, since re-parenting can change it
    // without touching m_bodies. Order only has to be right between depths; the stable sort keeps
    // equals as they were.
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        int depth = 0;
        for (GameObject* o = m_bodies[i]->object->parent(); o; o = o->parent()) ++depth;
        m_bodies[i]->depth = depth;
        if (i > 0 && m_bodies[i - 1]->depth > depth) sorted = false;
    }
    if (!sorted || m_orderDirty) {
        std::stable_sort(m_bodies.begin(), m_bodies.end(), [](auto& a, auto& b) { return a->depth < b->depth; });
        m_orderDirty = false;
    }

    for (auto& pb : m_bodies) SyncBody(*pb, mode, dt);

    // Colliders with a new owner are gathered first and moved afterwards, so the lists walked here
    // do not change under the loop.
    std::vector<Collider2D*> moved;
    for (auto& pb : m_bodies)
        for (Collider2D* c : pb->colliders) CheckCollider(*c, moved);
    for (Collider2D* c : moved) {
        Unplace(*c);
        Place(*c);
    }
    ProcessPending();
    for (Joint2D* j : m_joints)
        if (j->m_joint) j->Refresh();
}

// Carries a move of the object, or a waiting MovePosition or MoveRotation, into the body. Dynamic
// bodies moved by code, and all bodies in Query mode, are placed at once; others are followed with
// a velocity during steps. Steps and queries keep separate version counters because a query may
// use up a change that the next step must still see.
void PhysicsWorld::SyncBody(PhysicsBody& pb, SyncMode mode, float dt) {
    Transform& t = pb.object->transform();
    b2Body* b = pb.body;
    Rigidbody2D* rb = pb.rigidbody;
    const bool dynamic = b->GetType() == b2_dynamicBody;
    if (mode == SyncMode::Step) {
        pb.driven = false;
        pb.writeBack = false;
        if (rb && (rb->m_movePosition || rb->m_moveRotation)) {
            // When only place or only turn was asked for, the other half stays at the target
            // already being followed, or else where the body settled.
            const b2Vec2 place = pb.following ? pb.targetPosition : pb.settledPosition;
            const float turn = (pb.following ? pb.targetAngle : pb.settledAngle) * kRadToDeg;
            const b2Vec2 target = rb->m_movePosition ? ToB2(*rb->m_movePosition) : place;
            const float degrees = rb->m_moveRotation ? *rb->m_moveRotation : turn;
            rb->m_movePosition.reset();
            rb->m_moveRotation.reset();
            // Marks earlier changes of the object as seen, so the request wins over them in this
            // step.
            pb.stepVersion = pb.queryVersion = t.version();
            if (dynamic) {
                // A dynamic body covers the whole way in this one step, with no follow afterwards.
                float angle = pb.settledAngle + DeltaAngle(pb.settledAngle * kRadToDeg, degrees) * kDegToRad;
                DriveTo(pb, target, angle, dt);
                pb.writeBack = true;  // the object is not there yet
                return;
            }
            Observe(pb, target, degrees, dt, rb->m_moveInStep, rb->m_moveTime, rb->m_moveDelta);
            pb.followWrites = true;
        }
    }
    unsigned& seen = mode == SyncMode::Step ? pb.stepVersion : pb.queryVersion;
    const bool moved = t.version() != seen;
    seen = t.version();
    // An unchanged object needs work only in a step, and only while its body is still on the way.
    if (!moved && !(mode == SyncMode::Step && pb.following)) return;

    const b2Vec2 target(t.position().x, t.position().y);
    const float targetDegrees = t.rotation();
    if (dynamic || mode == SyncMode::Query) {
        if (!moved) return;
        float now = b->GetAngle();
        float angle = now + DeltaAngle(now * kRadToDeg, targetDegrees) * kDegToRad;
        // Without this test, setting the same place again would wake a resting dynamic body.
        if ((target - b->GetPosition()).Length() < kSamePosition && std::fabs(angle - now) < kSameAngle) return;
        b->SetTransform(target, angle);
        if (dynamic) {
            // A dynamic body moved by code goes there at once and keeps its velocity.
            b->SetAwake(true);
            pb.settledPosition = target;
            pb.settledAngle = angle;
            // The move is now done for steps and queries alike. A kinematic body placed by a query
            // skips this, so its next step still sees the change and sweeps it.
            pb.stepVersion = pb.queryVersion = seen;
        }
        return;
    }
    if (moved) {
        // Moved during the fixed step's phase (FixedUpdate, or carried by a parent body the
        // last step moved) it is followed step by step; moved by a frame's Update or tween, at
        // the speed it moves in game time.
        bool exact = t.version() != pb.frameVersion;
        // EndFrame stores frameVersion, so a different version means a change since then. Failing
        // that, a parent's body may have carried the object: written in step 7, it has writtenStep
        // 7 while the count now reads 8.
        for (GameObject* o = pb.object->parent(); o && !exact; o = o->parent())
            if (auto it = m_rigidbodyOf.find(o); it != m_rigidbodyOf.end()) exact = it->second->writtenStep + 1 == m_stepCount;
        pb.followWrites = false;  // the object's own place wins over an older MovePosition
        Observe(pb, target, targetDegrees, dt, exact, pb.changedAt, pb.changedDelta);
    }
    if (pb.following) Follow(pb, dt);
    // A body driven by a request takes its object along. One that follows its object must not, or
    // it would pull the object back to where the body lags.
    if (pb.driven && pb.followWrites) pb.writeBack = true;
    if (!pb.following) pb.followWrites = false;
}

// Sets the goal of a follow and estimates its speed, or teleports when a sweep is not wanted. With
// exact set, the change is taken to span one step; otherwise changedAt and changedDelta give its
// time.
void PhysicsWorld::Observe(PhysicsBody& pb, b2Vec2 target, float targetDegrees, float dt, bool exact, double changedAt,
                           float changedDelta) {
    b2Body* b = pb.body;
    // Measured from the previous target, not from the body, so the rate is that of the moving
    // place even while the body lags behind.
    const b2Vec2 from = pb.following ? pb.targetPosition : pb.settledPosition;
    const float fromAngle = pb.following ? pb.targetAngle : pb.settledAngle;
    const float angle = fromAngle + DeltaAngle(fromAngle * kRadToDeg, targetDegrees) * kDegToRad;
    if ((target - from).Length() < kSamePosition && std::fabs(angle - fromAngle) < kSameAngle) return;
    // Too far or too great a turn is judged from the settled place, where the sweep would begin. A
    // static Rigidbody2D and anything under a carried root are placed directly as well.
    if ((target - pb.settledPosition).Length() > teleportDistance || std::fabs(angle - pb.settledAngle) > kTeleportAngle ||
        (b->GetType() == b2_staticBody && pb.rigidbody) || IsCarried(*pb.object)) {
        b->SetTransform(target, angle);
        pb.settledPosition = target;
        pb.settledAngle = angle;
        pb.following = false;
        return;
    }
    // Followed at the speed the place moves in game time, frames and steps beating as they
    // may (60 frames and 50 steps a second), so what the body pushes is not jolted.
    float elapsed = dt;
    // The first change has no earlier one to measure from and uses its frame's length. A move of
    // 0.1 units in 1/60 s gives a rate of 6 units per second.
    if (!exact) elapsed = pb.following && pb.observedAt >= 0 ? float(changedAt - pb.observedAt) : changedDelta;
    // Written as a negation so that NaN falls back to dt too, along with zero from two changes at
    // the same game time. Both would spoil the divisions below.
    if (!(elapsed > 1e-6f)) elapsed = dt;
    pb.rate = (1.0f / elapsed) * (target - from);
    pb.angularRate = (angle - fromAngle) / elapsed;
    pb.exact = exact;
    pb.targetPosition = target;
    pb.targetAngle = angle;
    pb.observedAt = changedAt;
    pb.following = true;
}

// Takes one step towards the target set by Observe. The settled place is the start, since a query
// may have put the body itself elsewhere.
void PhysicsWorld::Follow(PhysicsBody& pb, float dt) {
    const b2Vec2 remaining = pb.targetPosition - pb.settledPosition;
    const float remainingAngle = pb.targetAngle - pb.settledAngle;
    const float distance = remaining.Length();
    if (distance < kSamePosition && std::fabs(remainingAngle) < kSameAngle) {
        pb.following = false;
        // Compared exactly: even a small offset left by a query is undone before the follow ends.
        if ((pb.body->GetPosition() - pb.settledPosition).Length() > 0 || pb.body->GetAngle() != pb.settledAngle)
            pb.body->SetTransform(pb.settledPosition, pb.settledAngle);
        return;
    }
    if (pb.exact) {
        DriveTo(pb, pb.targetPosition, pb.targetAngle, dt);
        return;
    }
    // At the estimated speed, never past the target, and never more than two steps behind it.
    float speed = std::max(pb.rate.Length(), distance / (2 * dt));
    // With dt 0.02, a rate of 5 and 0.3 units left, the floor is 0.3 / 0.04 = 7.5 units per second
    // and this step covers 0.15. With 0.05 left the rate wins, and its 0.1 is cut to 0.05.
    float step = std::min(speed * dt, distance);
    float turnSpeed = std::max(std::fabs(pb.angularRate), std::fabs(remainingAngle) / (2 * dt));
    float turn = std::min(turnSpeed * dt, std::fabs(remainingAngle));
    b2Vec2 to = pb.settledPosition;
    // A pure turn has no distance, and dividing by it would give NaN.
    if (distance > 0) to += (step / distance) * remaining;
    // turn is a magnitude, so the direction is taken back from the remaining angle.
    DriveTo(pb, to, pb.settledAngle + std::copysign(turn, remainingAngle), dt);
}

void PhysicsWorld::DriveTo(PhysicsBody& pb, b2Vec2 target, float angle, float dt) {
    b2Body* b = pb.body;
    // A static collider that code moves becomes a mover; its contacts carry on through the switch.
    if (!pb.rigidbody && b->GetType() == b2_staticBody) b->SetType(b2_kinematicBody);
    if ((b->GetPosition() - pb.settledPosition).Length() > 0 || b->GetAngle() != pb.settledAngle)
        b->SetTransform(pb.settledPosition, pb.settledAngle);  // a query may have put it ahead
    // AfterStep hands these back to a dynamic body, which would otherwise fly on at the speed of
    // the sweep.
    pb.savedVelocity = b->GetLinearVelocity();
    pb.savedAngular = b->GetAngularVelocity();
    // Box2D does not move static bodies by velocity, so this one is placed directly and never
    // marked as driven.
    if (b->GetType() == b2_staticBody) {
        b->SetTransform(target, angle);
        pb.settledPosition = target;
        pb.settledAngle = angle;
        return;
    }
    b->SetLinearVelocity((1.0f / dt) * (target - pb.settledPosition));
    b->SetAngularVelocity((angle - pb.settledAngle) / dt);
    b->SetAwake(true);
    pb.driven = true;
}

// Does the least that brings a collider up to date: a new owner is left to SyncAll, a new layer
// only refilters, and changed material, geometry or place on the body rebuilds the fixtures.
void PhysicsWorld::CheckCollider(Collider2D& c, std::vector<Collider2D*>& moved) {
    Transform& t = c.transform();
    const bool versionChanged = t.version() != c.m_seenVersion;
    if (versionChanged) {
        c.m_seenVersion = t.version();
        // Re-parenting may have put the collider under another body.
        if (OwnerChanged(c)) {
            moved.push_back(&c);
            return;
        }
    }
    if (int layer = c.gameObject().layer(); layer != c.m_layer) {
        c.m_layer = layer;
        for (b2Fixture* f : c.m_fixtures) f->Refilter();
    }
    Collider2D::Material now{c.isTrigger, c.friction, c.bounciness, c.density};
    bool rebuild = !(now == c.m_material) || c.GeometryChanged();
    // The version also rises when the whole body moves. Comparing the place relative to the body
    // keeps the fixtures, and with them their contacts, when the collider was merely carried
    // along.
    if (!rebuild && versionChanged) {
        Affine2 toBody = BodyFrameInverse(c.m_body->object->transform()) * t.localToWorld();
        rebuild = !SameAffine(toBody, c.m_toBody);
    }
    if (rebuild) BuildFixtures(c);
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
    DestroyFixtures(c);
    PhysicsBody& pb = *c.m_body;
    Transform& t = c.transform();
    c.m_toBody = BodyFrameInverse(pb.object->transform()) * t.localToWorld();
    c.m_seenVersion = t.version();
    c.m_layer = c.gameObject().layer();
    c.m_material = {c.isTrigger, c.friction, c.bounciness, c.density};
    c.RememberGeometry();

    ColliderShapes shapes;
    c.BuildShapes(c.m_toBody, shapes);
    const bool tooFar = DropFarShapes(shapes);
    if (tooFar && !c.m_warnedFar) {
        c.m_warnedFar = true;
        Log::Error(c.TypeName(), " on ", c.gameObject().Path(), " reaches more than ", kMaxShapeReach,
                   " units from its body at its scale; the physics leaves it out");
    }
    b2FixtureDef def;
    def.friction = std::max(c.friction, 0.0f);
    def.restitution = std::max(c.bounciness, 0.0f);
    // Triggers add no mass: a sensor on the hero must not shift its balance.
    def.density = c.isTrigger ? 0.0f : std::max(c.density, 0.0f);
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (const auto& circle : shapes.circles) {
        if (circle.radius < b2_linearSlop) continue;
        b2CircleShape s;
        s.m_p = ToB2(circle.center);
        s.m_radius = circle.radius;
        def.shape = &s;
        c.m_fixtures.push_back(pb.body->CreateFixture(&def));
    }
    for (const auto& polygon : shapes.polygons) {
        b2PolygonShape s;
        if (!MakePolygon(polygon, s)) continue;
        def.shape = &s;
        c.m_fixtures.push_back(pb.body->CreateFixture(&def));
    }
    for (const auto& [a, b] : shapes.edges) {
        if (Vec2::Distance(a, b) < b2_linearSlop) continue;
        b2EdgeShape s;
        s.SetTwoSided(ToB2(a), ToB2(b));
        def.shape = &s;
        c.m_fixtures.push_back(pb.body->CreateFixture(&def));
    }
    c.m_thinnest = -1;
    for (b2Fixture* f : c.m_fixtures) {
        float thin = Thickness(*f->GetShape());
        c.m_thinnest = c.m_thinnest < 0 ? thin : std::min(c.m_thinnest, thin);
    }
    c.m_thinnest = std::max(c.m_thinnest, 0.0f);
    if (c.m_fixtures.empty() && !tooFar && !c.m_warnedEmpty) {
        c.m_warnedEmpty = true;
        Log::Warn(c.TypeName(), " on ", c.gameObject().Path(), " has no area at its scale and touches nothing");
    }
    pb.massDirty = true;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    // Fixtures can only be destroyed through their body; without one, just the list of pointers is
    // dropped.
    if (!c.m_body) {
        c.m_fixtures.clear();
        return;
    }
    for (b2Fixture* f : c.m_fixtures) c.m_body->body->DestroyFixture(f);
    c.m_fixtures.clear();
    c.m_body->massDirty = true;
}

// Ends the sweeps of this step and decides which objects take over their body's place. It runs
// before the events, so handlers see objects where the step left their bodies.
void PhysicsWorld::AfterStep() {
    for (auto& owned : m_bodies) {
        PhysicsBody& pb = *owned;
        b2Body* b = pb.body;
        Rigidbody2D* rb = pb.rigidbody;
        if (pb.driven) {
            // The sweep's velocity was ours, not the body's.
            if (b->GetType() == b2_dynamicBody) {
                b->SetLinearVelocity(pb.savedVelocity);
                b->SetAngularVelocity(pb.savedAngular);
            } else {
                b->SetLinearVelocity(rb ? ToB2(rb->m_userVelocity) : b2Vec2(0, 0));
                b->SetAngularVelocity(rb ? rb->m_userAngular * kDegToRad : 0.0f);
            }
        }
        bool moves = pb.writeBack;
        if (!moves && b->IsEnabled() && !pb.driven) {
            // A sleeping body has not moved, and a kinematic one moves by itself only with a
            // velocity of its own. Their objects are left untouched, which keeps their versions
            // from rising.
            if (b->GetType() == b2_dynamicBody) moves = b->IsAwake();
            else if (rb) moves = rb->m_userVelocity != Vec2{} || rb->m_userAngular != 0;
        }
        if (moves) {
            WriteBack(pb);
        } else {
            // The object stays, but the place reached is still recorded as the start of the next
            // sweep.
            pb.settledPosition = b->GetPosition();
            pb.settledAngle = b->GetAngle();
        }
        // A follower the step left short of its object is put back there for the next query.
        if (pb.following && !pb.followWrites) pb.queryVersion = ~0u;
        pb.driven = false;
        pb.writeBack = false;
    }
}

// Copies the body's place to its object, then marks the change as already seen so that it is not
// read back as a move by code.
void PhysicsWorld::WriteBack(PhysicsBody& pb) {
    b2Body* b = pb.body;
    Transform& t = pb.object->transform();
    // Moving the body's object moves its colliders with it: those that had not changed on
    // their own need no second look before the next step.
    m_unchanged.clear();
    // Must be read before the object moves, since the move raises the versions of the colliders on
    // and below it.
    for (Collider2D* c : pb.colliders) m_unchanged.push_back(c->transform().version() == c->m_seenVersion);
    const b2Vec2 p = b->GetPosition();
    const float degrees = b->GetAngle() * kRadToDeg;
    Vec3 now = t.position();
    // Tiny differences are not written, and z is kept because the body knows nothing of it.
    if (std::fabs(now.x - p.x) > 1e-7f || std::fabs(now.y - p.y) > 1e-7f) t.SetPosition({p.x, p.y, now.z});
    if (std::fabs(DeltaAngle(t.rotation(), degrees)) > 1e-6f) t.SetRotation(WrapDegrees(degrees));
    pb.stepVersion = pb.queryVersion = t.version();
    pb.settledPosition = p;
    pb.settledAngle = b->GetAngle();
    pb.writtenStep = m_stepCount;
    // A collider that had changed on its own keeps its old seen version, so CheckCollider still
    // looks at it.
    for (size_t i = 0; i < pb.colliders.size(); ++i)
        if (m_unchanged[i]) pb.colliders[i]->m_seenVersion = pb.colliders[i]->transform().version();
}

void PhysicsWorld::EndFrame() {
    // When each mover's object last changed, in game time: the follow speed comes from it.
    const double now = m_runtime.time.time;
    const float delta = float(m_runtime.time.deltaTime);
    for (auto& pb : m_bodies) {
        unsigned v = pb->object->transform().version();
        // An unchanged object keeps its older time, so Observe sees the true gap: changes at 1.00
        // and 1.05 s give 0.05 s, however many frames lie between.
        if (v == pb->frameVersion) continue;
        pb->frameVersion = v;
        pb->changedAt = now;
        pb->changedDelta = delta;
    }
}

void PhysicsWorld::CheckJointBreaks(float dt) {
    // Box2D keeps joint reactions as impulses, and this factor makes forces of them: at dt 0.02 it
    // is 50, so an impulse of 0.4 counts as a force of 20.
    const float invDt = 1.0f / dt;
    for (Joint2D* j : m_joints) {
        if (!j->m_joint) continue;
        j->m_lastInvDt = invDt;
        // Infinite limits cannot be passed, so the reactions are not worked out.
        if (std::isinf(j->breakForce) && std::isinf(j->breakTorque)) continue;
        float force = j->m_joint->GetReactionForce(invDt).Length();
        float torque = std::fabs(j->m_joint->GetReactionTorque(invDt));
        if (force <= j->breakForce && torque <= j->breakTorque) continue;
        j->m_joint->GetUserData().pointer = 0;
        m_world->DestroyJoint(j->m_joint);
        j->m_joint = nullptr;
        j->m_broken = true;
        m_brokenJoints.push_back(j->handle());
    }
}

void PhysicsWorld::DeliverJointBreaks() {
    std::vector<Handle<Component>> broken;
    // Taken out first: joints that are added while handlers run wait for the next delivery and do
    // not disturb this loop.
    broken.swap(m_brokenJoints);
    for (auto& h : broken) {
        auto* j = static_cast<Joint2D*>(h.Get());
        // An earlier handler may have destroyed this joint, in which case its handle gives null.
        if (!j) continue;
        try {
            if (j->breakAction) j->breakAction(*j);
        } catch (const std::exception& e) {
            Log::Error("breakAction of ", j->TypeName(), " on ", j->gameObject().Path(), " threw: ", e.what());
        }
        // Copied first, because a handler may add components to the object while the loop runs.
        std::vector<Component*> receivers;
        for (auto& c : j->gameObject().components()) receivers.push_back(c.get());
        for (Component* c : receivers) {
            auto* handler = dynamic_cast<IJointBreakHandler*>(c);
            if (!handler || !c->isActiveAndEnabled()) continue;
            try {
                handler->OnJointBreak2D(*j);
            } catch (const std::exception& e) {
                Log::Error("OnJointBreak2D of ", c->TypeName(), " on ", c->gameObject().Path(), " threw: ", e.what());
            }
        }
        // Comes last, so the handlers still find the joint component enabled.
        j->SetEnabled(false);
    }
}

void PhysicsWorld::SetCarried(GameObject* root, bool carried) {
    // Dead handles go, and so does the root's own entry, so marking it twice leaves one entry and
    // passing false just removes it.
    std::erase_if(m_carried, [root](const Handle<GameObject>& h) { return !h.Get() || h.Get() == root; });
    if (carried && root) m_carried.push_back(root->handle());
}

// A mark on an object covers everything below it, hence the walk up through the parents.
bool PhysicsWorld::IsCarried(const GameObject& object) const {
    if (m_carried.empty()) return false;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const Handle<GameObject>& h : m_carried)
            if (h.Get() == &t->gameObject()) return true;
    return false;
}

}  // namespace eng
