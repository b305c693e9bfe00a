/*
 * Turns Box2D's contacts between fixtures into one enter and one exit per pair of colliders, and
 * sends them to components. BeginContact and EndContact adjust a touch count per pair: the first
 * touch queues an enter, and a count back at zero is noted. FinishStep turns the counts still at
 * zero into queued exits, and Deliver then runs the callbacks, which may themselves change the
 * pairs. ColliderRemoved bypasses the queue and sends its exits at once. Both paths go by the
 * announced flags, so a side hears an exit only after an enter was sent to it.
 */
#include "contacts.h"

#include <algorithm>

#include "../core/log.h"
#include "physics_world.h"

namespace eng {

namespace {

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

Vec2 BodyVelocity(const Collider2D& c) {
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->velocity() : Vec2{};
}

}  // namespace

// Ordering by serial makes (a, b) and (b, a) the same key: serials 7 and 3 give lo 3 and hi 7
// either way. The trigger flag keeps trigger overlaps and solid contacts of the same two colliders
// apart.
ContactTracker::Key ContactTracker::MakeKey(const Collider2D& a, const Collider2D& b, bool trigger) {
    Key k;
    k.lo = std::min(a.m_serial, b.m_serial);
    k.hi = std::max(a.m_serial, b.m_serial);
    k.trigger = trigger;
    return k;
}

ContactTracker::Pair& ContactTracker::Touch(const Key& key, Collider2D& a, Collider2D& b, Meeting&& meeting) {
    Pair& p = m_pairs[key];
    if (!p.lo) {
        p.lo = a.m_serial == key.lo ? &a : &b;
        p.hi = p.lo == &a ? &b : &a;
    }
    // Colliders can have several fixtures, so the count may pass 1; only the first touch queues an
    // enter. A pair that parts and meets again before its exit is sent still has its announced
    // flags set, so it hears no second enter.
    if (++p.count == 1 && !p.announcedLo && !p.announcedHi && !p.enterQueued) {
        p.enterQueued = true;
        m_queue.push_back({true, key, std::move(meeting)});
    }
    return p;
}

// A count at zero is only noted here, not yet an exit, because another fixture of the pair may
// begin touching before FinishStep looks.
void ContactTracker::Untouch(const Key& key) {
    auto it = m_pairs.find(key);
    if (it == m_pairs.end() || it->second.count == 0) return;
    if (--it->second.count == 0) m_zeroed.push_back(key);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = PhysicsWorld::ColliderOf(contact->GetFixtureA());
    Collider2D* b = PhysicsWorld::ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const Key key = MakeKey(*a, *b, false);
    Meeting meeting;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int count = contact->GetManifold()->pointCount;
    // Box2D's normal points from fixture A to B; ours from the pair's lo side to its hi side.
    const bool aIsLo = a->m_serial == key.lo;
    const Vec2 normal = aIsLo ? ToVec(wm.normal) : -ToVec(wm.normal);
    for (int i = 0; i < count; ++i) meeting.points.push_back({ToVec(wm.points[i]), normal, wm.separations[i]});
    // Velocities now are the ones before the solver acts on this contact.
    b2Vec2 at = count > 0 ? wm.points[0] : contact->GetFixtureA()->GetBody()->GetWorldCenter();
    Vec2 va = ToVec(contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at));
    Vec2 vb = ToVec(contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at));
    meeting.velocityLo = aIsLo ? va : vb;
    meeting.velocityHi = aIsLo ? vb : va;
    Touch(key, *a, *b, std::move(meeting));
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = PhysicsWorld::ColliderOf(contact->GetFixtureA());
    Collider2D* b = PhysicsWorld::ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;  // a collider leaving the world settles its pairs itself
    Untouch(MakeKey(*a, *b, false));
}

void ContactTracker::FinishStep() {
    for (const Key& key : m_zeroed) {
        auto it = m_pairs.find(key);
        // The same key can be noted more than once if the pair parted repeatedly; exitQueued lets
        // only one exit into the queue.
        if (it == m_pairs.end() || it->second.count > 0 || it->second.exitQueued) continue;
        it->second.exitQueued = true;
        m_queue.push_back({false, key, {}});
    }
    m_zeroed.clear();
}

// Callbacks can queue further events, so each round works on a swapped-out batch and the outer
// loop runs until no new ones appear. Pairs are looked up again for every event, since a callback
// may have erased them.
void ContactTracker::Deliver() {
    while (!m_queue.empty()) {
        std::vector<Event> batch;
        batch.swap(m_queue);
        for (Event& ev : batch) {
            auto it = m_pairs.find(ev.key);
            if (it == m_pairs.end()) continue;  // one side left the world meanwhile
            Pair& p = it->second;
            Collider2D* lo = p.lo;
            Collider2D* hi = p.hi;
            if (ev.enter) {
                if (!p.enterQueued) continue;
                p.enterQueued = false;
                // Each flag is set just before its side is called. If the lo side's callback
                // removes a collider, ColliderRemoved then sends an exit to lo alone, as hi has
                // not heard an enter.
                p.announcedLo = true;
                Send(*lo, *hi, ev.key.trigger, true, &ev.meeting, true);
                // The first side's callback may have taken either collider out of the world.
                it = m_pairs.find(ev.key);
                if (it == m_pairs.end()) continue;
                it->second.announcedHi = true;
                Send(*hi, *lo, ev.key.trigger, true, &ev.meeting, false);
            } else {
                p.exitQueued = false;
                if (p.count > 0) continue;  // touching again
                // Copied because the entry is erased or its flags cleared before the exits go out.
                // An entry whose enter is still queued has to stay, or that event would find no
                // pair.
                Pair was = p;
                if (p.enterQueued) p.announcedLo = p.announcedHi = false;
                else m_pairs.erase(it);
                SendExits(was, ev.key.trigger);
            }
        }
    }
}

void ContactTracker::SendExits(const Pair& pair, bool trigger) {
    if (pair.announcedLo) Send(*pair.lo, *pair.hi, trigger, false, nullptr, true);
    if (pair.announcedHi) Send(*pair.hi, *pair.lo, trigger, false, nullptr, false);
}

// Matching pairs are erased before any exit is sent, so a callback that removes another collider
// cannot disturb this loop or get the same exit sent twice. Events still queued for them find no
// pair in Deliver and are dropped.
void ContactTracker::ColliderRemoved(Collider2D& collider, std::uint64_t serial) {
    std::vector<std::pair<Key, Pair>> gone;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->first.lo == serial || it->first.hi == serial) {
            gone.emplace_back(it->first, it->second);
            it = m_pairs.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(m_zeroed, [serial](const Key& k) { return k.lo == serial || k.hi == serial; });
    (void)collider;
    for (auto& [key, pair] : gone) SendExits(pair, key.trigger);
}

// Goes by the live count rather than the announced flags, so it can be true before the enter
// callbacks have run. Serial 0 means not registered, which never touches.
bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    if (a.m_serial == 0 || b.m_serial == 0) return false;
    for (bool trigger : {false, true}) {
        auto it = m_pairs.find(MakeKey(a, b, trigger));
        if (it != m_pairs.end() && it->second.count > 0) return true;
    }
    return false;
}

void ContactTracker::Send(Collider2D& self, Collider2D& other, bool trigger, bool enter, const Meeting* meeting,
                          bool selfIsLo) {
    GameObject* own = &self.gameObject();
    Rigidbody2D* body = self.attachedRigidbody();
    // Left null when the body sits on the collider's own object, so its components are not called
    // twice.
    GameObject* bodyObject = body && &body->gameObject() != own ? &body->gameObject() : nullptr;

    Collision2D collision;
    if (!trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = body;
        collision.gameObject = &other.gameObject();
        if (meeting) {
            // Stored lo -> hi; the receiver hears normals pointing at itself.
            const float flip = selfIsLo ? -1.0f : 1.0f;
            for (const ContactPoint2D& p : meeting->points)
                collision.contacts.push_back({p.point, p.normal * flip, p.separation});
            collision.relativeVelocity = selfIsLo ? meeting->velocityHi - meeting->velocityLo
                                                  : meeting->velocityLo - meeting->velocityHi;
        } else {
            collision.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
        }
    }

    for (GameObject* object : {own, bodyObject}) {
        if (!object) continue;
        // The list is copied first because a callback may add components to the object. The active
        // check comes right before each call, so a component disabled by an earlier receiver is
        // skipped.
        std::vector<Component*> receivers;
        for (auto& c : object->components()) receivers.push_back(c.get());
        for (Component* c : receivers) {
            if (!c->isActiveAndEnabled()) continue;
            const char* what = trigger ? (enter ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                                       : (enter ? "OnCollisionEnter2D" : "OnCollisionExit2D");
            // Caught per component, so one that throws does not keep the remaining receivers from
            // hearing the event.
            try {
                if (trigger) {
                    if (enter) c->OnTriggerEnter2D(other);
                    else c->OnTriggerExit2D(other);
                } else {
                    if (enter) c->OnCollisionEnter2D(collision);
                    else c->OnCollisionExit2D(collision);
                }
            } catch (const std::exception& e) {
                Log::Error(what, " of ", c->TypeName(), " on ", object->Path(), " threw: ", e.what());
            }
        }
    }
}

}  // namespace eng
