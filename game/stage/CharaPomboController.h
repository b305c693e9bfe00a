#pragma once
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Rigidbody2D;
}

// One recorded pose of the hero, for the tutorial rewind.
struct FrameObject {
    static constexpr bool kIsRecord = true;
    eng::Vec3 localPos;
    eng::Vec3 localRotation;  // Euler angles, degrees; only z turns in 2D
};

// Drives the hero's scripted runs: the entrance roll of one turn, the first stage's entrance
// that bumps, stops and rewinds, and the exit run after a clear that ends at the goal line.
// The hero only rolls because it is pushed: gravity and friction do the rest, and between
// the runs the player's props decide where it goes.
class CharaPomboController : public eng::Component {
public:
    enum class AnimationType { None = 0, OneRotation = 1, Rewind = 2, StageClear = 3 };
    enum class RewindType { Started = 0, FastMoving = 1, Hit = 2, Message1 = 3, BeforeRewind = 4, Rewinding = 5, Message2 = 6 };

    AnimationType animationType = AnimationType::None;
    eng::Rigidbody2D* _rigidbody = nullptr;
    // Pushed with this force while slower than a fifth of it; negative pushes left.
    float rightForce = 0;
    int rotationCnt = 0;
    bool isTopDirection = true;
    // Names the exit run bounces back from, in order.
    std::queue<std::string> clearQueue;
    std::vector<FrameObject> frames;
    int currentFrame = 0;
    // First pose at which the hero stood upright again while rolling right; -1 for none.
    int uprightFrame = -1;
    RewindType rewindType = RewindType::Started;
    float prevTime = 0;
    std::function<void()> pomboShowedAction;
    // How long the entrance roll has been held still by something in its way.
    float stalledTime = 0;
    bool hasRolled = false;

    // An entrance roll that something in the hero's way holds still this long is over: the
    // stage opens with the hero where it stopped instead of waiting for a turn it cannot make.
    static constexpr float stallLimit = 0.4f;
    // World x the exit run has to pass.
    static constexpr float goalX = 3.3f;

    void SetOneRotation(std::function<void()> completeAction);
    void SetRewind(std::function<void()> completeAction);
    void SetStageClear(const std::vector<std::string>& reverseNames = {}, float ajustForce = 0);
    void SetStageClearGoal();
    // Hands the hero over to a stage's own finale: still and kinematic.
    void StopAnimation();

    // The hero's angle about the screen axis, 0 to 360.
    float angle() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void UpdateOneRotation(float a);
    void UpdateRewind(float a);
    void Push();
    void Halt();
    void RecordFrame();
    void ApplyFrame(const FrameObject& frame);
};
