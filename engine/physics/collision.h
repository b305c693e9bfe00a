#pragma once
#include <vector>

#include "../core/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

/// One point where two colliders touch, as the receiving side sees it.
struct ContactPoint2D {
    Vec2 point;        // world units
    /// Unit vector pointing out of the other collider, towards the receiving one (a ball
    /// landing on the ground hears (0, 1)).
    Vec2 normal;
    /// Negative while the shapes overlap, world units.
    float separation = 0;
};

/// What OnCollisionEnter2D and OnCollisionExit2D hear, from the receiving side:
/// `collider` is the other collider (the incoming one), `otherCollider` the receiver's own.
/// "The other" (`gameObject`) is the other collider's object; when that collider belongs to
/// a compound body, the body's object is `rigidbody->gameObject()` (see bodyObject()).
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for static colliders
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    GameObject* gameObject = nullptr;       // the other collider's object
    /// Where they touched when they met, in world units; empty for an exit.
    std::vector<ContactPoint2D> contacts;
    /// Velocity of the other side minus the receiver's, at the first contact point (before the
    /// step resolved the contact); for an exit, the bodies' velocities as they part.
    Vec2 relativeVelocity;

    int contactCount() const { return int(contacts.size()); }
    Transform* transform() const;
    /// The other collider's body object, or its own object when it has no body.
    GameObject* bodyObject() const;
};

}  // namespace eng
