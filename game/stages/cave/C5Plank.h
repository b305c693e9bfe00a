#pragma once
#include "engine/core/component.h"
#include "engine/physics/collision.h"

// The plank that lids pit C: a brother let down on one balloon stands on it; one that drops
// with none breaks it and falls through. Its weld lets go on the landing's speed, which tells
// the two apart far more clearly than the joint's reaction in the step of the impact.
class C5Plank : public eng::Component {
public:
    // Speeds are in world units a second, along the contact normal.
    float breakSpeed = 5;
    bool isBroken = false;
    static constexpr float kFallSeconds = 0.25f;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Routine DoBreak();
};
