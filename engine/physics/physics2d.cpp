/*
 * Answers point, circle and ray queries against the running Box2D world. A query first gets the
 * world through QueryWorld, which brings it up to date with the scene, then lets Box2D collect
 * candidate fixtures, drops those Accept refuses and reduces the rest to one entry per collider.
 * Flat rays are ordered by distance, while overlaps and 3D rays are ordered by SortFrontToBack.
 * The single-answer calls take the front of the matching list. With no world, queries come back
 * empty.
 */
#include "physics2d.h"

#include <algorithm>
#include <cmath>

#include "../core/log.h"
#include "../render/renderable.h"
#include "physics_world.h"

namespace eng {

namespace {

// Infinity itself cannot be used: multiplied by a zero direction component it gives NaN for the
// ray's end.
constexpr float kLongestRay = 1e5f;  // world units; an "infinite" ray stops here

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// Syncing here, before Box2D is asked anything, is what lets a query see objects moved since the
// last step. The missing-world warning is logged once per run, as queries may come every frame.
PhysicsWorld* QueryWorld() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        static bool warned = false;
        if (!warned) Log::Warn("Physics2D: no physics world is running; queries find nothing");
        warned = true;
        return nullptr;
    }
    world->SyncForQuery();
    return world;
}

// The null test must come first, since a fixture being taken down has no collider. A layer 3
// collider passes when bit 3 (value 8) of the mask is set.
bool Accept(const PhysicsWorld& world, const Collider2D* c, unsigned mask) {
    return c && (mask >> unsigned(c->gameObject().layer()) & 1u) && (world.queriesHitTriggers || !c->isTrigger);
}

// QueryAABB matches bounding boxes only, so callers still need an exact shape test on what is
// found. Returning true keeps the query going.
class Gather : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// A collider can own several fixtures, and a point on the seam between two pieces matches both.
void AddUnique(std::vector<Collider2D*>& list, Collider2D* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// The tiny box only picks candidates; TestPoint decides with the exact point. The result is
// unsorted.
std::vector<Collider2D*> CollidersAt(PhysicsWorld& world, Vec2 point, unsigned mask) {
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    Gather gather;
    world.box2d().QueryAABB(&gather, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : gather.found) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (Accept(world, c, mask) && f->TestPoint(ToB2(point))) AddUnique(out, c);
    }
    return out;
}

// Box2D reports fixtures in no particular order and steers by the returned value: -1 skips the
// fixture, 1 carries on at full length, and a fraction cuts the ray there.
class RayGather : public b2RayCastCallback {
public:
    RayGather(const PhysicsWorld& world, unsigned mask, bool all) : m_world(world), m_mask(mask), m_all(all) {}
    struct Hit {
        Collider2D* collider;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!Accept(m_world, c, m_mask)) return -1;  // look through it
        if (m_all) {
            // One hit per collider: its nearest piece.
            for (Hit& h : hits)
                if (h.collider == c) {
                    if (fraction < h.fraction) h = {c, point, normal, fraction};
                    return 1;
                }
            hits.push_back({c, point, normal, fraction});
            return 1;
        }
        // Cutting the ray at this hit means a later report can't be farther, so replacing the
        // entry leaves the nearest: a hit at 0.7 gives way to one at 0.3.
        hits.assign(1, {c, point, normal, fraction});
        return fraction;
    }

private:
    const PhysicsWorld& m_world;
    unsigned m_mask;
    bool m_all;
};

// Box2D's ray cast does not report a solid shape that contains the origin, so those colliders are
// found by a point test first and the ray adds the rest. Without `all`, the result has at most one
// hit.
std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, unsigned mask, bool all) {
    std::vector<RaycastHit2D> out;
    PhysicsWorld* world = QueryWorld();
    if (!world) return out;
    const Vec2 dir = direction.Normalized();
    // Starting inside: those colliders are hit where the ray begins, front-most first.
    std::vector<Collider2D*> inside = CollidersAt(*world, origin, mask);
    Physics2D::SortFrontToBack(inside);
    for (Collider2D* c : inside) {
        out.push_back({c, origin, -dir, 0, 0});
        if (!all) return out;
    }
    const float length = std::min(distance, kLongestRay);
    // Box2D asserts on a ray of zero length. Writing the test as !(length > 0) stops a NaN
    // distance too.
    if (dir == Vec2{} || !(length > 0)) return out;
    RayGather gather(*world, mask, all);
    world->box2d().RayCast(&gather, ToB2(origin), ToB2(origin + dir * length));
    std::sort(gather.hits.begin(), gather.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
    for (auto& h : gather.hits) {
        // A collider made of several pieces can hold the origin in one and be struck on another;
        // it is already listed at distance 0.
        if (std::find(inside.begin(), inside.end(), h.collider) != inside.end()) continue;
        // The fraction is of the capped length: with an infinite distance, a hit 50 units away has
        // fraction 0.0005.
        out.push_back({h.collider, ToVec(h.point), ToVec(h.normal), h.fraction * length, h.fraction});
    }
    return out;
}

// Each collider is treated as a flat shape at its object's z, and the ray is tested at the point
// where it passes that depth. Distances count in lengths of ray.direction.
std::vector<RaycastHit2D> RayIntersections(const Camera::Ray& ray, float distance, unsigned mask) {
    std::vector<RaycastHit2D> out;
    const Vec2 origin = ray.origin.xy();
    const Vec2 flat = ray.direction.xy();
    const float dz = ray.direction.z;
    // A ray that hardly changes depth would make the division by dz blow up, so it is cast within
    // the plane instead.
    if (std::fabs(dz) < 1e-6f) return Cast(origin, flat, distance, mask, true);
    PhysicsWorld* world = QueryWorld();
    if (!world) return out;
    const float reach = std::min(distance, kLongestRay);
    // The colliders whose boxes the ray's shadow on the plane crosses.
    b2AABB box;
    Vec2 end = origin + flat * reach;
    box.lowerBound = {std::min(origin.x, end.x) - 1e-4f, std::min(origin.y, end.y) - 1e-4f};
    box.upperBound = {std::max(origin.x, end.x) + 1e-4f, std::max(origin.y, end.y) + 1e-4f};
    Gather gather;
    world->box2d().QueryAABB(&gather, box);
    std::vector<Collider2D*> seen;
    for (b2Fixture* f : gather.found) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        // Only colliders already hit are in `seen`, so one missed on its first piece is still
        // tried on the others.
        if (!Accept(*world, c, mask) || std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        // Where the ray crosses the collider's depth.
        float t = (c->transform().position().z - ray.origin.z) / dz;
        // From z -10 with dz 0.8, a collider at z -2 is reached at t = 10. A negative t lies
        // behind the origin.
        if (t < 0 || t > reach) continue;
        Vec2 at = origin + flat * t;
        if (!f->TestPoint(ToB2(at))) continue;
        seen.push_back(c);
        // With a reach of 0 the only t that gets here is 0, and the guard avoids 0 / 0. The normal
        // stays zero.
        out.push_back({c, at, {}, t, reach > 0 ? t / reach : 0});
    }
    std::vector<Collider2D*> order = seen;
    Physics2D::SortFrontToBack(order);
    // Hits are ranked by their collider's place in the front-to-back list, not by t.
    std::stable_sort(out.begin(), out.end(), [&](const RaycastHit2D& a, const RaycastHit2D& b) {
        return std::find(order.begin(), order.end(), a.collider) < std::find(order.begin(), order.end(), b.collider);
    });
    return out;
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

// Render keys are worked out once per collider rather than in each comparison. Ties keep their
// incoming order.
void Physics2D::SortFrontToBack(std::vector<Collider2D*>& colliders) {
    if (colliders.size() < 2) return;
    std::vector<std::pair<RenderOrder, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) keyed.emplace_back(RenderOrder::Of(c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return RenderOrder::InFrontOf(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask layerMask) {
    PhysicsWorld* world = QueryWorld();
    if (!world) return {};
    std::vector<Collider2D*> out = CollidersAt(*world, point, layerMask);
    SortFrontToBack(out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask layerMask) {
    std::vector<Collider2D*> all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld* world = QueryWorld();
    if (!world) return out;
    b2CircleShape probe;
    // A negative radius counts as 0, which makes the probe a point.
    probe.m_radius = std::max(radius, 0.0f);
    b2Transform at;
    at.Set(ToB2(center), 0);
    b2AABB box;
    probe.ComputeAABB(&box, at, 0);
    Gather gather;
    world->box2d().QueryAABB(&gather, box);
    for (b2Fixture* f : gather.found) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!Accept(*world, c, layerMask)) continue;
        // The box has corners the circle lacks: for radius 1, a point 0.9 off on both axes is in
        // the box but about 1.27 from the center.
        if (b2TestOverlap(&probe, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) AddUnique(out, c);
    }
    SortFrontToBack(out);
    return out;
}

RaycastHit2D Physics2D::GetRayIntersection(const Camera::Ray& ray, float distance, LayerMask layerMask) {
    std::vector<RaycastHit2D> hits = RayIntersections(ray, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Camera::Ray& ray, float distance, LayerMask layerMask) {
    return RayIntersections(ray, distance, layerMask);
}

// The setting lives in the running world, so with none the request is logged and dropped, not kept
// for a later one.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreLayerCollision(layerA, layerB, ignore);
    else Log::Error("Physics2D::IgnoreLayerCollision: no physics world is running");
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->IgnoreCollision(a, b, ignore);
}

void Physics2D::SetCollidersEnabled(GameObject* object, bool enabled) {
    if (!object) return;
    for (Collider2D* collider : object->GetComponents<Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace eng
