#pragma once
#include <limits>
#include <vector>

#include "../core/math.h"
#include "../render/camera.h"
#include "layer_mask.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

/// What a ray cast found. Converts to false when it found nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          // world units
    Vec2 normal;         // of the surface hit, pointing back at the ray
    float distance = 0;  // from the origin, world units
    float fraction = 0;  // of the cast length
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

/// Queries on the physics world of the current Runtime. They see the scene as it is now
/// (moves made by code since the last step included). Masks default to every layer but
/// "Ignore Raycast"; triggers are found while PhysicsWorld::queriesHitTriggers is on.
/// Where several colliders qualify for one answer, the front-most wins, by RenderOrder (the
/// order the pointer uses).
class Physics2D {
public:
    static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The first collider along the ray. A ray that starts inside colliders hits the
    /// front-most of them at distance 0; a zero direction or distance is a point test.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                LayerMask layerMask = kDefaultRaycastLayers);
    /// Everything along the ray, nearest first (one hit per collider).
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                LayerMask layerMask = kDefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vec2 point, LayerMask layerMask = kDefaultRaycastLayers);
    /// Front-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask layerMask = kDefaultRaycastLayers);
    /// Front-most first.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     LayerMask layerMask = kDefaultRaycastLayers);

    /// A 3D ray (from Camera::ScreenPointToRay) against the colliders, each at its object's
    /// depth: the front-most collider it passes through within `distance`.
    static RaycastHit2D GetRayIntersection(const Camera::Ray& ray, float distance = kInfinity,
                                           LayerMask layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Camera::Ray& ray, float distance = kInfinity,
                                                           LayerMask layerMask = kDefaultRaycastLayers);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    /// Switches every collider on the object (not its children); a null object is left alone.
    static void SetCollidersEnabled(GameObject* object, bool enabled);

    /// Sorts colliders front-most first, the order OverlapPoint picks from.
    static void SortFrontToBack(std::vector<Collider2D*>& colliders);
};

}  // namespace eng
