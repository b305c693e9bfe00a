#pragma once
#include <functional>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/sequence.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"
#include "game/stage/AnimationListeners.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The man at the window of stage A6: he snatches the falling orange and eats it.
class CharaTavik : public eng::Component {
public:
    // The skeleton on this object, taken when the component is created.
    eng::SkeletonAnimation* anim = nullptr;
    // Called once when "eat" completes; may be empty.
    std::function<void()> completedAction;
    // Game time of the last animation event that was heard.
    float prev_eventTime = -1e9f;

    // Events closer together than this are one event: a mix can replay the key just played.
    static constexpr float kEventGap = 0.05f;

    void AnimationIdle();
    void AnimationEat(std::function<void()> completedAction = {});

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const eng::Event& e);
    void CompleteHandler(eng::TrackEntry& trackEntry);
    eng::AnimationState* State() const;

    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
};

// Stage A6: an orange hangs from a tree over a hole in the pavement, next to a house whose
// sliding window a man leans out of. Shaken down, the orange is snatched and eaten (and grows
// back) unless the window is shut and jammed with the tree's long branch; then it drops into
// the hole, plugs it, and the hero rolls over it.
class ScStageA6 : public ScStageBase {
public:
    // Scene-configured.
    // The sliding pane: start pose closed, end pose open.
    TweenAssistance* windowBox = nullptr;
    // The window frame: the branch's drop target; its poses rattle the window.
    TweenAssistance* windowBack = nullptr;
    // The branch jammed in the window's track, hidden until it is put there.
    eng::GameObject* windowStick = nullptr;
    CharaTavik* tavik = nullptr;
    // Turns about the foot of its trunk when shaken; the orange hangs from it.
    eng::GameObject* treeBox = nullptr;
    // A trigger box to be touched while it hangs, a solid circle once it lies in the hole.
    eng::GameObject* orange0 = nullptr;
    // The long branch (a Stick pick-up): end pose sticking out of the tree.
    TweenAssistance* itemStick = nullptr;
    // Local height of the orange lying in the hole.
    float orange0_endY = -7;
    eng::GameObject* tutorialNote1 = nullptr;
    eng::Text* tutorialNote1_tx = nullptr;

    // Run-time.
    bool isOpenWindow = false;
    bool hasLockedWindow = false;
    bool hasShownLongStick = false;
    bool hasCleared = false;
    eng::RoutineHandle crOpenWindow;
    eng::RoutineHandle crShakeWindow;
    eng::Vec3 orange0_startPos;
    eng::Sequence fallTween;

    static constexpr const char* kOrangeName = "orange0";

    void TouchStick();
    void TouchWindow();
    void TouchOrange();

    void StageStarted() override;
    void StageClearGoal() override;

private:
    void Prepare() override;
    void TouchItem(ItemObject* itemObj) override;
    void CollisionEnterPombo(eng::GameObject* other) override;
    void DragStartItem(ItemObject* itemObj);
    void DragEndItem(ItemObject* itemObj);
    void DropStick();

    void OpenWindow(float duration);
    void CloseWindow(float duration);
    void ShakeWindow();
    void SetOrangeLanded(bool landed);
    void SetTavikMasked(bool masked);

    eng::Routine DoOpenWindow(float duration);
    eng::Routine DoShakeWindow();
    eng::Routine DoShowLongStick();
    eng::Routine DoTouchOrange();
    eng::Routine DoClear();
};
