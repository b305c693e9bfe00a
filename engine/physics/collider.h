#pragma once
#include <cstdint>
#include <vector>

#include "../core/component.h"
#include "../core/math.h"

class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
struct PhysicsBody;

/// A collider's geometry in some frame (the body's, or the world for bounds).
struct ColliderShapes {
    struct Circle {
        Vec2 center;
        float radius = 0;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<Vec2>> polygons;  // convex, counter-clockwise, at most 8 points
    std::vector<std::pair<Vec2, Vec2>> edges;
};

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
/// above it; with none it is static (it may still be moved by code or tweens).
///
/// Scene fields (every collider): isTrigger, offset, friction (0.4), bounciness (0),
/// density (1, spreads a body's mass over its colliders). Sizes are in the object's local
/// units, so parent scales apply: a box of 80 x 300 under a 0.01 container is 0.8 x 3.
///
/// Callbacks go to the enabled components on the collider's object and on its body's object
/// (each once), after the physics step: OnCollisionEnter2D/Exit2D for solid contacts,
/// OnTriggerEnter2D/Exit2D when either side is a trigger and at least one has a body.
/// Disabling or deactivating a collider sends exits to the side still active; a deactivated
/// or destroyed object never hears anything.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;

    ~Collider2D() override;

    /// The body the collider moves with; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// World-space box around the collider, from its object's current place.
    Rect bounds() const;
    /// True when the world point lies inside the collider (edges have no inside).
    bool OverlapPoint(Vec2 worldPoint) const;
    /// True while this collider touches (or, as a trigger, overlaps) the other one.
    bool IsTouching(const Collider2D& other) const;
    /// True while the collider is part of the physics world.
    bool isInWorld() const { return m_serial != 0 && !m_fixtures.empty(); }

    /// The geometry mapped by `toFrame` (the object's local space to the target frame).
    virtual void BuildShapes(const Affine2& toFrame, ColliderShapes& out) const = 0;
    /// True when the scene-set geometry differs from what the world last built.
    virtual bool GeometryChanged() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<b2Fixture*>& fixtures() const { return m_fixtures; }

protected:
    virtual void RememberGeometry() = 0;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    PhysicsWorld* m_world = nullptr;
    PhysicsBody* m_body = nullptr;
    std::vector<b2Fixture*> m_fixtures;
    std::uint64_t m_serial = 0;    // non-zero while registered; new on every registration
    bool m_pending = false;        // waiting to be placed on a body
    Affine2 m_toBody;              // object space to body space when last built
    unsigned m_seenVersion = ~0u;  // transform version when last checked
    int m_layer = 0;
    float m_thinnest = 0;          // smallest extent of its pieces, world units (for sweeps)
    struct Material {
        bool isTrigger;
        float friction, bounciness, density;
        bool operator==(const Material&) const = default;
    } m_material{};
    bool m_warnedEmpty = false;
    bool m_warnedFar = false;
};

/// A rectangle: size (1, 1) around offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    void BuildShapes(const Affine2& toFrame, ColliderShapes& out) const override;
    bool GeometryChanged() const override { return size != m_builtSize || offset != m_builtOffset; }

protected:
    void RememberGeometry() override { m_builtSize = size; m_builtOffset = offset; }

private:
    Vec2 m_builtSize, m_builtOffset;
};

/// A circle of radius (0.5) around offset; scaled by the larger of its object's scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    void BuildShapes(const Affine2& toFrame, ColliderShapes& out) const override;
    bool GeometryChanged() const override { return radius != m_builtRadius || offset != m_builtOffset; }

protected:
    void RememberGeometry() override { m_builtRadius = radius; m_builtOffset = offset; }

private:
    float m_builtRadius = 0;
    Vec2 m_builtOffset;
};

/// An open line through points (two-sided segments), for ground outlines.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    void BuildShapes(const Affine2& toFrame, ColliderShapes& out) const override;
    bool GeometryChanged() const override { return points != m_builtPoints || offset != m_builtOffset; }

protected:
    void RememberGeometry() override { m_builtPoints = points; m_builtOffset = offset; }

private:
    std::vector<Vec2> m_builtPoints;
    Vec2 m_builtOffset;
};

}  // namespace eng
