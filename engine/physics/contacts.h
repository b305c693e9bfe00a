#pragma once
#include <box2d/box2d.h>
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "collision.h"

namespace eng {

class PhysicsWorld;
class Collider2D;
struct PhysicsBody;

/// Which collider pairs touch, and the enter and exit callbacks that follow from it.
///
/// Box2D's listener only counts fixture contacts per collider pair and records where they
/// met; triggers are found by our own overlap pass after the step (swept for fast movers).
/// A pair that stops touching is only given up at the end of the step, so a collider rebuilt
/// on a body (moved, resized, given a new body) keeps its contacts without a false exit.
/// Callbacks are sent by Deliver, after the step, never from inside Box2D.
class ContactTracker : public b2ContactListener {
public:
    explicit ContactTracker(PhysicsWorld& world) : m_world(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// After the step: which triggers overlap what, including what a fast mover crossed.
    void UpdateTriggers();
    /// Queues the exits of pairs that ended the step apart.
    void FinishStep();
    /// Sends the queued enters and exits in order.
    void Deliver();
    /// A collider leaving the world: exits for everything it was touching, sent now, while
    /// every object involved still exists.
    void ColliderRemoved(Collider2D& collider, std::uint64_t serial);

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    size_t pairCount() const { return m_pairs.size(); }

private:
    struct Key {
        std::uint64_t lo = 0, hi = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Collider2D* lo = nullptr;
        Collider2D* hi = nullptr;
        int count = 0;             // fixture contacts, or 1 for an overlapping trigger pair
        bool announcedLo = false;  // each side has heard the enter
        bool announcedHi = false;
        bool enterQueued = false;
        bool exitQueued = false;
    };
    struct Meeting {
        std::vector<ContactPoint2D> points;  // normals point from lo to hi
        Vec2 velocityLo, velocityHi;
    };
    struct Event {
        bool enter = true;
        Key key;
        Meeting meeting;
    };

    static Key MakeKey(const Collider2D& a, const Collider2D& b, bool trigger);
    Pair& Touch(const Key& key, Collider2D& a, Collider2D& b, Meeting&& meeting);
    void Untouch(const Key& key);
    void SendExits(const Pair& pair, bool trigger);
    void Send(Collider2D& self, Collider2D& other, bool trigger, bool enter, const Meeting* meeting, bool selfIsLo);
    bool OverlapsOrCrossed(b2Fixture* a, const PhysicsBody& bodyA, b2Fixture* b, const PhysicsBody& bodyB) const;
    void QueryTriggerPairs(Collider2D& collider, const PhysicsBody& body, bool onlyTriggers,
                           std::map<Key, std::pair<Collider2D*, Collider2D*>>& found) const;

    PhysicsWorld& m_world;
    std::map<Key, Pair> m_pairs;
    std::vector<Event> m_queue;
    std::vector<Key> m_zeroed;
};

}  // namespace eng
