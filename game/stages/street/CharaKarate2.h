#pragma once
#include <functional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace eng {
class Rigidbody2D;
struct Collision2D;
}  // namespace eng

// The karate fighter the player steers with the pad painted on the ground: he walks on a
// physics body, jumps, crouches and throws four kinds of punch. A punch whose fist lands in a
// collider named "body" is reported with the fist's place and a point value that says how it
// was thrown. His body poses play on track 0, the punches on track 1 over them.
class CharaKarate2 : public eng::Component {
public:
    enum class BodyType { Idle = 0, Walk = 1, Down = 2 };

    // Taken when the component is created.
    eng::SkeletonAnimation* anim = nullptr;
    eng::Rigidbody2D* rigid = nullptr;

    // Run-time.
    BodyType bodyType = BodyType::Idle;
    bool isJumping = false;
    float jumpStartTime = 0;
    int punchTrackIndex = 1;
    bool isStrongPunch = false;
    bool isDownPunch = false;
    // The fist's world position and the point of a punch that landed.
    std::function<void(eng::Vec2, int)> completedAction;
    eng::RoutineHandle crAnimatePunch;
    eng::RoutineHandle crSurprizeAndRun;

    // The bone whose world position is where a punch lands, and the name a punch must find.
    static constexpr const char* kPunchBone = "hand3";
    static constexpr const char* kTargetName = "body";
    static constexpr const char* kHeroName = "pombo";
    // A crouch thrown this high (local units) is a punch from above.
    static constexpr float kDownPunchHeight = 200;
    // A jump force is given at most once in this time unless he has landed.
    static constexpr float kJumpLock = 3;
    // Contacts this soon after the take-off are the ground he leaves, not a landing.
    static constexpr float kLandingAfter = 0.6f;

    void MoveSide(float shift);
    void AnimateIdle();
    void AnimateJump();
    void AnimateDown();
    void AnimatePunch(bool isStrong, std::function<void(eng::Vec2, int)> completedAction);
    bool IsPunching() const;
    void StartSurprizeAndRun();
    void EndSurprizeAndRun();

    void Awake() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Routine DoAnimatePunch(std::string animation, int point, bool isStrong);
    eng::Routine DoSurprizeAndRun();
    void Face(float sign);
};
