// Trigger overlaps, found after each step by our own pass: Box2D makes no contacts between
// two non-dynamic bodies (a kinematic projectile and a static heap), and a small trigger
// moved far in one step must still meet what it crossed on the way.
#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "contacts.h"
#include "physics_world.h"

namespace eng {

namespace {

const PhysicsBody& BodyOf(const b2Fixture* f) {
    return *reinterpret_cast<const PhysicsBody*>(const_cast<b2Fixture*>(f)->GetBody()->GetUserData().pointer);
}

b2AABB ShapeBox(const b2Fixture* f, const b2Transform& xf) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, xf, 0);
    return box;
}

Collider2D* ColliderOfFixture(const b2Fixture* f) { return PhysicsWorld::ColliderOf(f); }

// The fixtures whose boxes meet a region.
class Gather : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

}  // namespace

bool ContactTracker::OverlapsOrCrossed(b2Fixture* a, const PhysicsBody& bodyA, b2Fixture* b,
                                       const PhysicsBody& bodyB) const {
    const b2Transform& nowA = a->GetBody()->GetTransform();
    const b2Transform& nowB = b->GetBody()->GetTransform();
    if (b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, nowA, nowB)) return true;

    // Moved less than the two shapes are thick: one of the sampled places overlaps if any did.
    const b2Vec2 moveA = nowA.p - bodyA.before.p;
    const b2Vec2 moveB = nowB.p - bodyB.before.p;
    const b2Vec2 relative = moveA - moveB;
    const float thickness = ColliderOfFixture(a)->m_thinnest + ColliderOfFixture(b)->m_thinnest;
    if (relative.Length() < 0.5f * thickness) return false;

    b2ShapeCastInput input;
    input.proxyA.Set(b->GetShape(), 0);
    input.proxyB.Set(a->GetShape(), 0);
    input.transformA = bodyB.before;
    input.transformB = bodyA.before;
    input.translationB = relative;
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input) && output.lambda <= 1.0f;
}

void ContactTracker::QueryTriggerPairs(Collider2D& collider, const PhysicsBody& body, bool onlyTriggers,
                                       std::map<Key, std::pair<Collider2D*, Collider2D*>>& found) const {
    b2World& world = m_world.box2d();
    for (b2Fixture* f : collider.fixtures()) {
        b2AABB region;
        region.Combine(ShapeBox(f, body.before), ShapeBox(f, f->GetBody()->GetTransform()));
        Gather gather;
        world.QueryAABB(&gather, region);
        for (b2Fixture* g : gather.found) {
            if (g->GetBody() == f->GetBody() || !g->GetBody()->IsEnabled()) continue;
            Collider2D* other = PhysicsWorld::ColliderOf(g);
            if (!other || other == &collider) continue;
            if (onlyTriggers && !other->isTrigger) continue;
            // As with solid contacts, two static colliders never trigger each other.
            if (!collider.attachedRigidbody() && !other->attachedRigidbody()) continue;
            if (!m_world.MayInteract(collider, *other)) continue;
            Key key = MakeKey(collider, *other, true);
            if (found.count(key)) continue;
            if (OverlapsOrCrossed(f, body, g, BodyOf(g))) found[key] = {&collider, other};
        }
    }
}

void ContactTracker::UpdateTriggers() {
    std::map<Key, std::pair<Collider2D*, Collider2D*>> found;
    for (auto& owned : m_world.bodies()) {
        const PhysicsBody& pb = *owned;
        if (!pb.body->IsEnabled()) continue;
        // A body that moved further than it is thick may have jumped a trigger.
        bool fast = false;
        const float moved = (pb.body->GetPosition() - pb.before.p).Length();
        for (Collider2D* c : pb.colliders) fast = fast || moved > 0.5f * c->m_thinnest;
        for (Collider2D* c : pb.colliders) {
            if (c->isTrigger) QueryTriggerPairs(*c, pb, false, found);
            else if (fast) QueryTriggerPairs(*c, pb, true, found);
        }
    }
    for (auto& [key, colliders] : found) {
        auto it = m_pairs.find(key);
        if (it != m_pairs.end() && it->second.count > 0) continue;
        Touch(key, *colliders.first, *colliders.second, {});
    }
    for (auto& [key, pair] : m_pairs)
        if (key.trigger && pair.count > 0 && !found.count(key)) {
            pair.count = 0;
            m_zeroed.push_back(key);
        }
}

}  // namespace eng
