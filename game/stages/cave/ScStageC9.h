#pragma once
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng


// Stage C9: the hero's way is a photograph. While the camera is carried from the item box, a
// room moves behind the photo frame's window as if seen through the viewfinder; letting go
// takes the picture. Framed at the bare stretch of floor, with the person's jacket taken off
// first (it lies in the picture otherwise), the room settles, the frame fades and its floor
// carries the hero over the chasm. No mistake here.
class ScStageC9 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* roomLarge = nullptr;
    eng::GameObject* jacketLarge = nullptr;
    eng::SpriteRenderer* phFlash = nullptr;
    eng::SpriteRenderer* phFrame = nullptr;
    // The picture's floor: solid only once the picture is taken.
    eng::GameObject* photoFloor = nullptr;
    // The viewfinder: the carried camera's world point, from framingWorldMin over
    // framingWorldSize, moves the room from framingLocalFrom to framingLocalTo (unclamped).
    eng::Vec2 framingWorldMin{-2.078f, -2.986f};
    eng::Vec2 framingWorldSize{4.118f, 2.589f};
    eng::Vec2 framingLocalFrom{1253, 2404};
    eng::Vec2 framingLocalTo{-4247, -1069};
    float rightPosTolerance = 95;

    // Run-time.
    bool hasTouchedJacket = false;
    bool isRightPos = false;
    bool hasCleared = false;
    eng::Vec2 rightPos;

    void TouchItem(ItemObject* itemObj) override;
    void DragEnd(ItemObject* itemObj);
    void Timeline_1() {}
    void Update() override;

private:
    void Prepare() override;
    TweenAssistance* RoomTween() const;
    eng::Routine DoClear();
};
