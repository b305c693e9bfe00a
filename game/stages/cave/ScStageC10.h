#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "engine/motion/curve.h"
#include "game/motion/CurveKey.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng
class WoodenBox;
class CharaBird;

// Stage C10, a chain of locks. The hammer breaks the wooden box with the green key; the key
// opens the case and the record lifts out; on the player the record sends notes floating up,
// and every fourth bubble carries the silver key. The silver key frees the bird, which drops
// the golden key; the golden key rolls the garage shutter up. The hero bounces back from the
// right wall into the car, which drives off with it. No mistake here.
class ScStageC10 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* itemHammer = nullptr;
    WoodenBox* dropWoodenBox = nullptr;
    eng::GameObject* itemKey0 = nullptr;
    eng::GameObject* caseBox = nullptr;
    eng::GameObject* padLock0 = nullptr;
    TweenAssistance* caseTopBox = nullptr;
    TweenAssistance* record0 = nullptr;
    eng::GameObject* recordPlayerBox = nullptr;
    eng::GameObject* recordPlayer = nullptr;
    eng::GameObject* record1 = nullptr;
    TweenAssistance* recordPlayerNeedle = nullptr;
    TweenAssistance* onpuBox = nullptr;
    std::vector<CurveKey> onpuYCurve;
    std::vector<CurveKey> onpuScaleCurve;
    eng::GameObject* onpu = nullptr;
    eng::GameObject* itemKey1 = nullptr;
    eng::GameObject* cage = nullptr;
    eng::GameObject* padLock1 = nullptr;
    CharaBird* bird = nullptr;
    eng::GameObject* birdLine = nullptr;
    eng::GameObject* hole = nullptr;
    TweenAssistance* itemKey2 = nullptr;
    eng::GameObject* padLock2 = nullptr;
    TweenAssistance* shutter = nullptr;
    eng::GameObject* car = nullptr;
    eng::GameObject* carPomboPos = nullptr;
    eng::GameObject* smokeCenter = nullptr;
    std::vector<eng::GameObject*> tires;
    eng::SpriteRenderer* smoke = nullptr;
    std::vector<eng::GameObject*> carStars;

    // Run-time.
    eng::RoutineHandle crDropRecord;
    int onpuCount = 0;
    float carSpeed = 0;
    bool hasCleared = false;
    bool isDriving = false;

    static constexpr int kOnpuCycle = 4;

    void TouchDebugBtn1();
    void TouchDebugBtn2();

private:
    void Prepare() override;
    void TouchItem(ItemObject* itemObj) override;
    void CollisionEnterPombo(eng::GameObject* other) override;
    void DropedWoodenBox();
    void BreakedWoodenBox();
    void JudgeClear();
    void AnimateCarStar(int i);
    eng::Routine DoDropPadLock0();
    eng::Routine DoDropRecord();
    eng::Routine DoOnpu();
    eng::Routine DoDropPadLock1();
    eng::Routine DoClear();
    eng::Routine DoClear2();

    eng::AnimationCurve m_onpuY;
    eng::AnimationCurve m_onpuScale;
    eng::RoutineHandle m_crOnpu;
};
