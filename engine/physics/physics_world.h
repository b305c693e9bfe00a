#pragma once
#include <array>
#include <box2d/box2d.h>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "../core/layers.h"
#include "../core/runtime.h"
#include "collider.h"
#include "joints.h"
#include "rigidbody.h"

namespace eng {

class ContactTracker;
class WorldPointerProvider;

/// One Box2D body and what the engine knows about it: the object it follows and the
/// colliders on it. Colliders without a Rigidbody2D above them get a static body of their
/// own; the first time code moves one, it turns kinematic inside Box2D, so from then on it
/// sweeps to where it is moved and pushes what is in the way.
struct PhysicsBody {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a static collider's own body
    std::vector<Collider2D*> colliders;
    unsigned stepVersion = ~0u;   // transform version the last step saw (or wrote)
    unsigned queryVersion = ~0u;  // transform version the last query saw
    b2Vec2 settledPosition{0, 0};  // where the last step or teleport left the body
    float settledAngle = 0;        // radians, continuous (not wrapped)
    b2Transform before;            // pose at the start of the step being run
    b2Vec2 savedVelocity{0, 0};   // a dynamic body's velocity before MovePosition took over
    float savedAngular = 0;
    // Following a place set by code (kinematic and static bodies).
    bool following = false;
    bool exact = false;            // reach it in one step (moved in step with the physics)
    bool followWrites = false;     // the place came from MovePosition: the object follows the body
    b2Vec2 targetPosition{0, 0};
    float targetAngle = 0;
    b2Vec2 rate{0, 0};             // how fast the place moves, per second of game time
    float angularRate = 0;
    double observedAt = -1;        // game time of the change the target comes from
    unsigned frameVersion = ~0u;   // transform version at the end of the last frame
    double changedAt = -1;         // game time of the frame that last changed it
    float changedDelta = 0.02f;    // that frame's length
    std::uint64_t writtenStep = ~0ull;  // the step that last wrote this body to its object
    bool driven = false;          // swept to a place set by code during this step
    bool writeBack = false;       // its object must follow it after this step
    bool massDirty = false;
    int depth = 0;
};

/// The 2D physics of one Runtime: a Subsystem the app adds (declare it after the Runtime so it
/// goes first). Steps Box2D once per fixed step (0.02 s; 8 velocity and 3 position
/// iterations) after the components' FixedUpdate, writes dynamic bodies back to their objects,
/// then delivers contact, trigger and joint-break callbacks with the world unlocked.
class PhysicsWorld : public Subsystem {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the current Runtime, or null.
    static PhysicsWorld* Current();

    int velocityIterations = 8;
    int positionIterations = 3;
    /// Queries (ray casts, overlaps) report triggers too.
    bool queriesHitTriggers = true;
    /// Moves by code longer than this in one step teleport the body instead of sweeping it.
    float teleportDistance = 2.0f;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    void SetAllowSleeping(bool allow);
    /// Draws collider outlines and joints over every frame (`--debug-physics`).
    void SetDebugDraw(bool on);
    bool debugDraw() const { return m_debugDrawId != 0; }

    /// Layers map to collision categories: colliders on ignored pairs of layers pass through
    /// each other and never trigger each other.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    /// Whether two colliders may touch or trigger each other (layers, ignore list, same body).
    bool MayInteract(const Collider2D& a, const Collider2D& b) const;

    /// While set, colliders and kinematic bodies under `root` that code moves jump to their
    /// new place instead of sweeping there: the subtree travels as one rigid piece (a stage
    /// sliding in), so its floors do not drag what rests on them. Dynamic bodies moved with
    /// their parent jump anyway and keep their own velocity.
    void SetCarried(GameObject* root, bool carried);
    bool IsCarried(const GameObject& object) const;

    /// Applies pending adds and moves made by code since the last step, so a query sees the
    /// scene as it is now. Queries call it themselves.
    void SyncForQuery();

    void FixedStep(double step) override;
    void EndFrame() override;

    b2World& box2d() { return *m_world; }
    const std::vector<std::unique_ptr<PhysicsBody>>& bodies() const { return m_bodies; }
    const std::vector<Joint2D*>& joints() const { return m_joints; }
    ContactTracker& contacts() { return *m_contacts; }
    /// The collider a fixture belongs to (null for a fixture being taken down).
    static Collider2D* ColliderOf(const b2Fixture* fixture);

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    class Filter;
    class Goodbyes;

    // Registration, called from the components' OnEnable and OnDisable.
    void AddRigidbody(Rigidbody2D& rb);
    void RemoveRigidbody(Rigidbody2D& rb);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void JointLost(Joint2D& joint);

    void ProcessPending();
    PhysicsBody* CreateBody(GameObject& object, Rigidbody2D* rb);
    void DestroyBody(PhysicsBody* pb);
    PhysicsBody* ResolveOwner(const Collider2D& collider);
    bool OwnerChanged(const Collider2D& collider) const;
    void Place(Collider2D& collider);
    void Unplace(Collider2D& collider);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void ApplyMass(PhysicsBody& pb);
    void ApplyRigidbodyFields(PhysicsBody& pb);
    void SetBodyType(Rigidbody2D& rb, RigidbodyType2D type, bool zeroVelocity);
    void TryCreateJoint(Joint2D& joint);

    // Each step, and each query.
    enum class SyncMode { Step, Query };
    void SyncAll(SyncMode mode, float dt);
    void SyncBody(PhysicsBody& pb, SyncMode mode, float dt);
    void Observe(PhysicsBody& pb, b2Vec2 target, float targetDegrees, float dt, bool exact, double changedAt,
                 float changedDelta);
    void Follow(PhysicsBody& pb, float dt);
    void DriveTo(PhysicsBody& pb, b2Vec2 target, float angle, float dt);
    void CheckCollider(Collider2D& collider, std::vector<Collider2D*>& moved);
    void AfterStep();
    void WriteBack(PhysicsBody& pb);
    void CheckJointBreaks(float dt);
    void DeliverJointBreaks();
    void Refilter();

    Runtime& m_runtime;
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<ContactTracker> m_contacts;
    std::unique_ptr<Filter> m_filter;
    std::unique_ptr<Goodbyes> m_goodbyes;
    std::unique_ptr<WorldPointerProvider> m_pointer;
    b2Body* m_ground = nullptr;  // joints without a connected body hang from it

    std::vector<std::unique_ptr<PhysicsBody>> m_bodies;  // parents before children
    std::unordered_map<const GameObject*, PhysicsBody*> m_rigidbodyOf;
    std::unordered_map<const GameObject*, PhysicsBody*> m_staticOf;
    std::vector<Handle<GameObject>> m_carried;
    std::vector<Rigidbody2D*> m_pendingBodies;
    std::vector<Collider2D*> m_pendingColliders;
    std::vector<Joint2D*> m_joints;
    std::vector<Handle<Component>> m_brokenJoints;
    std::array<unsigned, Layers::kCount> m_collides;
    std::set<std::pair<const Collider2D*, const Collider2D*>> m_ignoredPairs;
    std::uint64_t m_nextSerial = 1;
    std::uint64_t m_stepCount = 0;
    std::vector<char> m_unchanged;  // scratch for WriteBack
    bool m_orderDirty = false;
    int m_debugDrawId = 0;
};

}  // namespace eng
