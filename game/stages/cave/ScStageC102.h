#pragma once
#include <regex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collision.h"
#include "game/stage/ScStageBase.h"
#include "game/stages/cave/BalloonBunch.h"

class ItemObject;

// One of the three watermelons: its object ("watermelon" and its index digit), whether it lies
// at the bottom of a hole, and the melons that have struck it there.
struct C5Watermelon {
    static constexpr bool kIsRecord = true;
    eng::GameObject* main = nullptr;
    bool isFallen = false;
    std::vector<std::string> hitMellonNames;

    // True, and remembered, the first time the named melon strikes this one.
    bool GetIsFirstHitMelon(const std::string& hitName);
};

// Stage C102: a small, a middle-sized and a big watermelon hang from balloons over three holes
// cut to their sizes, and the red pin pops the balloons. The big one hangs over the right hole;
// the middle one beside it rolls down into the right hole if that is still open, or over the
// big one into the middle hole; the small one hangs over the middle hole and rolls off the
// middle melon into the left one. So only right, middle, left gives each melon its own hole:
// any other order drops a melon onto one lying in a hole, and that melon never reaches a bottom.
class ScStageC102 : public ScStageBase {
public:
    std::vector<C5Balloon> balloons;
    std::vector<C5Watermelon> melons;
    ItemObject* itemPin = nullptr;

    eng::RoutineHandle crWaiteMistake;
    bool hasCleared = false;
    bool hasMistaken = false;  // a watch ran out: the mistake page is on its way
    std::string reg = "[0-9]";

    static constexpr size_t kMelonCount = 3;
    static constexpr float kMistakeWatch = 3.5f;
    static constexpr float kClearPause = 0.5f;
    static constexpr float kClearForce = 0.5f;
    static constexpr float kBurstLines = 200;
    // A loose melon lying still this long outside every hole has missed them all.
    static constexpr float kLostAfter = 1.0f;
    static constexpr float kStillSpeed = 0.05f;
    // Below this (world units under the stage box) a melon has left the stage.
    static constexpr float kOutOfStage = 6;

    void Update() override;

    void PopBalloon(int n);
    void TouchDebug0(int balloonN);
    void CollisionEnterMelon(int n, const eng::Collision2D& collision);
    void JudgeClear();
    void WaiteMistake(int k);

    // The melon's index from the last character of its object name, or -1 for a name that
    // does not end in the digit of one of this stage's melons.
    int MelonIndexOf(const std::string& name) const;
    // The name with every match of `reg` taken out ("ground_bottom2" -> "ground_bottom").
    std::string StripDigits(const std::string& name) const;

private:
    void Prepare() override;
    void WatchLostMelons();
    bool IsLoose(size_t n) const;
    eng::Routine DoWaiteMistake(int k);

    std::regex m_reg{"[0-9]"};
    bool m_released = false;
    std::vector<float> m_stillFor;
};
