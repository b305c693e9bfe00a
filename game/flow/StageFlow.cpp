#include "StageFlow.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/ItemPanel.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/items/ScopeBase.h"
#include "game/pages/PageMistake.h"
#include "game/pages/PageStageClear.h"
#include "game/pages/PageTop.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/BackGroundController.h"
#include "game/stage/RetryBase.h"
#include "game/stage/ScEnding.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(StageFlow, [](auto& t) {
    eng::RegisterEnum<FlowState>({{"Starting", 0}, {"Title", 1}, {"TopMenu", 2}, {"Leaving", 3}, {"Entering", 4},
                                  {"Playing", 5}, {"GameMenu", 6}, {"Clearing", 7}, {"Cleared", 8}, {"Walking", 9},
                                  {"Failed", 10}, {"Retrying", 11}, {"EndingIn", 12}, {"Ending", 13}});
    t.Field("state", &StageFlow::state);
});

namespace {

bool IsLoaded(const std::string& sceneName) { return eng::Runtime::Current().scenes.IsLoaded(sceneName); }

template <class T>
bool IsShown(const T* page) {
    return page && page->gameObject().activeSelf();
}

}  // namespace

ScIndex& StageFlow::Index() { return *ScIndex::instance; }

void StageFlow::Awake() {
    m_listener = FlowEvents::listeners.Add([this](FlowEvent event, int arg) { On(event, arg); });
}

void StageFlow::OnDestroy() {
    FlowEvents::listeners.Remove(m_listener);
    m_listener = 0;
}

void StageFlow::On(FlowEvent event, int arg) {
    // Without the hub there is no road to walk (a rig of a few parts).
    if (!ScIndex::instance) return;
    switch (event) {
        case FlowEvent::StageChosen: Choose(arg); break;
        case FlowEvent::NextTouched: Next(); break;
        case FlowEvent::RetryTouched: Retry(); break;
        case FlowEvent::SelectTouched:
            if (state != FlowState::Starting && state != FlowState::Title && state != FlowState::TopMenu)
                LeaveToTop(true);
            break;
        case FlowEvent::BackKey: OnBackKey(); break;
        case FlowEvent::PageShown: OnPageShown(PageType(arg)); break;
        case FlowEvent::StageReleased:
            if (state == FlowState::Entering || state == FlowState::Walking || state == FlowState::Retrying)
                SetState(FlowState::Playing);
            break;
        case FlowEvent::Goal: Goal(); break;
        case FlowEvent::EndingListReady:
            if (state == FlowState::EndingIn) SetState(FlowState::Ending);
            break;
        case FlowEvent::StageNotOpened: NotOpened(); break;
    }
}

void StageFlow::SetState(FlowState next) {
    if (state == next) return;
    state = next;
    // The hub's flag says the same for the parts that read it: a stage or the ending on its
    // way in, when the back key waits.
    Index().isSceneMoving = next == FlowState::Leaving || next == FlowState::Entering || next == FlowState::EndingIn;
    eng::Events::Emit("flow ", ToString(next));
}

void StageFlow::OnPageShown(PageType page) {
    switch (page) {
        case PageType::Top: SetState(FlowState::Title); break;
        case PageType::TopMenu:
            if (state == FlowState::Title) SetState(FlowState::TopMenu);
            break;
        case PageType::GameMenu:
            if (state == FlowState::Playing) SetState(FlowState::GameMenu);
            break;
        case PageType::Game:
            // The stage's own first frame says Game too; only a closing menu gives play back.
            if (state == FlowState::GameMenu) SetState(FlowState::Playing);
            break;
        case PageType::Mistake:
            if (state == FlowState::Playing || state == FlowState::GameMenu) SetState(FlowState::Failed);
            break;
        case PageType::StageClear: SetState(FlowState::Cleared); break;
        case PageType::Ending: break;
    }
}

PanelsOpen StageFlow::Panels() const {
    const ScIndex& index = Index();
    PanelsOpen open;
    open.front = (index.messagePanel && index.messagePanel->isOpen) ||
                 (index.presentationPanel && index.presentationPanel->isOpen);
    open.item = index.itemPanel && index.itemPanel->isOpen;
    return open;
}

BackAction StageFlow::BackKey() const { return BackKeyAction(state, Panels()); }

void StageFlow::OnBackKey() {
    ScIndex& index = Index();
    // A copy: the action may clear the hub's slot while it runs.
    std::function<void()> action;
    switch (BackKey()) {
        case BackAction::Ignore: break;
        case BackAction::Quit: eng::Platform::Get().Quit(); break;
        case BackAction::CloseFrontPanel:
            action = index.whiteBaseFrontAction;
            if (action) action();
            break;
        case BackAction::CloseRearPanel:
            action = index.whiteBaseAction;
            if (action) action();
            break;
        case BackAction::LeaveToTop: index.touch_btn_select(); break;
    }
}

void StageFlow::StartRoad(eng::Routine road) {
    StopRoutine(m_road);
    m_road = StartRoutine(std::move(road));
}

// ---- The road ----

void StageFlow::Choose(int stageN) {
    // A second ball tapped while the first one's stage is on its way would load a second
    // stage over it; a ball under the top menu cannot be meant.
    if (state != FlowState::Title) return;
    SetState(FlowState::Leaving);
    StartRoad(DoGoToStage(stageN));
}

eng::Routine StageFlow::DoGoToStage(int stageN) {
    ScIndex& index = Index();
    // After a stage that could not be opened the first launch tries its tutorial again, but
    // not before the player has read why the last try failed.
    co_await eng::WaitUntil([this] { return !Panels().front; });
    if (index.pageTop) co_await index.pageTop->DoGotoStage();
    if (!index.ChangeStage(stageN)) co_return;
    SetState(FlowState::Entering);
    if (index.backGroundController) co_await index.backGroundController->DoStartStage();
    Release();
}

void StageFlow::Release() {
    if (ScStage* stage = Index().scStage) stage->StartScene();
}

void StageFlow::Goal() {
    ScIndex& index = Index();
    // A stage that clears by itself may reach its goal behind the open menu: the menu goes.
    if (state == FlowState::GameMenu && index.gameMenuPanel) index.gameMenuPanel->EndPanel();
    if (state != FlowState::Playing) return;
    SetState(FlowState::Clearing);
    StartRoad(DoClear());
}

eng::Routine StageFlow::DoClear() {
    ScIndex& index = Index();
    BackGroundController* background = index.backGroundController;
    if (background) co_await background->DoEndStage();
    const bool toEnding = index.isLastStage();
    if (!toEnding && index.pageStageClear) index.pageStageClear->ShowPage();
    index.UnloadStage();
    if (!toEnding) co_return;

    SetState(FlowState::EndingIn);
    // The last stage's scene goes first.
    co_await eng::NextFrame();
    co_await eng::NextFrame();
    if (!index.LoadEndingScene()) co_return;
    if (background) co_await background->DoEndingEntrance();
    if (index.scEnding) index.scEnding->StartScene();
}

void StageFlow::Next() {
    ScIndex& index = Index();
    // After the last extra stage the page says so instead of offering next.
    if (state != FlowState::Cleared || index.isExtraLastStage()) return;
    SoundSe::Play("touch");
    if (index.pageStageClear) index.pageStageClear->HidePage(true);
    SetState(FlowState::Walking);
    StartRoad(DoNext());
}

eng::Routine StageFlow::DoNext() {
    ScIndex& index = Index();
    BackGroundController* background = index.backGroundController;
    if (background) co_await background->DoLeaveForNext();
    const BackGroundType before = index.backGroundType;
    if (!index.ChangeStage(index.playingStage + 1)) co_return;
    if (background) co_await background->DoNextStage(index.backGroundType != before);
    Release();
}

void StageFlow::Retry() {
    const FlowState from = state;
    if (from != FlowState::Cleared && from != FlowState::Failed && from != FlowState::GameMenu) return;
    ScIndex& index = Index();
    SoundSe::Play("retry");
    index.isRetrying = true;
    if (index.retryBase) index.retryBase->Animate();
    // First, so the pages' own page changes below do not read as the player's.
    SetState(FlowState::Retrying);
    StopRoutine(m_road);
    if (from == FlowState::Cleared) {
        // The stage scene went away when the clear page came up: nothing to wait for.
        if (index.pageStageClear) index.pageStageClear->HidePage(false);
        index.LoadRetry();
        return;
    }
    if (from == FlowState::Failed && index.pageMistake) index.pageMistake->EndPage();
    if (from == FlowState::GameMenu && index.gameMenuPanel) index.gameMenuPanel->EndPanel();
    // The reloaded stage releases itself at once (ScStage's first frame on a retry).
    index.UnloadForRetry();
}

void StageFlow::LeaveToTop(bool selected) {
    ScIndex& index = Index();
    if (selected) SoundSe::Play("retry");
    if (index.retryBase) index.retryBase->Animate();
    // First: what closes below changes pages, and none of that is the player going anywhere.
    SetState(FlowState::Title);
    StopRoutine(m_road);
    index.CancelRetry();

    if (index.gameMenuPanel && index.gameMenuPanel->isOpen) index.gameMenuPanel->EndPanel();
    if (index.itemPanel && index.itemPanel->isOpen) index.itemPanel->EndPanel();
    if (IsShown(index.pageStageClear)) index.pageStageClear->HidePage(false);
    if (IsShown(index.pageMistake)) index.pageMistake->EndPage();
    if (!index.playingBaseStageId.empty() && IsLoaded("Stage" + index.playingBaseStageId)) index.UnloadStage();
    if (IsLoaded("Ending")) index.UnloadEndingScene();
    // The tutorial's notes belong to the stage being left.
    if (index.scopeBase) index.scopeBase->HideNow();
    if (index.backGroundController) index.backGroundController->SetHide();
    if (index.pageTop) index.pageTop->ShowTop(false);
}

void StageFlow::NotOpened() {
    ScIndex& index = Index();
    LeaveToTop(false);
    if (index.messagePanel) index.messagePanel->OpenPanel(DataWord::errorStageOpen.data());
}
