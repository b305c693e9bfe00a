// The hub's definitions: its start-up, its buttons and its scene loading reach the parts of
// every floor, so they sit here on the top one (the declaration is game/shell/ScIndex.h).
#include "game/shell/ScIndex.h"

#include "StageFlow.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemPanel.h"
#include "game/items/MenuBtn.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/items/ScopeBase.h"
#include "game/pages/PageMistake.h"
#include "game/pages/PageStageClear.h"
#include "game/pages/PageTop.h"
#include "game/stage/ScEnding.h"
#include "game/pages/SNSManager.h"
#include "game/pages/TopMenuPanel.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/Settings.h"
#include "game/shell/SoundBgm.h"
#include "game/shell/SoundSe.h"
#include "game/shell/TouchPointView.h"
#include "game/stage/BackGroundController.h"
#include "game/stage/EditorAids.h"
#include "game/stage/RetryBase.h"
#include "game/stage/ScEnding.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScIndex, [](auto& t) {
    t.Field("se", &ScIndex::se)
        .Field("bgm", &ScIndex::bgm)
        .Field("backGroundController", &ScIndex::backGroundController)
        .Field("pageTop", &ScIndex::pageTop)
        .Field("whiteBase", &ScIndex::whiteBase)
        .Field("whiteBaseFront", &ScIndex::whiteBaseFront)
        .Field("retryBase", &ScIndex::retryBase)
        .Field("pageStageClear", &ScIndex::pageStageClear)
        .Field("pageMistake", &ScIndex::pageMistake)
        .Field("gameMenuPanel", &ScIndex::gameMenuPanel)
        .Field("itemPanel", &ScIndex::itemPanel)
        .Field("messagePanel", &ScIndex::messagePanel)
        .Field("presentationPanel", &ScIndex::presentationPanel)
        .Field("topMenuPanel", &ScIndex::topMenuPanel)
        .Field("snsManager", &ScIndex::snsManager)
        .Field("touchPointView", &ScIndex::touchPointView)
        .Field("scopeBase", &ScIndex::scopeBase)
        .Field("itemBoxBtns", &ScIndex::itemBoxBtns)
        .Field("menuBtn", &ScIndex::menuBtn)
        .Field("markCross", &ScIndex::markCross)
        .Field("stageNumSps", &ScIndex::stageNumSps)
        .Field("editingObject", &ScIndex::editingObject)
        .Field("debug_isRecordingVideo", &ScIndex::debug_isRecordingVideo)
        .Handler("touch_stage", &ScIndex::touch_stage)
        .Handler("touch_btn_menu", &ScIndex::touch_btn_menu)
        .Handler("touch_btn_retry", &ScIndex::touch_btn_retry)
        .Handler("touch_btn_next", &ScIndex::touch_btn_next)
        .Handler("touch_btn_select", &ScIndex::touch_btn_select)
        .Handler("touch_btn_sound", &ScIndex::touch_btn_sound)
        .Handler("touch_btn_share", &ScIndex::touch_btn_share)
        .Handler("touch_btn_review", &ScIndex::touch_btn_review)
        .Handler("touch_btn_goLine", &ScIndex::touch_btn_goLine)
        .Handler("touch_btn_gameApp", &ScIndex::touch_btn_gameApp)
        .Handler("touch_btn_privacyPolicy", &ScIndex::touch_btn_privacyPolicy)
        .Handler("touch_whiteBase", &ScIndex::touch_whiteBase)
        .Handler("touch_whiteBaseFront", &ScIndex::touch_whiteBaseFront)
        .State("playingStage", &ScIndex::playingStage)
        .State("playingBaseStageId", &ScIndex::playingBaseStageId)
        .State("backGroundType", &ScIndex::backGroundType)
        .State("currentPage", &ScIndex::currentPage)
        .State("isRetrying", &ScIndex::isRetrying)
        .State("isSceneMoving", &ScIndex::isSceneMoving)
        .State("scStage", &ScIndex::scStage)
        .State("scEnding", &ScIndex::scEnding)
        .State("whiteBaseAction", &ScIndex::whiteBaseAction)
        .State("whiteBaseFrontAction", &ScIndex::whiteBaseFrontAction)
        .State("soundBtnAction", &ScIndex::soundBtnAction)
        .State("isLastStage", &ScIndex::isLastStage)
        .State("isExtraStage", &ScIndex::isExtraStage)
        .State("isExtraLastStage", &ScIndex::isExtraLastStage)
        .State("playingStageName", &ScIndex::playingStageName);
});

namespace {

void Hide(eng::GameObject* object) {
    if (object) object->SetActive(false);
}

// For a GameObject pointer the plain overload above wins, so this one is left with components. It
// switches off the component's whole object, not just the component.
template <class T>
void Hide(T* component) {
    if (component) component->gameObject().SetActive(false);
}

}  // namespace

void ScIndex::Awake() {
    instance = this;
    // The request can only switch recording on; a true already set in the scene stays.
    if (recordingRequested) debug_isRecordingVideo = true;
    // The source looks at instance on each call instead of capturing this, so after the hub is
    // destroyed it gives an empty id and does not touch a dead object.
    Common::playingBaseStageIdSource = [] { return instance ? instance->playingBaseStageId : std::string(); };
    Common::SetInit();
    // The outside addresses: a broken settings file is reported at start, naming it.
    Settings::LoadFromAssets();
}

// Collects every missing part before logging, so one run names them all. Parts that Start checks
// for null itself, such as itemPanel, are optional and not listed here.
bool ScIndex::HasMainSceneParts() const {
    const std::pair<const char*, const void*> parts[] = {
        {"se", se}, {"bgm", bgm}, {"backGroundController", backGroundController}, {"pageTop", pageTop},
        {"retryBase", retryBase}, {"pageStageClear", pageStageClear}, {"pageMistake", pageMistake}};
    std::string missing;
    // The separator goes in only once something is already listed: without se and bgm the text
    // reads "se, bgm".
    for (auto [name, part] : parts)
        if (!part) missing += std::string(missing.empty() ? "" : ", ") + name;
    // The size must be exactly 10, one entry per digit; the entries themselves are not checked.
    if (stageNumSps.size() != 10) missing += std::string(missing.empty() ? "" : ", ") + "stageNumSps (10 digits)";
    if (!GetComponent<StageFlow>()) missing += std::string(missing.empty() ? "" : ", ") + "a StageFlow beside it";
    if (missing.empty()) return true;
    eng::Log::Error(gameObject().scene()->name(), ".json: ", gameObject().Path(), ": ScIndex needs ", missing);
    return false;
}

void ScIndex::Start() {
    // Without its parts the main controller cannot show anything; say which are missing.
    if (!HasMainSceneParts()) return;
    eng::Input::SetMultiTouchEnabled(false);
    // Awake has already settled the recording flag, so the touch marker shows only in recording
    // mode.
    if (touchPointView) touchPointView->gameObject().SetActive(debug_isRecordingVideo);
    // No null check here or on pageTop below: HasMainSceneParts has already ruled that out. The
    // optional panels are checked one by one.
    backGroundController->Init();
    Hide(whiteBase);
    Hide(whiteBaseFront);
    Hide(retryBase);
    Hide(pageStageClear);
    Hide(pageMistake);
    Hide(markCross);
    if (itemPanel) itemPanel->Init();
    if (messagePanel) messagePanel->Init();
    if (presentationPanel) presentationPanel->Init();
    if (topMenuPanel) topMenuPanel->Init();
    if (gameMenuPanel) gameMenuPanel->Init();
    if (scopeBase) scopeBase->Init();
    // Comes last, when the overlays are hidden and the panels set up. The true marks the first
    // showing; StageFlow passes false when it comes back to the top.
    pageTop->ShowTop(true);
}

void ScIndex::Update() {
    if (eng::Input::GetBackKeyDown()) call_back();
}

// The instance is cleared only if it is still this hub, so one that has since taken over in its
// own Awake is kept. The retry listener captures this and has to go as well, or a later unload
// would call into a destroyed object.
void ScIndex::OnDestroy() {
    if (instance == this) instance = nullptr;
    CancelRetry();
}

// A main stage is named by its plain number, so stage 12 gives "12". An extra stage counts from
// extraStageBase: the one 3 above it gives the extra word followed by "3".
std::string ScIndex::playingStageName() const {
    if (!isExtraStage()) return std::to_string(playingStage);
    return DataWord::nameExtra.data() + std::to_string(playingStage - Define::extraStageBase);
}

// ---- Buttons ----

void ScIndex::touch_stage(int stageN) {
    SoundSe::Play("touch");
    if (pageTop) pageTop->GotoStage(stageN);
}

void ScIndex::touch_btn_menu() {
    eng::Log::Info("ボタン：メニュー ");
    // A menu opens only from the plain Game or Top page. With a menu already up, currentPage is
    // GameMenu or TopMenu, and another tap does nothing.
    if (currentPage == PageType::Game && gameMenuPanel) gameMenuPanel->OpenPanel();
    else if (currentPage == PageType::Top && topMenuPanel) topMenuPanel->OpenPanel();
}

// The road's buttons: the stage flow decides what each means where the player is.
void ScIndex::touch_btn_retry() {
    // StageFlow takes this only when the stage is cleared, failed or under the game menu; in other
    // states the tap has no effect.
    eng::Log::Info("ボタン：リトライ ");
    FlowEvents::Raise(FlowEvent::RetryTouched);
}

void ScIndex::touch_btn_next() {
    eng::Log::Info("ボタン：ネクスト");
    FlowEvents::Raise(FlowEvent::NextTouched);
}

// The back key ends up here too: StageFlow calls this for LeaveToTop, so button and key share one
// path, sound included.
void ScIndex::touch_btn_select() {
    eng::Log::Info("ボタン：セレクト ");
    FlowEvents::Raise(FlowEvent::SelectTouched);
}

// The flag flips first because everything after it uses the new value: the saved 1 or 0, the
// button's own action and the music's target volume.
void ScIndex::touch_btn_sound() {
    Common::isSound = !Common::isSound;
    eng::Log::Info("ボタン：サウンド ", Common::isSound ? "True" : "False");
    eng::Prefs::SetInt(ToString(SaveKey::IsSound), Common::isSound ? 1 : 0);
    if (soundBtnAction) soundBtnAction();
    if (bgm) bgm->FadeVolum(Common::isSound ? 1.0f : 0.0f, 1.0f);
}

void ScIndex::touch_btn_share() {
    auto withStageName = [this](const Word& word) {
        std::string text = word.data();
        // Only the first "{0}" is replaced, 3 characters long: "Stage {0}!" on stage 12 becomes
        // "Stage 12!". Wording without the mark goes out unchanged.
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, playingStageName());
        return text;
    };
    if (!snsManager) {
        eng::Log::Warn("ScIndex: no snsManager in the main scene; nothing is shared");
        return;
    }
    // The current page picks the wording. Pages without a case, such as Top and Game, share
    // nothing.
    switch (currentPage) {
        case PageType::TopMenu: snsManager->set_sns("", ""); break;
        case PageType::GameMenu:
        case PageType::Mistake: snsManager->set_sns(withStageName(DataWord::snsStagePlaying), ""); break;
        case PageType::StageClear: snsManager->set_sns(withStageName(DataWord::snsStageClear), ""); break;
        case PageType::Ending:
            // Only the ending passes a file path as second argument; the other pages leave it
            // empty.
            snsManager->set_sns(DataWord::snsGameClear.data(),
                                eng::Platform::Get().assetFolder() + "/" + Define::snsGameClearFile());
            break;
        default: break;
    }
}

void ScIndex::touch_btn_review() {
    eng::Log::Info(" レビューへ");
    Common::PushedReview();
    eng::Platform::Get().OpenURL(Define::appUrl());
}

void ScIndex::touch_btn_goLine() {
    eng::Log::Info(" LINEへ ");
    eng::Platform::Get().OpenURL(Settings::Address("urlLine"));
}

void ScIndex::touch_btn_gameApp() {
    eng::Log::Info(" アプリ一覧へ ");
    eng::Platform::Get().OpenURL(Settings::Address("urlGameApp"));
}

void ScIndex::touch_btn_privacyPolicy() {
    eng::Log::Info(" プライバシーポリシーへ ");
    // Japanese on Japanese devices, else English: the setting has both.
    eng::Platform::Get().OpenURL(Settings::Address("urlPrivacyPolicy"));
}

// Runs whatever the open panel has put in the slot, the same action the back key uses for
// CloseRearPanel. An empty slot makes the tap do nothing.
void ScIndex::touch_whiteBase() {
    if (whiteBaseAction) whiteBaseAction();
}

void ScIndex::touch_whiteBaseFront() {
    if (whiteBaseFrontAction) whiteBaseFrontAction();
}

// ---- Pages and scenes ----

void ScIndex::SetPage(PageType page) {
    eng::Log::Info("ページ： ", ToString(page));
    // Set before the event goes out, so whoever handles PageShown already reads the new page here.
    // The page travels as an int, and StageFlow casts it back.
    currentPage = page;
    eng::Events::Emit("page ", ToString(page));
    FlowEvents::Raise(FlowEvent::PageShown, int(page));
}

// Sets the stage's number, id and background before loading, because the scene's name is built
// from the id. A caller that wants to compare backgrounds must read the old one first, as
// StageFlow::DoNext does. On false the failure has already been announced, so the caller just
// stops.
bool ScIndex::ChangeStage(int stageN) {
    playingStage = stageN;
    playingBaseStageId = Define::GetBaseStageId(stageN);
    // A newly chosen stage is not a retry. LoadRetry goes past this method, so there the flag set
    // by StageFlow::Retry survives the reload.
    isRetrying = false;
    // The id's first letter decides: A gives Street, B gives Forest, and the rest fall to Cave.
    switch (playingBaseStageId[0]) {
        case 'A': backGroundType = BackGroundType::Street; break;
        case 'B': backGroundType = BackGroundType::Forest; break;
        default: backGroundType = BackGroundType::Cave; break;
    }
    return LoadStageScene();
}

// Shared by a new stage and a retry. Loading counts as done only when scStage belongs to the scene
// just loaded; one left from an earlier stage does not pass.
bool ScIndex::LoadStageScene() {
    const std::string name = "Stage" + playingBaseStageId;
    auto& scenes = eng::Runtime::Current().scenes;
    // The loader logs what is missing or broken, naming the file.
    eng::Scene* scene = scenes.LoadScene(name, nullptr);
    // A root whose id is not in the catalogue, or no ScStage at all, sets no stage up.
    if (scene && !(scStage && scStage->gameObject().scene() == scene)) {
        eng::Log::Error(name, ".json: the scene sets no stage up (its root needs an ScStage for a catalogue id)");
        scenes.UnloadSceneAsync(name);
        // From here a scene without a usable stage is handled like one that did not load.
        scene = nullptr;
    }
    if (scene) return true;
    // StageFlow answers this by going back to the top page and opening the error message.
    FlowEvents::Raise(FlowEvent::StageNotOpened, playingStage);
    return false;
}

// Empties the item slots and the item panel, then unloads by the current id. Call it before
// ChangeStage puts a new id in place, or the name would point at the wrong scene.
void ScIndex::UnloadStage() {
    for (ItemBoxBtn* slot : itemBoxBtns)
        if (slot) slot->SetEmpty();
    if (itemPanel) itemPanel->SetEmpty();
    eng::Runtime::Current().scenes.UnloadSceneAsync("Stage" + playingBaseStageId);
}

bool ScIndex::LoadRetry() { return LoadStageScene(); }

void ScIndex::UnloadForRetry() {
    // The listener goes in before the unload starts, so its end cannot be missed. A nonzero handle
    // means a retry is already waiting, and a second listener would load the stage twice.
    if (!m_retryListener)
        m_retryListener = eng::Runtime::Current().scenes.AddSceneUnloadedListener(
            [this](const std::string& name) { OnUnloadRetry(name); });
    UnloadStage();
}

// Second half of a retry: the stage is loaded again only once its old scene is reported gone. The
// test is for a prefix, so "Ending" is passed over.
void ScIndex::OnUnloadRetry(const std::string& sceneName) {
    // Other scenes finishing their unload do not end a pending retry.
    if (sceneName.rfind("Stage", 0) != 0) return;
    // The listener goes before the load. If the reloaded scene turns out unusable, LoadStageScene
    // unloads it again, and a listener still in place would take that for another retry and go
    // round in circles.
    CancelRetry();
    LoadRetry();
}

// A handle of 0 means no retry is waiting, so repeated calls do nothing. StageFlow::LeaveToTop
// calls this before it unloads the stage; otherwise that unload would bring the stage straight
// back.
void ScIndex::CancelRetry() {
    if (m_retryListener) eng::Runtime::Current().scenes.RemoveSceneUnloadedListener(m_retryListener);
    m_retryListener = 0;
}

// The ending is set to Street whatever the last stage used. A failed load raises the same event as
// a stage that did not open, so the player also lands on the top page with the message.
bool ScIndex::LoadEndingScene() {
    backGroundType = BackGroundType::Street;
    if (eng::Runtime::Current().scenes.LoadScene("Ending", nullptr)) return true;
    FlowEvents::Raise(FlowEvent::StageNotOpened, playingStage);
    return false;
}

void ScIndex::UnloadEndingScene() { eng::Runtime::Current().scenes.UnloadSceneAsync("Ending"); }

// The stage flow answers it from its table (game/flow/BackKey).
void ScIndex::call_back() { FlowEvents::Raise(FlowEvent::BackKey); }
