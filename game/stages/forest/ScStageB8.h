#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng
class CharaBird;
class ItemObject;
class TriggerSender;

// Stage B8: a hole lies at the way out. Birds perch on a robot and on a hair dryer; a touch
// sends two of them off. Bare, the robot's face jumps off onto the ground; put on the wall
// outlet it makes a socket. Bare, the dryer can be taken; plugged in, it blows up out of the
// hole, and its air lifts the rolling hero over it.
class ScStageB8 : public ScStageBase {
public:
    // Scene-configured. Each bird's TweenAssistance ends where it flies to.
    std::vector<CharaBird*> birds0;  // on the dryer
    std::vector<CharaBird*> birds1;  // on the robot
    // The robot's face; its TweenAssistance ends where, and how turned, it lands.
    ItemObject* itemEye = nullptr;
    ItemObject* itemDryer = nullptr;
    eng::GameObject* outlet = nullptr;
    eng::GameObject* outletHole = nullptr;
    eng::GameObject* holeDryer = nullptr;
    TweenAssistance* holeDryerCodeBox = nullptr;
    eng::GameObject* dryerAir = nullptr;
    TriggerSender* holeArea = nullptr;

    // Run-time.
    int birdFlyCount0 = 0;
    int birdFlyCount1 = 0;
    bool hasFlyedAllBird0 = false;
    bool hasFlyedAllBird1 = false;
    bool hasJumpedEye = false;
    bool hasTouchedDryer = false;
    // The dryer is plugged in and blowing: only then does the air over the hole lift.
    bool isBlowing = false;
    bool isWinding = false;
    bool hasWound = false;
    float remainTime = windTime;

    // Seconds the lift pushes; its push grows by kLiftGrowth newtons a second (to 102 N: the
    // hero, 1.7 kg at 1.8 units/s, then clears the 1.64-unit hole with room on either side).
    static constexpr float windTime = 0.3f;
    static constexpr float kLiftGrowth = 340;

    void TouchDryer();
    void TouchRobot();
    void FixedUpdate() override;

private:
    void Prepare() override;
    void TouchItem(ItemObject* itemObj) override;
    void FlyBird0(float duration);
    void FlyBird1(float duration);
    // One bird of the group off to its TweenAssistance's end; the robot's turn the other way.
    void FlyBird(std::vector<CharaBird*>& birds, int& flyCount, bool& hasFlyedAll, bool faceOtherWay,
                 float duration);
    void DropEye();
    void DropDryer();
    void TriggerEnterArea(eng::Collider2D& cldr);
    bool IsInItemBox(const ItemObject* itemObj) const;
    eng::Routine DoTouchRobot();
    eng::Routine DoDropDryer();
    eng::Routine DoFlickerAir();
    eng::Routine DoClear();
};
