#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class ParticleEmitter;
}  // namespace eng
class B7WaterSpout;

// The part a drag joins next: legs (shoes to pants), body (pants to shirt), neck (shirt to
// face), head (face to hat); None once the man is whole.
enum class DragType { Foot = 0, Body = 1, Neck = 2, Hat = 3, None = 4 };

// Stage B7: a man has come apart. His shoes stand at the bottom of the pit in the hero's way;
// his pants lie on the ground, his shirt rides on a fountain, his face hides in the rocks and
// his hat sits on a vase. A drag anywhere stretches a line from his top part along the
// finger's movement; let go on the next part and it snaps on. Whole, he fills the pit and the
// hero rolls over his hat.
class ScStageB7 : public ScStageBase {
public:
    // Scene-configured. All drag positions are in stretchMan's local space.
    eng::GameObject* eye = nullptr;
    eng::ParticleEmitter* particle = nullptr;
    eng::GameObject* faceArea = nullptr;
    eng::GameObject* stretchMan = nullptr;
    // Start state: where each part lies; end state: its place on the man.
    TweenAssistance* hat = nullptr;
    TweenAssistance* face = nullptr;
    TweenAssistance* shirt = nullptr;
    TweenAssistance* pants = nullptr;
    eng::GameObject* shoesL = nullptr;
    // The lines, pivoted at their base: a local y scale of 1 spans kLineSpan units.
    std::vector<eng::GameObject*> footBoxes;
    eng::GameObject* bodyBox = nullptr;
    eng::GameObject* neckBox = nullptr;
    eng::GameObject* headBox = nullptr;
    eng::Vec3 waterMinPos;
    eng::Vec3 waterMinScale{1, 1, 1};
    eng::Vec3 faceHidePos;
    // The water column under the shirt (optional: the fountain works without it).
    B7WaterSpout* waterSpout = nullptr;

    // Run-time.
    eng::Vec2 dragBeginPos;
    eng::Vec2 tweenPos;
    eng::Vec2 stretchPos;
    bool isDragging = false;
    bool hasMovedDrag = false;
    bool isHittingPart = false;
    DragType dragType = DragType::Foot;
    eng::Tween tweenLine;
    bool isFountain = false;
    bool hasGetShirt = false;
    bool hasShownFace = false;
    bool hasHitMan = false;
    bool hasDraggedExtent = false;
    eng::Tween shirtTween1;
    eng::Tween shirtTween2;
    bool isReadyNearSE = true;
    bool hasCleared = false;

    static constexpr float kLineSpan = 312.5f;

    // Bound to the drag area's pointer events; the pointer is the current event's.
    void BeginDragArea();
    void DragArea();
    void EndDragArea();
    void TouchFaceArea();
    // The stage has no timeline step of its own: every join is the drag's.
    void Timeline_1() {}

    static float GetAim(eng::Vec2 p1, eng::Vec2 p2);
    eng::Vec2 GetLocalPos(eng::Vec2 screen) const;
    eng::Vec2 GetStretchPos(eng::Vec2 dragPos) const;
    bool IsHitPart(eng::Vec2 p) const;
    // The target point of the current part: where it lies, or its place on the man.
    eng::Vec2 GetPartPos(bool isEnd) const;
    eng::Vec2 GetBasePos() const;
    TweenAssistance* GetPart() const;
    void MoveLine(eng::Vec2 nextPos);
    void ChangeDragType();

private:
    void Prepare() override;
    void CollisionEnterPombo(eng::GameObject* colObj) override;
    float HitRadius() const;
    // The current type's extra condition: the fountain is up, the face has been shown.
    bool CanJoin() const;
    std::vector<eng::GameObject*> Lines() const;
    void KillShirtTweens();
    // A join still bouncing into place lands at once.
    void FinishJoin();
    eng::Routine DoFountain();
    eng::Routine DoClear();
    eng::Routine DoMoveEye();
    eng::Routine DoSeSupo();

    eng::RoutineHandle m_fountain;
    TweenAssistance* m_joiningPart = nullptr;
};
