#pragma once
#include <functional>

#include "engine/core/component.h"

namespace eng {
class Collider2D;
}

// Forwards what enters and leaves a child's trigger area to the stage script.
class TriggerSender : public eng::Component {
public:
    std::function<void(eng::Collider2D&)> triggerEnterAction;
    std::function<void(eng::Collider2D&)> triggerExitAction;

    void OnTriggerEnter2D(eng::Collider2D& other) override {
        if (triggerEnterAction) triggerEnterAction(other);
    }
    void OnTriggerExit2D(eng::Collider2D& other) override {
        if (triggerExitAction) triggerExitAction(other);
    }
};
