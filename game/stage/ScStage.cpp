/*
 * Registers the playing stage with the main controller and takes it from entrance to clear. Awake
 * derives the stage number from the scene's name; Start then either parks the stage for its slide
 * or, on a retry, begins play at once. StartScene sends the hero in, and the hero's completion
 * callback calls on_btn, so input stays locked until that run is over. A clear passes through
 * SetStageClear, which locks input again and starts the exit run, and then StageClearGoal, which
 * stores the progress.
 */
#include "ScStage.h"

#include "BackGroundController.h"
#include "CharaPomboController.h"
#include "ScStageBase.h"
#include "StageRender.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/HintController.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/MenuBtn.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(ScStage, [](auto& t) {
    t.Field("stageCanvas", &ScStage::stageCanvas)
        .Field("stageBox", &ScStage::stageBox)
        .Field("stageEnd", &ScStage::stageEnd)
        .Field("pombo", &ScStage::pombo)
        .Field("stageRender", &ScStage::stageRender)
        .Field("isMultiTouch", &ScStage::isMultiTouch)
        .Field("useItemBox", &ScStage::useItemBox)
        .Field("pomboStopInOnenMenu", &ScStage::pomboStopInOnenMenu)
        .Handler("on_btn", &ScStage::on_btn)
        .Handler("off_btn", &ScStage::off_btn)
        .State("stageInteractable", &ScStage::stageInteractable)
        .State("stageNum", &ScStage::stageNum)
        .State("baseStageID", &ScStage::baseStageID)
        .State("goalEvent", [](ScStage& s) { return std::string(s.goalEvent.empty() ? "empty" : "set"); })
        .State("stageStartY", &ScStage::stageStartY)
        .State("stageEndY", &ScStage::stageEndY);
});

float ScStage::stageStartY() const { return stageBox ? stageBox->transform().localPosition().y : 0; }

float ScStage::stageEndY() const { return stageEnd ? stageEnd->transform().localPosition().y : 0; }

ScStageBase* ScStage::script() const { return GetComponent<ScStageBase>(); }

ItemController* ScStage::itemController() const { return GetComponent<ItemController>(); }

HintController* ScStage::hintController() const { return GetComponent<HintController>(); }

void ScStage::Awake() {
    const std::string& sceneName = gameObject().scene()->name();
    if (!ScIndex::instance) {
        eng::Log::Error(sceneName, ": a stage scene plays over the main scene; load \"Main\" first");
        return;
    }
    // Drops the first five characters: a scene named "Stage12" gives "12", and a name of five
    // characters or fewer gives an empty id.
    baseStageID = sceneName.size() > 5 ? sceneName.substr(5) : std::string();
    // An id outside the catalogue throws here, and the stage is not registered.
    stageNum = Define::GetStageNum(baseStageID);
    ScIndex::instance->scStage = this;
}

void ScStage::OnDestroy() {
    if (ScIndex::instance && ScIndex::instance->scStage == this) ScIndex::instance->scStage = nullptr;
    // The pages and the stage select take one finger; a stage that took several gives them back.
    if (isMultiTouch) eng::Input::SetMultiTouchEnabled(false);
}

void ScStage::Start() {
    ScIndex* index = ScIndex::instance;
    if (!index || index->scStage != this) return;  // not registered: Awake said why
    index->SetPage(PageType::Game);
    eng::Input::SetMultiTouchEnabled(isMultiTouch);
    if (stageCanvas) stageCanvas->SetActive(true);
    if (stageRender) stageRender->Init();
    if (index->gameMenuPanel) index->gameMenuPanel->InitStage();
    // A retry has no slide: the box stays where the scene puts it, and play starts from here
    // instead of waiting for an outside call to StartScene.
    if (index->isRetrying) {
        index->backGroundController->SetRetry();
        if (pombo) pombo->SetActive(true);
        StartScene();
        return;
    }
    if (stageBox) stageBox->transform().SetLocalPosition({Define::stageFirstX, stageStartY(), 0});
    if (pombo) pombo->SetActive(false);
}

void ScStage::on_btn() {
    ScIndex* index = ScIndex::instance;
    for (ItemBoxBtn* slot : index->itemBoxBtns)
        if (slot) slot->on_btn();
    if (index->menuBtn) index->menuBtn->on_btn();
    stageInteractable = true;
}

void ScStage::off_btn() {
    ScIndex* index = ScIndex::instance;
    // First, so a carry the box cuts short ends with the stage already not interactable: its
    // drag-end callback can tell that from a release.
    stageInteractable = false;
    for (ItemBoxBtn* slot : index->itemBoxBtns)
        if (slot) slot->off_btn();
    if (index->menuBtn) index->menuBtn->off_btn();
}

void ScStage::StartScene() {
    ScIndex* index = ScIndex::instance;
    index->isSceneMoving = false;
    // Play begins: whatever stopped the slide early, the stage's colliders sweep again.
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current(); world && stageBox) world->SetCarried(stageBox, false);
    if (pombo) pombo->SetActive(true);
    auto* hero = pombo ? pombo->GetComponent<CharaPomboController>() : nullptr;
    if (!hero) {
        eng::Log::Error("Stage", baseStageID, ": ScStage.pombo has no CharaPomboController");
    } else if (Define::IsTutorialStage(stageNum)) {
        // The tutorial shows the menu button only once its rewind is over.
        hero->SetRewind([this] {
            if (ScIndex::instance->menuBtn) ScIndex::instance->menuBtn->ShowMenuBtn();
            on_btn();
        });
    } else {
        // PomboShowed reaches the script after on_btn, so the script already finds the stage
        // interactable. The tutorial branch above does not send it.
        hero->SetOneRotation([this] {
            on_btn();
            if (ScStageBase* s = script()) s->PomboShowed();
        });
    }
    // Here the menu button appears at the start of the roll, but on_btn switches it on only when
    // the roll ends.
    if (!Define::IsTutorialStage(stageNum) && index->menuBtn) index->menuBtn->ShowMenuBtn();
    if (ScStageBase* s = script()) {
        // On a retry this runs inside this component's Start, when the script's own Start may
        // still be to come. SetUp does its work only once, so calling it here puts the preparation
        // ahead of StageStarted in either order.
        s->SetUp();
        s->StageStarted();
    }
    FlowEvents::Raise(FlowEvent::StageReleased);
}

void ScStage::SetStageClear(const std::vector<std::string>& reverseNames, float ajustForce) {
    // Locked before the run begins, so the player cannot shift a prop or open the menu while the
    // hero is on its way out.
    off_btn();
    if (auto* hero = pombo ? pombo->GetComponent<CharaPomboController>() : nullptr)
        hero->SetStageClear(reverseNames, ajustForce);
}

void ScStage::StageClearGoal() {
    const int playing = ScIndex::instance->playingStage;
    // Stored progress only grows, and a replay is not reported again: with 12 stored, clearing
    // stage 5 skips this block, while clearing 13 stores 13 and reports it.
    if (Common::clearedStageNum < playing) {
        Common::SetClearedStageNum(playing);
        const bool extra = Define::IsExtraStage(playing);
        // Extra stages are counted from their own base in the report: if the base were 100, stage
        // 103 would go out as "D" with 3, while main stage 7 goes out as "B" with 7.
        if (Common::reportPhaseAction)
            Common::reportPhaseAction(extra ? "D" : "B", extra ? playing - Define::extraStageBase : playing);
        else
            eng::Log::Warn("Stage ", playing, " cleared: no analytics reporter installed");
    }
    // Kept outside the condition, so the id is recorded on a replay too. The script and the
    // goalEvent listeners run after this and already see the new progress.
    Common::SetHasClearedStageID(baseStageID);
    if (ScStageBase* s = script()) s->StageClearGoal();
    goalEvent.Invoke(*this);
}

void ScStage::AnimateStageBox(float x, float duration, eng::Ease ease) {
    if (!stageBox) return;
    // The stage slides as one piece: its floors must not drag what rests on them.
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (world) world->SetCarried(stageBox, true);
    // The stage may be destroyed while it slides, so the callback keeps a handle instead of a raw
    // pointer or this, and looks up both the box and the physics world again when it runs.
    eng::Handle<eng::GameObject> box = stageBox->handle();
    eng::TweenLocalPositionX(stageBox, x, duration, ease).OnComplete([box] {
        if (eng::PhysicsWorld* w = eng::PhysicsWorld::Current(); w && box.Get()) w->SetCarried(box.Get(), false);
    });
}

void ScStage::OnOpenMenu() {
    if (!pomboStopInOnenMenu || !pombo) return;
    if (auto* body = pombo->GetComponent<eng::Rigidbody2D>()) {
        // A kinematic body ignores gravity and forces but keeps moving at the velocity it has, so
        // both velocities are zeroed as well.
        body->SetBodyType(eng::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void ScStage::OnClosedMenu() {
    if (!pomboStopInOnenMenu || !pombo) return;
    // The velocities from before the menu are not restored: the hero goes on from rest, and
    // gravity sets it moving again.
    if (auto* body = pombo->GetComponent<eng::Rigidbody2D>()) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
}
