#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/physics/collision.h"

// Forwards the collisions of a child object to the stage script that set the action.
class CollisionSender : public eng::Component {
public:
    std::function<void(const eng::Collision2D&)> collisionEnterAction;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override {
        if (collisionEnterAction) collisionEnterAction(collision);
    }
};
