#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/motion/TweenAssistance.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// Stage B4's lift: a rope over the branch ties the man's platform to the basket above the
// pit. The moment the stone lands in the basket, the basket sinks into the pit with it and
// the platform rises with the man. The ropes are stretched from their ends up to the branch.
class B4Lift : public eng::Component {
public:
    TweenAssistance* stone = nullptr;
    TweenAssistance* platform = nullptr;
    TweenAssistance* basket = nullptr;
    // Their drawings hang from the platform and the basket and reach up to `branch`.
    std::vector<eng::SpriteRenderer*> ropes;
    eng::GameObject* branch = nullptr;
    std::vector<eng::GameObject*> pulleys;
    float liftSeconds = 0.45f;

    bool hasLifted = false;

    void Update() override;
    void LateUpdate() override;

private:
    bool StoneHasLanded() const;
};
