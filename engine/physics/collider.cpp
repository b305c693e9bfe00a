/*
 * Connects collider components to the physics world and describes their geometry. Enabling a
 * collider hands it to the current world, and disabling or destroying it takes it out again, with
 * m_world telling whether there is a world to leave. Each shape's BuildShapes maps its local
 * fields through a given transform, so bounds can use the same code with the world as the target
 * frame. OverlapPoint and IsTouching instead rely on what the physics world holds.
 */
#include "collider.h"

#include <algorithm>
#include <cmath>

#include "../core/log.h"
#include "../core/registry.h"
#include "contacts.h"
#include "physics_world.h"

namespace eng {

namespace {

// The flag is shared by all colliders, so a scene full of them logs one line, naming only the
// first.
void WarnNoWorld(const Component& c) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    Log::Warn(c.TypeName(), " on ", c.gameObject().Path(), ": no physics world is running, so colliders do nothing");
}

// Whether the map turns the plane over (then outlines must be reversed to stay counter-clockwise).
bool Mirrors(const Affine2& m) { return m.Determinant() < 0; }

}  // namespace

Transform* Collision2D::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

GameObject* Collision2D::bodyObject() const { return rigidbody ? &rigidbody->gameObject() : gameObject; }

// ---- Collider2D ----

Collider2D::~Collider2D() {
    if (m_world) m_world->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    if (m_world) return;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        WarnNoWorld(*this);
        return;
    }
    world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_world) m_world->RemoveCollider(*this);
}

// Before placement this walks from the collider's own object up through its parents. A disabled
// Rigidbody2D is passed over, so an enabled one further up can still be the answer.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (m_body) return m_body->rigidbody;
    // Not placed yet: the body it will join.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Rect Collider2D::bounds() const {
    ColliderShapes shapes;
    BuildShapes(transform().localToWorld(), shapes);
    // The box starts inside out so that the first point sets both corners. If no point is added,
    // as for an edge collider with a single point, lo stays above hi and the result is an empty
    // rect at the object's position.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto add = [&](Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (auto& c : shapes.circles) {
        add(c.center - Vec2{c.radius, c.radius});
        add(c.center + Vec2{c.radius, c.radius});
    }
    for (auto& poly : shapes.polygons)
        for (Vec2 p : poly) add(p);
    for (auto& [a, b] : shapes.edges) {
        add(a);
        add(b);
    }
    if (lo.x > hi.x) {
        Vec2 at = transform().position().xy();
        return {at.x, at.y, 0, 0};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // Syncing comes first because the test reads the fixtures, not the component's fields. A
    // collider without fixtures contains no point.
    if (m_world) m_world->SyncForQuery();
    for (b2Fixture* f : m_fixtures)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return m_world && m_world->contacts().IsTouching(*this, other);
}

// ---- shapes ----

void BoxCollider2D::BuildShapes(const Affine2& toFrame, ColliderShapes& out) const {
    // A negative size gives the same box as a positive one: (-2, 4) has half extents (1, 2).
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    std::vector<Vec2> corners{offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                              offset + Vec2{-h.x, h.y}};
    for (Vec2& p : corners) p = toFrame.Apply(p);
    // A scale of (-1, 1) has determinant -1 and needs the reversal; (-1, -1) has determinant 1, a
    // half turn, and keeps the order.
    if (Mirrors(toFrame)) std::reverse(corners.begin(), corners.end());
    out.polygons.push_back(std::move(corners));
}

void CircleCollider2D::BuildShapes(const Affine2& toFrame, ColliderShapes& out) const {
    // A circle stays a circle under uneven scale: radius 0.5 scaled by (2, -3) becomes 1.5.
    Vec2 s = toFrame.Scale();
    out.circles.push_back({toFrame.Apply(offset), std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y))});
}

void EdgeCollider2D::BuildShapes(const Affine2& toFrame, ColliderShapes& out) const {
    // Three points give two edges; none or one gives no edge. The offset is added before mapping,
    // so it turns and scales with the object.
    for (size_t i = 1; i < points.size(); ++i)
        out.edges.emplace_back(toFrame.Apply(points[i - 1] + offset), toFrame.Apply(points[i] + offset));
}

ENG_REGISTER(Collider2D, [](auto& t) {
    t.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset).Range(kCoordinate)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness)
        .Field("density", &Collider2D::density);
});
ENG_REGISTER(BoxCollider2D, [](auto& t) { t.Base("Collider2D").Field("size", &BoxCollider2D::size).Range(kLength); });
ENG_REGISTER(CircleCollider2D, [](auto& t) { t.Base("Collider2D").Field("radius", &CircleCollider2D::radius).Range(kLength); });
ENG_REGISTER(EdgeCollider2D, [](auto& t) { t.Base("Collider2D").Field("points", &EdgeCollider2D::points).Range(kCoordinate); });

}  // namespace eng
