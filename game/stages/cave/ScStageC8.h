#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/physics/collision.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
}
class CharaAbcBros5;
class CollisionSender;

// Stage C8: three fans stand on a stand under a big balloon that rests on their heads; a
// note dances over them. A fan held down cheers and pushes the balloon when it is within his
// reach, but bare-handed cheering is weak and a barrier holds the balloon on the stand. A
// penlight handed to any fan gives all three one, takes the barrier away, and a waving fan
// sends the balloon flying to the right: off the stand it drops down the chute between the
// pillar and the rock column into the pit, and touching the pit's floor clears the stage.
class ScStageC8 : public ScStageBase {
public:
    // Scene-configured.
    // The dancing note: its start and end looks are the two dance poses.
    TweenAssistance* mark = nullptr;
    std::vector<CharaAbcBros5*> abcBros;
    // Taken away when the penlights are handed out.
    eng::GameObject* blockArea = nullptr;
    CollisionSender* balloon = nullptr;

    // Run-time.
    bool hasCleared = false;
    // Which dance pose the note turns to next.
    bool isMarkTurningToEnd = true;
    eng::RoutineHandle crDanceMark;

    static constexpr float kDanceStep = 0.3f;
    static constexpr float kClearPause = 0.3f;
    static constexpr float kPressedZ = -0.1f;
    static constexpr const char* kHoleGroundName = "holeGround0";

    void TouchDwon_ABCBros(int brosN);
    void TouchUp_ABCBros(int brosN);
    // Unused by the stage's flow: pos with its depth replaced.
    static eng::Vec3 GetChangeZPos(eng::Vec3 pos, float nextZ) { return {pos.x, pos.y, nextZ}; }

private:
    void Prepare() override;
    void DropPenLight();
    void CollisionEnterBalloon(const eng::Collision2D& collision);
    void SetFanZ(int brosN, float z);
    eng::Routine DoDanceMark();
    eng::Routine DoClear();
};
