/*
 * Turns the Box2D state of the current world into line lists for the render context. Control runs
 * from bodies to their colliders to each fixture; the body's transform goes along, since shapes
 * store their points in body space. Colour is chosen per fixture from the body's type and state.
 * Joints come last and take their world anchors straight from Box2D.
 */
#include "physics_debug.h"

#include <cmath>

#include "../render/renderable.h"
#include "physics_world.h"

namespace eng {

namespace {

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// The sensor test comes first, so a trigger is yellow on a body of any type. A body without a
// Rigidbody2D is grey even while Box2D holds it as kinematic.
Color ColorOf(const PhysicsBody& pb, const b2Fixture& f) {
    Color c = f.IsSensor() ? Color{1.0f, 0.85f, 0.2f} : !pb.rigidbody ? Color{0.65f, 0.65f, 0.7f}
              : pb.body->GetType() == b2_dynamicBody ? Color{0.3f, 0.95f, 0.4f}
              : pb.body->GetType() == b2_kinematicBody ? Color{0.35f, 0.6f, 1.0f}
                                                      : Color{0.65f, 0.65f, 0.7f};
    // Sleep dims only bodies that have a Rigidbody2D; being disabled dims both kinds.
    if (!pb.body->IsEnabled() || (pb.rigidbody && !pb.body->IsAwake())) c = c.WithAlpha(0.45f);
    return c;
}

void DrawFixture(RenderContext& context, const b2Fixture& f, const b2Transform& xf, Color color) {
    const b2Shape* shape = f.GetShape();
    std::vector<Vec2> points;
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* circle = static_cast<const b2CircleShape*>(shape);
            // The center takes the full transform. The spoke takes the rotation alone, because it
            // is an offset added to this center.
            Vec2 center = ToVec(b2Mul(xf, circle->m_p));
            const int segments = 24;
            for (int i = 0; i < segments; ++i) {
                // Each of the 24 steps is 15 degrees, so i = 6 gives the point straight above the
                // center.
                float a = 2 * 3.14159265f * float(i) / segments;
                points.push_back(center + Vec2{std::cos(a), std::sin(a)} * circle->m_radius);
            }
            context.DrawLines(points, true, color);
            // The spoke shows the body turning.
            Vec2 spoke = ToVec(b2Mul(xf.q, b2Vec2(circle->m_radius, 0)));
            context.DrawLines({center, center + spoke}, false, color);
            return;
        }
        case b2Shape::e_polygon: {
            auto* poly = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < poly->m_count; ++i) points.push_back(ToVec(b2Mul(xf, poly->m_vertices[i])));
            context.DrawLines(points, true, color);
            return;
        }
        case b2Shape::e_edge: {
            auto* edge = static_cast<const b2EdgeShape*>(shape);
            context.DrawLines({ToVec(b2Mul(xf, edge->m_vertex1)), ToVec(b2Mul(xf, edge->m_vertex2))}, false, color);
            return;
        }
        // Other shape types, such as chains, draw nothing.
        default: return;
    }
}

}  // namespace

void DrawPhysicsDebug(RenderContext& context) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    for (auto& pb : world->bodies()) {
        const b2Transform& xf = pb->body->GetTransform();
        for (Collider2D* c : pb->colliders)
            for (b2Fixture* f : c->fixtures()) DrawFixture(context, *f, xf, ColorOf(*pb, *f));
    }
    const Color jointColor{1.0f, 0.45f, 0.85f};
    for (Joint2D* j : world->joints()) {
        // A listed joint has no Box2D joint while it waits for its bodies or after losing one.
        if (!j->joint()) continue;
        Vec2 a = ToVec(j->joint()->GetAnchorA()), b = ToVec(j->joint()->GetAnchorB());
        context.DrawLines({a, b}, false, jointColor);
        const float s = 0.06f;  // a small cross on each anchor
        for (Vec2 p : {a, b}) {
            context.DrawLines({p - Vec2{s, s}, p + Vec2{s, s}}, false, jointColor);
            context.DrawLines({p - Vec2{s, -s}, p + Vec2{s, -s}}, false, jointColor);
        }
    }
}

}  // namespace eng
