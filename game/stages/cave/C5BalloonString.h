#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

// The string from a balloon's knot to what it carries, drawn as a thin sprite stretched between
// the two points every frame. It goes when the balloon bursts or leaves the scene.
class C5BalloonString : public eng::Component {
public:
    eng::GameObject* balloon = nullptr;
    eng::Vec2 balloonAnchor;  // in the balloon's local units
    eng::GameObject* load = nullptr;
    eng::Vec2 loadAnchor;     // in the load's local units
    // Length of the string sprite at scale 1, in the parent's units.
    float spriteLength = 100;

    void LateUpdate() override;
};
