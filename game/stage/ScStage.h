#pragma once
#include <string>
#include <vector>

#include "engine/anim/callback_list.h"
#include "engine/core/component.h"
#include "engine/motion/ease.h"

class StageRender;
class ScStageBase;
class ItemController;
class HintController;

// The root of every stage scene: registers the stage with the main controller, sets up its
// entrance, gates input and turns a clear into the hero's exit run and the stored progress.
class ScStage : public eng::Component {
public:
    // Scene-configured.
    eng::GameObject* stageCanvas = nullptr;
    // Container of all stage content: local y is the ground height, local x slides 1500 -> 0
    // on the entrance and 0 -> -1500 on the exit.
    eng::GameObject* stageBox = nullptr;
    // Its local y is the ground height at the exit side.
    eng::GameObject* stageEnd = nullptr;
    eng::GameObject* pombo = nullptr;
    StageRender* stageRender = nullptr;
    bool isMultiTouch = false;
    bool useItemBox = true;
    bool pomboStopInOnenMenu = false;

    // Run-time.
    bool stageInteractable = false;
    int stageNum = 0;
    std::string baseStageID;
    // Raised at the goal, with this component as the sender.
    eng::CallbackList<ScStage&> goalEvent;

    float stageStartY() const;
    float stageEndY() const;

    // Item box slots and the menu button on, then the input gate.
    void on_btn();
    void off_btn();
    // Releases the stage: the hero shows and rolls in, the script hears StageStarted.
    void StartScene();
    // Starts the hero's exit run; reverseNames are the objects it bounces back from, in order.
    void SetStageClear(const std::vector<std::string>& reverseNames = {}, float ajustForce = 0);
    // The hero passed the goal line: stores progress, tells the script, raises goalEvent.
    void StageClearGoal();
    void AnimateStageBox(float x, float duration, eng::Ease ease);
    // The game menu opens and closes over the stage.
    void OnOpenMenu();
    void OnClosedMenu();

    // The stage's own script on the same object (null if it has none).
    ScStageBase* script() const;
    // The stage's item box contents and hints, on the same object.
    ItemController* itemController() const;
    HintController* hintController() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
