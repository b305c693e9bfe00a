#pragma once
#include <functional>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "game/stage/ScStageBase.h"
#include "game/stage/AnimationListeners.h"

namespace eng {
class GameObject;
class PolygonCollider2D;
}  // namespace eng
class CharaGymnast3;
class ItemObject;

// Stage A8's plant: a sprout that grows into a tall stalk when watered and bends over into a
// bridge under the gymnast's weight.
class Plant : public eng::Component {
public:
    eng::SkeletonAnimation* anim = nullptr;
    float prev_eventTime = -1e9f;

    static constexpr float kEventGap = 0.05f;
    // The stalk's top joint.
    static constexpr const char* kTopBone = "tree1j";

    void AnimationIdle();
    void AnimationGrow(std::function<void()> completedAction);
    void AnimationBend(std::function<void()> completedAction);
    // The stalk's top in the plant's parent space: x, y, and its angle in degrees (0 upright).
    eng::Vec3 GetTopPos() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const char* name, std::function<void()> completedAction);
    eng::AnimationState* State() const;

    std::function<void()> m_completedAction;
    const char* m_waitingFor = nullptr;
    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
};

// Stage A8: a ditch cuts the road. Watered, the sprout at its edge shoots up into a stalk; the
// gymnast hops onto it and climbs a little on each tap, sliding back between taps, so only
// quick taps bring him to the top, where his weight bends the stalk over the ditch.
class ScStageA8 : public ScStageBase {
public:
    // Scene-configured.
    Plant* plant = nullptr;
    CharaGymnast3* gymnast = nullptr;
    eng::GameObject* gymnastBox = nullptr;
    eng::GameObject* treeArea = nullptr;
    eng::GameObject* plantPoint = nullptr;
    ItemObject* itemPot = nullptr;

    // Run-time.
    float gymnastMaxY = 0;
    float gymnastMinY = kMinY;
    bool isReadyGymnast = false;
    bool isRising = false;
    bool hasRisedTop = false;
    bool isBending = false;
    bool hasGrown = false;
    eng::RoutineHandle crRise;
    eng::Tween gymnastTween;

    // The carrier's lowest height, at the stalk's foot.
    static constexpr float kMinY = -201;
    static constexpr float kSlideSpeed = 150;
    static constexpr float kRiseStep = 40;
    static constexpr float kRiseTime = 0.27f;

    void TouchTree();

    void Update() override;
    void LateUpdate() override;

private:
    void Prepare() override;
    void DragEnd(ItemObject* itemObj);
    void WaterUnderSpout();
    void GrowTree();
    void Jump();
    eng::Routine DoRise();
    eng::Routine DoClear();
};
