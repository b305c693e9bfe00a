#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
}
class LightCode;

// Stage C1: a lamp hangs over a chasm in the cave. A drag down the touch area pulls its cord,
// which stretches with the finger and stays where it is let go, so it can be pulled in several
// strokes. Pulled all the way it snaps with a pop, the second light comes on and a burst of
// papers flies out to lie across the chasm as the hero's way. No item, no mistake.
class ScStageC1 : public ScStageBase {
public:
    // Scene-configured.
    LightCode* lightCode = nullptr;
    eng::GameObject* light2 = nullptr;
    // The frame the finger's height is measured in.
    eng::GameObject* mainObj = nullptr;
    // Each paper lands on its end position.
    std::vector<TweenAssistance*> papers;
    // The way the landed papers make: solid only once they lie there.
    eng::GameObject* paperWay = nullptr;

    // Run-time. The cord's position is in seconds of its "stretch".
    float dragBeginY = 0;
    bool isDragging = false;
    bool hasMovedDownDrag = false;
    bool hasReachedCode = false;
    float currentCodeY = 0;
    float prevCodeY = 0;
    bool hasCleared = false;

    // Finger travel, in mainObj's units, for one second of the cord's stretch.
    static constexpr float kTravelPerSecond = 700;
    static constexpr float kClearPause = 1.5f;

    // Bound to the touch area's drag; the pointer is the current event's.
    void BeginDragArea();
    void DragArea();
    void EndDragArea();
    // No item and no drop take part.
    void Timeline_1() {}
    void JudgeClear() {}

private:
    void Prepare() override;
    // The finger's height in mainObj's space.
    float GetLocalY(eng::Vec2 screen) const;
    void StartStroke(float y);
    void SnapCode();
    void FlyPaper(TweenAssistance* paper, float duration);
    eng::Routine DoClear();
};
