#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/stage/ScStageBase.h"
#include "game/stages/cave/BalloonBunch.h"

class CharaAbcBros4;
class ItemObject;

// Stage C101: the three brothers hang from round and long balloons over three holes, and a
// heart-shaped balloon holds a watermelon over the way. Each brother must go down into his hole
// on his round balloon alone: the long ones (2, 4, 5, 7) are popped, the round ones (0, 3, 6)
// and the heart (1) kept. The red pin, carried from the item box, pops the balloon its tip is
// on; bursting one to keep is a mistake.
class ScStageC101 : public ScStageBase {
public:
    std::vector<C5Balloon> balloons;
    ItemObject* itemPin = nullptr;
    std::vector<CharaAbcBros4*> abcBrros;

    eng::RoutineHandle crWaitJudgeClear;
    eng::RoutineHandle crWaiteMistake;
    bool hasCleared = false;
    bool hasBrosAHitMelon = false;  // no melon strikes a brother here

    static constexpr int kBalloonCount = 8;
    static constexpr int kToPop[] = {2, 4, 5, 7};
    static constexpr int kToKeep[] = {0, 1, 3, 6};
    static constexpr float kMistakeJudgeDelay = 0.5f;
    static constexpr float kJudgeDelay = 0.8f;
    static constexpr float kMistakeDelay = 0.5f;
    static constexpr float kBurstLines = 200;
    // The hero sets off once the brothers are still in their holes (world units a second),
    // or after this long.
    static constexpr float kSettledSpeed = 0.05f;
    static constexpr float kSettleSeconds = 8;

    void Update() override;

    void PopBalloon(int n);
    void TouchDebug0(int balloonN);
    void Timeline_1() {}
    void JudgeClear();
    void CollisionEnterBros(int n, eng::GameObject* other);
    void WaiteMistake();

private:
    void Prepare() override;
    void WaitJudgeClear();
    bool AnyKeptPopped() const;
    bool BrothersSettled() const;
    eng::Routine DoWaitJudgeClear();
    eng::Routine DoClear();
    eng::Routine DoWaiteMistake();

    bool m_released = false;
};
