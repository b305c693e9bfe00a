#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"

namespace eng {
class FrameAnimator;
}

// What happens when the hero touches something: the startled face, the bump sound, a puff
// of dust where it hit, the little hop when it leaves the ground, and every collision passed
// on to the stage script.
class CharaPombo : public eng::Component {
public:
    eng::FrameAnimator* animator = nullptr;
    eng::LayerMask groundLayer;
    // Prefab of the impact effect, made at the contact point and gone after a second.
    std::string particle;
    // Time of the last hit animation; far in the past, so the first hit always shows.
    float lapTime = -1000;
    bool isGround = true;
    std::function<void(eng::GameObject*)> collisionEnterAction;

    // Radius of the ground probe around the hero's centre, world units.
    static constexpr float groundProbeRadius = 0.4f;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    bool IsOnGround() const;
    void SpawnParticle(eng::Vec2 at);
};
