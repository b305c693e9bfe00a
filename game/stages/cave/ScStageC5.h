#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collision.h"
#include "game/stage/ScStageBase.h"
#include "game/stages/cave/BalloonBunch.h"

class CharaAbcBros4;
class CollisionSender;
class HintController;
class ItemController;
class ItemObject;
class ScStage;

// Stage C5: three brothers and a watermelon hang from six balloons over a floor with pits.
// The red pin, carried from the item box, pops the balloon its tip is on. Balloon 0 holds
// the watermelon, 1 to 3 and 4 to 5 are the two other groups. The stage clears when the melon
// has struck brother A and exactly one balloon of each group is left; B or C reaching the
// bottom of his pit, or a melon that strikes nobody, is a mistake.
class ScStageC5 : public ScStageBase {
public:
    std::vector<C5Balloon> balloons;
    ItemObject* itemPin = nullptr;
    std::vector<CharaAbcBros4*> abcBrros;
    CollisionSender* cornerLeft = nullptr;

    eng::RoutineHandle crWaitJudgeClear;
    eng::RoutineHandle crWaiteMistake;
    bool hasBrosAHitMelon = false;
    bool hasCornerHitMelon = false;
    bool hasCleared = false;

    static constexpr float kJudgeDelay = 0.6f;
    static constexpr float kMelonWatchSeconds = 5;
    static constexpr float kMistakeDelay = 0.5f;
    // The hero sets off once the fallen brothers are still (world units a second), or after this long.
    static constexpr float kSettledSpeed = 0.05f;
    static constexpr float kSettleSeconds = 5;

    void Update() override;

    void PopBalloon(int n);
    void TouchDebug0(int balloonN);
    void Timeline_1() {}
    void JudgeClear();
    void CollisionEnterCornerLeft(const eng::Collision2D& collision);
    void CollisionEnterBros(int n, eng::GameObject* other);
    void WaiteMistake();

private:
    void Prepare() override;
    void WaitJudgeClear();
    void ReleaseBunch();
    bool BrothersSettled() const;
    eng::Routine DoWaitJudgeClear();
    eng::Routine DoPopedBalloon0();
    eng::Routine DoClear();
    eng::Routine DoWaiteMistake();

    bool m_released = false;
    bool m_heroSetOff = false;
};
