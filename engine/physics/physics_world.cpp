/*
 * Keeps Box2D's bodies, fixtures and joints matched to the components that describe them.
 * Registering a body or collider only queues it; ProcessPending later makes bodies, then places
 * colliders, then creates joints, then sets masses, each stage relying on the ones before.
 * Destroying a body queues its live colliders again and leaves its joints listed, so the next pass
 * can rebuild both. A collider's serial is nonzero only while it is registered, which lets Box2D
 * callbacks skip one that is being taken down. Layer masks and ignored pairs meet in MayInteract,
 * which the contact filter asks.
 */
#include "physics_world.h"

#include <algorithm>

#include "../core/log.h"
#include "../render/render_hooks.h"
#include "contacts.h"
#include "physics_debug.h"
#include "world_pointer.h"

namespace eng {

namespace {

struct WorldEntry {
    const Runtime* runtime;
    PhysicsWorld* world;
};
std::vector<WorldEntry>& Worlds() {
    // Built on first use, so it exists whatever the order in which other static objects are
    // initialised.
    static std::vector<WorldEntry> worlds;
    return worlds;
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, which then counts as dynamic.
    return b2_dynamicBody;
}

}  // namespace

// Contacts are never made for triggers (our own pass finds those) nor across ignored layers.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& world) : m_world(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        // ColliderOf gives null for a collider whose serial is already 0, so the null tests must
        // come before the references are formed.
        return ca && cb && m_world.MayInteract(*ca, *cb);
    }

private:
    PhysicsWorld& m_world;
};

// Box2D takes a body's joints down with it; the joint components then wait to rejoin.
class PhysicsWorld::Goodbyes : public b2DestructionListener {
public:
    explicit Goodbyes(PhysicsWorld& world) : m_world(world) {}
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) m_world.JointLost(*j);
    }
    // Nothing to do for fixtures: DestroyBody empties the colliders' fixture lists itself before
    // Box2D frees them.
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld& m_world;
};

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : m_runtime(runtime),
      m_world(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      m_contacts(std::make_unique<ContactTracker>(*this)),
      m_filter(std::make_unique<Filter>(*this)),
      m_goodbyes(std::make_unique<Goodbyes>(*this)),
      m_pointer(std::make_unique<WorldPointerProvider>(*this)) {
    // One mask per layer, with bit b of entry a set when the two collide. All bits set means every
    // pair collides at first.
    m_collides.fill(~0u);
    m_world->SetContactListener(m_contacts.get());
    m_world->SetContactFilter(m_filter.get());
    m_world->SetDestructionListener(m_goodbyes.get());
    b2BodyDef ground;
    m_ground = m_world->CreateBody(&ground);
    Worlds().push_back({&runtime, this});
    runtime.AddSubsystem(this);
    PointerHitProvider::Register(m_pointer.get());

    // Components enabled before the world existed join it now.
    for (auto& scene : runtime.scenes.scenes()) {
        scene->ForEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components()) {
                if (!c->isActiveAndEnabled()) continue;
                // The null test on m_world leaves out components that have already registered, so
                // none is enabled a second time.
                if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && !rb->m_world) rb->OnEnable();
                if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && !col->m_world) col->OnEnable();
                if (auto* j = dynamic_cast<Joint2D*>(c.get()); j && !j->m_world) j->OnEnable();
            }
        });
    }
}

PhysicsWorld::~PhysicsWorld() {
    // The debug hook captures this world's pointer, so it has to go before the world does.
    SetDebugDraw(false);
    PointerHitProvider::Unregister(m_pointer.get());
    m_runtime.RemoveSubsystem(this);
    std::erase_if(Worlds(), [this](const WorldEntry& e) { return e.world == this; });
    // The components outlive us: leave them pointing at nothing.
    for (auto& pb : m_bodies) {
        for (Collider2D* c : pb->colliders) {
            c->m_world = nullptr;
            c->m_body = nullptr;
            c->m_fixtures.clear();
            c->m_serial = 0;
        }
        if (pb->rigidbody) {
            pb->rigidbody->m_world = nullptr;
            pb->rigidbody->m_body = nullptr;
        }
    }
    for (Rigidbody2D* rb : m_pendingBodies) rb->m_world = nullptr;
    // Queued colliders sit on no body, so the loop over the bodies did not reach them.
    for (Collider2D* c : m_pendingColliders) {
        c->m_world = nullptr;
        c->m_pending = false;
        c->m_serial = 0;
    }
    for (Joint2D* j : m_joints) {
        j->m_world = nullptr;
        j->m_joint = nullptr;
    }
    // Both listeners are members declared after m_world and are therefore destroyed before it, so
    // the world lets go of them here.
    m_world->SetDestructionListener(nullptr);
    m_world->SetContactListener(nullptr);
}

PhysicsWorld* PhysicsWorld::Current() {
    const Runtime* rt = Runtime::TryCurrent();
    if (!rt) return nullptr;
    // The search runs from the back: if two worlds share a Runtime, the one created last answers.
    for (auto it = Worlds().rbegin(); it != Worlds().rend(); ++it)
        if (it->runtime == rt) return it->world;
    return nullptr;
}

// The serial is read from the collider itself, so the component must outlive every fixture that
// still points to it.
Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    auto* c = reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    return c && c->m_serial != 0 ? c : nullptr;
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { m_world->SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld::SetAllowSleeping(bool allow) { m_world->SetAllowSleeping(allow); }

void PhysicsWorld::SetDebugDraw(bool on) {
    // Asking for the present state does nothing, which keeps the hook from being added twice and
    // its first id from being lost.
    if (on == debugDraw()) return;
    if (on) {
        m_debugDrawId = RenderHooks::AddDebugDraw([this](RenderContext& context) {
            // DrawPhysicsDebug draws whichever world is current, so without this test two worlds
            // with drawing on would both draw that one.
            if (Current() == this) DrawPhysicsDebug(context);
        });
    } else {
        RenderHooks::RemoveDebugDraw(m_debugDrawId);
        m_debugDrawId = 0;
    }
}

// ---- layers and ignored pairs ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31, got ", a, " and ", b);
        return;
    }
    if (ignore) {
        // Both entries change together, which lets LayersCollide read just one. For layers 3 and 5
        // this clears bit 5 of entry 3 and bit 3 of entry 5.
        m_collides[size_t(a)] &= ~(1u << b);
        m_collides[size_t(b)] &= ~(1u << a);
    } else {
        m_collides[size_t(a)] |= 1u << b;
        m_collides[size_t(b)] |= 1u << a;
    }
    // Box2D asks the filter about existing contacts again only when their fixtures are flagged, so
    // without this, touching pairs would keep the old rule.
    Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // A layer out of range collides with everything, and no error is logged here.
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return true;
    return (m_collides[size_t(a)] >> b) & 1u;
}

void PhysicsWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    // By value: std::minmax hands back references to its arguments, here temporaries.
    const std::pair<const Collider2D*, const Collider2D*> key = std::minmax(&a, &b);
    // The key holds the lower address first, so (a, b) and (b, a) are one entry.
    if (ignore) m_ignoredPairs.insert(key);
    else m_ignoredPairs.erase(key);
    for (const Collider2D* c : {&a, &b})
        for (b2Fixture* f : c->m_fixtures) f->Refilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    // The temporaries live until the end of this expression, so minmax's references can be used
    // directly here.
    return m_ignoredPairs.count(std::minmax(&a, &b)) != 0;
}

bool PhysicsWorld::MayInteract(const Collider2D& a, const Collider2D& b) const {
    // Colliders not yet placed both have a null body; the first test keeps them from passing for
    // two on the same body.
    if (&a == &b || (a.m_body && a.m_body == b.m_body)) return false;
    if (!LayersCollide(a.gameObject().layer(), b.gameObject().layer())) return false;
    return m_ignoredPairs.empty() || !GetIgnoreCollision(a, b);
}

void PhysicsWorld::Refilter() {
    for (auto& pb : m_bodies)
        for (Collider2D* c : pb->colliders)
            for (b2Fixture* f : c->m_fixtures) f->Refilter();
}

// ---- registration ----

void PhysicsWorld::AddRigidbody(Rigidbody2D& rb) {
    rb.m_world = this;
    // ProcessPending creates a body for each entry, so a duplicate here would produce a second
    // body for the same component.
    if (std::find(m_pendingBodies.begin(), m_pendingBodies.end(), &rb) == m_pendingBodies.end())
        m_pendingBodies.push_back(&rb);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rb) {
    std::erase(m_pendingBodies, &rb);
    if (PhysicsBody* pb = rb.m_body) {
        // Keep what the body was doing, in case it comes back.
        rb.m_velocity = rb.velocity();
        rb.m_angularVelocity = rb.angularVelocity();
        // With this entry gone, the colliders that DestroyBody queues again will resolve to a
        // Rigidbody2D further up or to a static body of their own.
        m_rigidbodyOf.erase(pb->object);
        DestroyBody(pb);
    }
    rb.m_body = nullptr;
    rb.m_world = nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    collider.m_world = this;
    // Every registration gets a new number, so a collider that leaves and returns can be told from
    // its earlier self. Counting starts at 1 because 0 means unregistered.
    collider.m_serial = m_nextSerial++;
    collider.m_pending = true;
    // Needs no duplicate search: ProcessPending clears m_pending at the first entry and skips
    // later ones.
    m_pendingColliders.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    // Saved before it is zeroed, because the contact tracker is told which registration ended.
    const std::uint64_t serial = collider.m_serial;
    std::erase(m_pendingColliders, &collider);
    collider.m_pending = false;
    collider.m_serial = 0;  // from here on Box2D's callbacks ignore its fixtures
    Unplace(collider);
    // Like a fresh collider, one that comes back collides with everything again.
    std::erase_if(m_ignoredPairs, [&](const auto& p) { return p.first == &collider || p.second == &collider; });
    collider.m_world = nullptr;
    if (serial) m_contacts->ColliderRemoved(collider, serial);
}

void PhysicsWorld::AddJoint(Joint2D& joint) {
    joint.m_world = this;
    if (std::find(m_joints.begin(), m_joints.end(), &joint) == m_joints.end()) m_joints.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(Joint2D& joint) {
    if (joint.m_joint) {
        joint.m_joint->GetUserData().pointer = 0;
        m_world->DestroyJoint(joint.m_joint);
        joint.m_joint = nullptr;
    }
    std::erase(m_joints, &joint);
    joint.m_world = nullptr;
}

// Box2D is already freeing the joint, so only the pointer is dropped. The component stays in
// m_joints, and ProcessPending tries it again unless it is marked broken.
void PhysicsWorld::JointLost(Joint2D& joint) { joint.m_joint = nullptr; }

// ---- bodies and colliders ----

PhysicsBody* PhysicsWorld::CreateBody(GameObject& object, Rigidbody2D* rb) {
    auto pb = std::make_unique<PhysicsBody>();
    pb->object = &object;
    pb->rigidbody = rb;
    Transform& t = object.transform();
    b2BodyDef def;
    // The engine keeps angles in degrees and Box2D in radians: a rotation of 90 becomes about
    // 1.571.
    def.position.Set(t.position().x, t.position().y);
    def.angle = t.rotation() * kDegToRad;
    def.type = b2_staticBody;
    if (rb) {
        def.type = ToBox2D(rb->bodyType);
        def.linearVelocity.Set(rb->m_velocity.x, rb->m_velocity.y);
        def.angularVelocity = rb->m_angularVelocity * kDegToRad;
        def.linearDamping = rb->linearDrag;
        def.angularDamping = rb->angularDrag;
        def.gravityScale = rb->gravityScale;
        def.fixedRotation = rb->freezeRotation;
        def.bullet = rb->collisionDetection == CollisionDetectionMode2D::Continuous;
        def.enabled = rb->simulated;
        if (rb->bodyType == RigidbodyType2D::Kinematic) {
            rb->m_userVelocity = rb->m_velocity;
            rb->m_userAngular = rb->m_angularVelocity;
        }
        // A snapshot of the values just handed to Box2D, so ApplyRigidbodyFields finds no
        // difference until a field is edited.
        rb->m_applied = {rb->bodyType, rb->mass, rb->linearDrag, rb->angularDrag, rb->gravityScale,
                         rb->freezeRotation, rb->simulated, rb->collisionDetection};
    }
    pb->body = m_world->CreateBody(&def);
    // The PhysicsBody lives on the heap, so this address holds when m_bodies grows or is
    // reordered.
    pb->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(pb.get());
    pb->before = pb->body->GetTransform();
    pb->settledPosition = pb->body->GetPosition();
    pb->settledAngle = pb->body->GetAngle();
    // Marks the current transform as seen; otherwise the new body would look as if code had just
    // moved it.
    pb->stepVersion = pb->queryVersion = t.version();
    // The body has no fixtures yet, so its mass must wait until the colliders are placed.
    pb->massDirty = rb != nullptr;
    int depth = 0;
    // Counts the ancestors: a root object has depth 0, its grandchild 2.
    for (GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    pb->depth = depth;
    PhysicsBody* raw = pb.get();
    m_bodies.push_back(std::move(pb));
    // Appending may put a parent after its child, while m_bodies is meant to hold parents first.
    m_orderDirty = true;
    return raw;
}

void PhysicsWorld::DestroyBody(PhysicsBody* pb) {
    for (Collider2D* c : pb->colliders) {
        c->m_fixtures.clear();  // Box2D frees them with the body
        c->m_body = nullptr;
        // A collider being removed has serial 0 and must not return to the queue; one already
        // pending is in it.
        if (c->m_serial != 0 && !c->m_pending) {
            c->m_pending = true;
            m_pendingColliders.push_back(c);
        }
    }
    pb->colliders.clear();
    // The matching entry in m_rigidbodyOf is erased by RemoveRigidbody, before it calls this.
    if (!pb->rigidbody) m_staticOf.erase(pb->object);
    m_world->DestroyBody(pb->body);  // its joints wait in m_joints to rejoin
    // This frees pb, so callers must not touch it afterwards.
    std::erase_if(m_bodies, [pb](const std::unique_ptr<PhysicsBody>& p) { return p.get() == pb; });
}

// Follows the same rule as ResolveOwner but creates nothing. With no Rigidbody2D at or above the
// collider, the right owner is the static body of its own object, and any other body counts as a
// change.
bool PhysicsWorld::OwnerChanged(const Collider2D& collider) const {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto it = m_rigidbodyOf.find(o); it != m_rigidbodyOf.end()) return it->second != collider.m_body;
    return !collider.m_body || collider.m_body->rigidbody || collider.m_body->object != &collider.gameObject();
}

// The walk starts at the collider's own object and the nearest Rigidbody2D wins: below an arm with
// a body and a torso with a body, the arm's is chosen. Without one, all colliders on the same
// object share a single static body.
PhysicsBody* PhysicsWorld::ResolveOwner(const Collider2D& collider) {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto it = m_rigidbodyOf.find(o); it != m_rigidbodyOf.end()) return it->second;
    GameObject& own = collider.gameObject();
    if (auto it = m_staticOf.find(&own); it != m_staticOf.end()) return it->second;
    PhysicsBody* pb = CreateBody(own, nullptr);
    m_staticOf[&own] = pb;
    return pb;
}

void PhysicsWorld::Place(Collider2D& collider) {
    PhysicsBody* pb = ResolveOwner(collider);
    collider.m_body = pb;
    pb->colliders.push_back(&collider);
    BuildFixtures(collider);
}

void PhysicsWorld::Unplace(Collider2D& collider) {
    PhysicsBody* pb = collider.m_body;
    if (!pb) return;
    DestroyFixtures(collider);
    std::erase(pb->colliders, &collider);
    collider.m_body = nullptr;
    pb->massDirty = true;
    // A static body exists only for its colliders and goes with the last one; a Rigidbody2D keeps
    // its body even with none.
    if (!pb->rigidbody && pb->colliders.empty()) DestroyBody(pb);
}

void PhysicsWorld::ProcessPending() {
    if (!m_pendingBodies.empty()) {
        std::vector<Rigidbody2D*> bodies;
        // Swapping the queue out first means that anything queued during the loop lands in a fresh
        // list instead of invalidating the iteration.
        bodies.swap(m_pendingBodies);
        for (Rigidbody2D* rb : bodies) {
            PhysicsBody* pb = CreateBody(rb->gameObject(), rb);
            rb->m_body = pb;
            m_rigidbodyOf[&rb->gameObject()] = pb;
            // Colliders below that sat on a body further up (or on their own) move to this one.
            for (Collider2D* c : rb->gameObject().GetComponentsInChildren<Collider2D>()) {
                // Colliders still pending are left alone: they find their owner below, once every
                // new body is in the map.
                if (c->m_world != this || c->m_pending || !c->m_body || c->m_body == pb) continue;
                // A Rigidbody2D nearer to the collider keeps it.
                if (ResolveOwner(*c) != pb) continue;
                Unplace(*c);
                c->m_pending = true;
                m_pendingColliders.push_back(c);
            }
        }
    }
    if (!m_pendingColliders.empty()) {
        std::vector<Collider2D*> colliders;
        colliders.swap(m_pendingColliders);
        for (Collider2D* c : colliders) {
            // Handles repeated entries and colliders unregistered after they were queued.
            if (!c->m_pending || c->m_serial == 0) continue;
            c->m_pending = false;
            Place(*c);
        }
    }
    // Runs over a copy, so the loop holds even if the list changes while a joint is created.
    for (Joint2D* j : std::vector<Joint2D*>(m_joints))
        if (!j->m_joint && !j->m_broken) TryCreateJoint(*j);
    // Comes after placement, because the inertia is worked out from the fixtures present.
    for (auto& pb : m_bodies)
        if (pb->massDirty) ApplyMass(*pb);
}

// Gives the body the mass set on the Rigidbody2D while keeping the mass distribution of its
// colliders. If they add up to mass 4 and inertia 2 and the wanted mass is 10, the scale is 2.5,
// the inertia becomes 5 and the center of mass stays put.
void PhysicsWorld::ApplyMass(PhysicsBody& pb) {
    pb.massDirty = false;
    Rigidbody2D* rb = pb.rigidbody;
    if (!rb || pb.body->GetType() != b2_dynamicBody) return;
    // Recomputes from the fixtures first; otherwise the figures read below would be those of the
    // previous override, without colliders added or removed since.
    pb.body->ResetMassData();
    b2MassData md;
    pb.body->GetMassData(&md);
    // A mass of zero or less counts as 1.
    float wanted = rb->mass > 0 ? rb->mass : 1.0f;
    if (md.mass > 0) {
        // The colliders' densities shape the body; its mass is what the scene says.
        float scale = wanted / md.mass;
        md.I *= scale;
    } else {
        // With no mass from colliders there is no shape to scale. Zero inertia means torque cannot
        // turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = wanted;
    pb.body->SetMassData(&md);
}

// The fields are plain members that code may edit at any time, so changes are found by comparing
// them with the snapshot of what was last applied.
void PhysicsWorld::ApplyRigidbodyFields(PhysicsBody& pb) {
    Rigidbody2D* rb = pb.rigidbody;
    if (!rb) return;
    Rigidbody2D::Applied now{rb->bodyType, rb->mass, rb->linearDrag, rb->angularDrag, rb->gravityScale,
                             rb->freezeRotation, rb->simulated, rb->collisionDetection};
    if (now == rb->m_applied) return;
    b2Body* b = pb.body;
    if (now.type != rb->m_applied.type) SetBodyType(*rb, now.type, false);
    if (now.mass != rb->m_applied.mass) pb.massDirty = true;
    b->SetLinearDamping(now.linearDrag);
    b->SetAngularDamping(now.angularDrag);
    b->SetGravityScale(now.gravityScale);
    if (b->IsFixedRotation() != now.freezeRotation) b->SetFixedRotation(now.freezeRotation);
    b->SetBullet(now.detection == CollisionDetectionMode2D::Continuous);
    if (b->IsEnabled() != now.simulated) b->SetEnabled(now.simulated);
    rb->m_applied = now;
    if (pb.massDirty) ApplyMass(pb);
    if (b->IsEnabled()) b->SetAwake(true);  // a sleeping body must feel its new gravity or drag
}

void PhysicsWorld::SetBodyType(Rigidbody2D& rb, RigidbodyType2D type, bool zeroVelocity) {
    rb.bodyType = type;
    // Recorded at once, so ApplyRigidbodyFields does not take this switch for another edit.
    rb.m_applied.type = type;
    PhysicsBody* pb = rb.m_body;
    if (!pb) {
        // Without a body the stored velocities are what CreateBody will start from, so clearing
        // them is enough.
        if (zeroVelocity) {
            rb.m_velocity = {};
            rb.m_angularVelocity = 0;
        }
        return;
    }
    b2Body* b = pb->body;
    // Read before SetType, which zeroes both velocities when the body becomes static.
    b2Vec2 v = zeroVelocity ? b2Vec2(0, 0) : b->GetLinearVelocity();
    float w = zeroVelocity ? 0.0f : b->GetAngularVelocity();
    if (b->GetType() != ToBox2D(type)) b->SetType(ToBox2D(type));
    if (type != RigidbodyType2D::Static) {
        b->SetLinearVelocity(v);
        b->SetAngularVelocity(w);
    }
    // Only a kinematic body carries its speed on as the velocity set by code; other types start
    // from zero. The angular part is kept in degrees, so 1 radian per second is stored as about
    // 57.3.
    rb.m_userVelocity = type == RigidbodyType2D::Kinematic ? Vec2{v.x, v.y} : Vec2{};
    rb.m_userAngular = type == RigidbodyType2D::Kinematic ? w * kRadToDeg : 0.0f;
    pb->settledPosition = b->GetPosition();
    pb->settledAngle = b->GetAngle();
    // The body stays where it is: a place it was still following before the switch is
    // forgotten, or a later switch back to kinematic would drag it there, away from its object.
    pb->following = pb->followWrites = false;
    // SetType recomputes the mass from the colliders' densities, so the component's own mass has
    // to be put back.
    ApplyMass(*pb);
    b->SetAwake(true);
}

}  // namespace eng
