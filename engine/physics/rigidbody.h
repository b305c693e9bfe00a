#pragma once
#include <optional>

#include "../core/component.h"
#include "../core/math.h"

class b2Body;

namespace eng {

class PhysicsWorld;
struct PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
/// Force: applied over the next physics step (call it every FixedUpdate for a steady push;
/// once, it changes the velocity by force / mass * 0.02 s). Impulse: a velocity change at once.
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

/// A body the physics world moves. Its colliders are the ones on its object and on children
/// without a body of their own (a compound body). Dynamic bodies drive their object after
/// every step; moving a kinematic or static body's object by code or tween moves the body
/// (kinematic ones sweep there with a velocity, so they push dynamic bodies).
///
/// Scene fields: bodyType (Dynamic, Kinematic, Static), mass, linearDrag, angularDrag,
/// gravityScale, freezeRotation, simulated, collisionDetection (Discrete, Continuous).
/// Changing a field from code takes effect at the next step or query.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;              // kg; the colliders' densities only spread it
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;
    /// Off: the body and its colliders leave the simulation and queries (exits are sent).
    bool simulated = true;
    CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;

    ~Rigidbody2D() override;

    /// World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// The body's place; setting it teleports the body and its object (no sweep).
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;  // degrees
    void SetRotation(float degrees);
    /// Moves there with a velocity, pushing what is in the way: over the next step when asked
    /// from FixedUpdate; asked every frame (a tween's update), at the speed the place moves.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// N·m (radian based), counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// Switches the type at once; the body stays where it is. zeroVelocity also stops it.
    void SetBodyType(RigidbodyType2D type, bool zeroVelocity = false);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();
    /// True while the body is in the world (active, enabled, simulated, a world registered).
    bool isInWorld() const;

    Vec2 worldCenterOfMass() const;
    /// Velocity of a world point fixed to the body.
    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    /// The Box2D body, null when not in the world (engine use).
    b2Body* body() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2Body* Live() const;

    PhysicsWorld* m_world = nullptr;
    PhysicsBody* m_body = nullptr;
    // Kept while there is no body, applied when it is made.
    Vec2 m_velocity;
    float m_angularVelocity = 0;
    // A kinematic body's own velocity, restored after a step that swept it to a moved place.
    Vec2 m_userVelocity;
    float m_userAngular = 0;
    std::optional<Vec2> m_movePosition;
    std::optional<float> m_moveRotation;
    bool m_moveInStep = false;  // asked for from FixedUpdate (else from a frame's Update)
    double m_moveTime = 0;
    float m_moveDelta = 0.02f;
    // The values the body was last given, so field changes are noticed.
    struct Applied {
        RigidbodyType2D type;
        float mass, linearDrag, angularDrag, gravityScale;
        bool freezeRotation, simulated;
        CollisionDetectionMode2D detection;
        bool operator==(const Applied&) const = default;
    } m_applied{};
};

}  // namespace eng
