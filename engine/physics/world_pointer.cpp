/*
 * Answers pointer questions for one physics world: Raycast lists the colliders under a screen
 * point, and ScreenCenterOf picks a screen point to stand for an object. Both convert through the
 * main camera and give nothing unless this provider's world is the current one.
 */
#include "world_pointer.h"

#include <cmath>

#include "../render/camera.h"
#include "physics2d.h"
#include "physics_world.h"

namespace eng {

namespace {

// A point surely inside the collider: its largest piece's centre.
Vec2 InnerPoint(const Collider2D& c) {
    ColliderShapes shapes;
    c.BuildShapes(c.transform().localToWorld(), shapes);
    if (!shapes.circles.empty()) return shapes.circles.front().center;
    float bestArea = -1;
    Vec2 best = c.bounds().center();
    for (const auto& poly : shapes.polygons) {
        float area = 0;
        Vec2 sum;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            // Shoelace sum, twice the signed area: a unit square gives 2 or -2. The factor does
            // not matter because areas are only compared, and the sign, which depends on the
            // winding, is dropped below.
            area += a.x * b.y - a.y * b.x;
            sum += a;
        }
        if (std::fabs(area) > bestArea) {
            bestArea = std::fabs(area);
            // The mean of the corners lies inside a convex piece, while the centre of a whole
            // concave outline may not.
            best = sum / float(poly.size());
        }
    }
    // With edges alone there is no inside, so the middle of the first edge serves.
    if (bestArea < 0 && !shapes.edges.empty()) best = (shapes.edges.front().first + shapes.edges.front().second) * 0.5f;
    return best;
}

}  // namespace

void WorldPointerProvider::Raycast(Vec2 screen, std::vector<PointerHit>& out) {
    if (PhysicsWorld::Current() != &m_world) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vec2 world = camera->ScreenToWorldPoint(screen);
    // Taps land on triggers as well, whatever queries are set to.
    const bool triggers = m_world.queriesHitTriggers;
    // The setting belongs to the world and affects other queries, so it is put back right after
    // this one.
    m_world.queriesHitTriggers = true;
    std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(world, Physics2D::kDefaultRaycastLayers);
    m_world.queriesHitTriggers = triggers;
    for (Collider2D* c : hits) {
        PointerHit hit;
        hit.object = &c->gameObject();
        hit.order = RenderOrder::Of(c->gameObject());
        out.push_back(std::move(hit));
    }
}

bool WorldPointerProvider::ScreenCenterOf(GameObject& object, Vec2& out) {
    if (PhysicsWorld::Current() != &m_world || !object.activeInHierarchy()) return false;
    Camera* camera = Camera::main();
    if (!camera) return false;
    std::vector<Collider2D*> colliders;
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (c->isActiveAndEnabled()) colliders.push_back(c);
    if (colliders.empty())
        for (Collider2D* c : object.GetComponentsInChildren<Collider2D>())
            if (c->isActiveAndEnabled()) colliders.push_back(c);
    if (colliders.empty()) return false;
    Rect box = colliders.front()->bounds();
    for (Collider2D* c : colliders) {
        Rect b = c->bounds();
        Vec2 lo{std::min(box.x, b.x), std::min(box.y, b.y)};
        Vec2 hi{std::max(box.max().x, b.max().x), std::max(box.max().y, b.max().y)};
        box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    Vec2 center = box.center();
    // The centre of the joint box can miss everything, as with an L-shaped outline or two
    // colliders with a gap between them, so it is tested before use.
    bool inside = false;
    for (Collider2D* c : colliders) inside = inside || c->OverlapPoint(center);
    if (!inside) center = InnerPoint(*colliders.front());
    out = camera->WorldToScreenPoint(center);
    return true;
}

}  // namespace eng
