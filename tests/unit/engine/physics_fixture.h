/*
 * Gives each test its own Runtime, PhysicsWorld and scene, with short helpers to fill and step
 * them. A test builds objects with Make, puts colliders and a body on them, then advances the
 * Runtime in frames of 1/60 s with Run or RunUntil. An object that carries a Recorder logs its
 * contacts by name during those frames, and the test reads the log afterwards. The helpers write
 * fields after AddComponent has returned, so the physics has to take in values set later.
 */
#pragma once
// A real world to step in physics tests: a Runtime on the stack, its PhysicsWorld, one scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody.h"

namespace phys {

using Log = std::vector<std::string>;

/// Writes down every physics callback its object hears: "enter Ground", "trigger-exit Zone".
class Recorder : public eng::Component {
public:
    Log log;
    std::vector<eng::Collision2D> enters;
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        log.push_back("enter " + c.gameObject->name());
        enters.push_back(c);
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override { log.push_back("exit " + c.gameObject->name()); }
    void OnTriggerEnter2D(eng::Collider2D& other) override { log.push_back("trigger-enter " + other.gameObject().name()); }
    void OnTriggerExit2D(eng::Collider2D& other) override { log.push_back("trigger-exit " + other.gameObject().name()); }
    int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }
};

struct PhysicsTest : ::testing::Test {
    // Must be declared first: physics is built from it and scene comes out of it. Members are
    // destroyed in reverse order, so it also goes last.
    eng::Runtime runtime;
    eng::PhysicsWorld physics{runtime};
    eng::Scene* scene = runtime.scenes.CreateScene("Physics");

    eng::GameObject* Make(const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr, float rotation = 0) {
        eng::GameObject* o = scene->CreateObject(name, parent ? &parent->transform() : nullptr);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->transform().SetLocalRotation(rotation);
        return o;
    }
    eng::BoxCollider2D* Box(eng::GameObject* o, eng::Vec2 size) {
        auto* b = o->AddComponent<eng::BoxCollider2D>();
        b->size = size;
        return b;
    }
    eng::CircleCollider2D* Circle(eng::GameObject* o, float radius) {
        auto* c = o->AddComponent<eng::CircleCollider2D>();
        c->radius = radius;
        return c;
    }
    eng::Rigidbody2D* Body(eng::GameObject* o, eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic) {
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->bodyType = type;
        return rb;
    }
    /// A wide static floor whose top is at y = top.
    eng::GameObject* Ground(float top = 0, const std::string& name = "Ground") {
        // The box is one unit high, so its centre lies half a unit under top: for top = 10 it
        // spans y 9 to 10.
        eng::GameObject* g = Make(name, {0, top - 0.5f});
        Box(g, {40, 1});
        return g;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 0.1 s gives int(6.5) = 6 frames.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) runtime.Frame(1.0 / 60);
    }
    // Asks pred after each frame, not before the first, and returns false when the time runs out.
    template <class Pred>
    bool RunUntil(double seconds, Pred pred) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
            runtime.Frame(1.0 / 60);
            if (pred()) return true;
        }
        return false;
    }
};

}  // namespace phys
