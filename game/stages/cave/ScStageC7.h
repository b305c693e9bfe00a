#pragma once
#include "engine/core/routine.h"
#include "game/stage/ScStageBase.h"

class CharaHamster;
class TriggerSender;
namespace eng {
class GameObject;
class Collider2D;
}  // namespace eng

// Stage C7: the hero is pushed into a wheel built as a maze. The hamster seen through the floor
// hole runs out when touched and is collected; put into the hub it drives the wheel, a quarter
// turn per arrow press. The hero reaching the exit with the wheel back in its first orientation
// clears; falling out of the wheel onto the bottom of the hole is the mistake.
class ScStageC7 : public ScStageBase {
public:
    // Scene-configured.
    CharaHamster* hamster = nullptr;
    TriggerSender* wheelTriggerIn = nullptr;
    TriggerSender* wheelTriggerOut = nullptr;
    eng::GameObject* wheel = nullptr;
    eng::GameObject* dropWheel = nullptr;
    eng::GameObject* rotationBtnL = nullptr;
    eng::GameObject* rotationBtnR = nullptr;
    eng::GameObject* hamsterInWheel = nullptr;
    // The wheel's exit gate: shut while the hero rolls the maze, open for its way out.
    eng::GameObject* exitGate = nullptr;

    // Run-time.
    bool hasShownHamster = false;
    bool hasShowedPombo = false;
    bool hasEnterWheelIn = false;
    bool isStayingWheelOut = false;
    bool isMisstake = false;
    bool hasCleared = false;
    bool isTurning = false;
    float currentWheelRotation = 0;
    float maxWheelRotation = 4;

    static constexpr float kPushForce = 3;
    static constexpr float kPushBelowSpeed = 3;

    void PomboShowed() override;
    void FixedUpdate() override;
    void TouchFloorHamster();
    void TouchRotationBtn(int shiftN);
    void TouchDwon_RotationBtn(int shift);
    void TouchUp_RotationBtn(int shift);
    void TouchItem(ItemObject*) override {}
    void CollisionEnterPombo(eng::GameObject* collisionObj) override;

private:
    void Prepare() override;
    bool IsHero(const eng::Collider2D& other) const;
    void TriggerEnterWheelOut();
    void StartClear();
    eng::Routine DoHamsterRun();
    eng::Routine DoDropHamster();
    eng::Routine DoTouchRotationBtn(int shiftN);
    eng::Routine DoClear();
    eng::Routine DoCollisionEnterPombo();

    bool m_runStarted = false;
};
