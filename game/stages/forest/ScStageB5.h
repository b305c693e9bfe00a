#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
}

// Stage B5: a hole in the path wants three black weights. One sits in the top left corner,
// one on the tree's branch, and the third is under the catcher: thrown the ball, he rises to
// catch it and, for as long as he holds the catch (longer while a finger is on it), the weight
// he was crouching over can be taken. The third weight in the hole makes the path whole.
class ScStageB5 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* catcher0 = nullptr;
    eng::GameObject* catcher1 = nullptr;
    eng::GameObject* catcherBall = nullptr;
    TweenAssistance* ballBakuhatsu = nullptr;
    eng::GameObject* fallWeight = nullptr;
    std::vector<TweenAssistance*> falledWeights;

    // Run-time.
    eng::Vec3 ballScreenPos;
    eng::Vec3 ballStartPos;
    float ballStartZ = 0;
    bool hasGottenCatcherWright = false;
    bool isDownCatcherWright = false;
    int fallCount = 0;
    // Weights dropped so far, each one claiming the next place in the hole at once.
    int droppedCount = 0;
    bool hasCleared = false;

    static constexpr int kWeightsToFill = 3;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kBurstSeconds = 0.18f;
    static constexpr float kHoldSeconds = 0.65f;
    static constexpr float kFallSeconds = 0.5f;

    void Update() override;

    void TouchDwonCatcherWright();
    void TouchUpCatcherWright();
    void TouchItem(ItemObject* itemObj) override;

    void CatchCatcher();
    void DropFall();

private:
    void Prepare() override;
    void TrackDraggedBall();
    eng::Routine DoCatchCatcher();
    eng::Routine DoDropFall(int place);
    eng::Routine DoClear();
};
