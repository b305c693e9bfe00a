/*
 * Routes button presses and the back key to the current page, and loads and unloads the stage
 * scenes behind the pages. SetPage records which page is current, and that decides what many
 * buttons do. ChangeStage fixes the stage number, base id and background type that later unload,
 * retry and share steps read. Awake publishes the instance and loads the settings; Start then
 * checks the wired parts, hides the overlays and opens the top page. The white layers run whatever
 * action is stored for them when touched.
 */
#include "ScIndex.h"

#include "Common.h"
#include "DataWord.h"
#include "Define.h"
#include "SoundBgm.h"
#include "SoundSe.h"
#include "Settings.h"
#include "TouchPointView.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/ItemPanel.h"
#include "game/items/MenuBtn.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/items/ScopeBase.h"
#include "game/pages/PageMistake.h"
#include "game/pages/PageStageClear.h"
#include "game/pages/PageTop.h"
#include "game/pages/SNSManager.h"
#include "game/pages/TopMenuPanel.h"
#include "game/stage/BackGroundController.h"
#include "game/stage/EditorAids.h"
#include "game/stage/RetryBase.h"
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
        .Handler("touch_whiteBaseFront", &ScIndex::touch_whiteBaseFront);
});

namespace {

void Hide(eng::GameObject* object) {
    if (object) object->SetActive(false);
}

template <class T>
void Hide(T* component) {
    if (component) component->gameObject().SetActive(false);
}

}  // namespace

void ScIndex::Awake() {
    instance = this;
    if (recordingRequested) debug_isRecordingVideo = true;
    // The lambda looks instance up at each call instead of capturing this, so it yields an empty
    // id once the controller is gone.
    Common::playingBaseStageIdSource = [] { return instance ? instance->playingBaseStageId : std::string(); };
    Common::SetInit();
    // The outside addresses: a broken settings file is reported at start, naming it.
    Settings::LoadFromAssets();
}

// Gathers every missing name before logging, so one run shows the whole list, such as "se,
// pageTop". Optional parts such as itemPanel, which are tested before use, are not in the list.
bool ScIndex::HasMainSceneParts() const {
    const std::pair<const char*, const void*> parts[] = {
        {"se", se}, {"bgm", bgm}, {"backGroundController", backGroundController}, {"pageTop", pageTop},
        {"retryBase", retryBase}, {"pageStageClear", pageStageClear}, {"pageMistake", pageMistake}};
    std::string missing;
    for (auto [name, part] : parts)
        if (!part) missing += std::string(missing.empty() ? "" : ", ") + name;
    if (stageNumSps.size() != 10) missing += std::string(missing.empty() ? "" : ", ") + "stageNumSps (10 digits)";
    if (missing.empty()) return true;
    eng::Log::Error(gameObject().scene()->name(), ".json: ", gameObject().Path(), ": ScIndex needs ", missing);
    return false;
}

void ScIndex::Start() {
    // Without its parts the main controller cannot show anything; say which are missing.
    if (!HasMainSceneParts()) return;
    eng::Input::SetMultiTouchEnabled(false);
    if (touchPointView) touchPointView->gameObject().SetActive(debug_isRecordingVideo);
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
    pageTop->ShowTop(true);
}

void ScIndex::Update() {
    if (eng::Input::GetBackKeyDown()) call_back();
}

// Clears instance only if it still points here, so an older controller going away does not
// unregister a newer one. The unload listener captures this and has to be removed before the
// object is gone.
void ScIndex::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (m_retryListener) eng::Runtime::Current().scenes.RemoveSceneUnloadedListener(m_retryListener);
    m_retryListener = 0;
}

bool ScIndex::isExtraLastStage() const {
    // The last number follows from the table's size: 41 entries give 41 + 69 = 110. The first test
    // keeps main stages out when the table is short, as 30 entries would give 99.
    return playingStage >= 100 && playingStage == int(Define::baseStageIds.size()) + 69;
}

std::string ScIndex::playingStageName() const {
    if (!isExtraStage()) return std::to_string(playingStage);
    return DataWord::nameExtra.data() + std::to_string(playingStage % 100);
}

// ---- Buttons ----

void ScIndex::touch_stage(int stageN) {
    se->PlaySe("touch", 1);
    pageTop->GotoStage(stageN);
}

void ScIndex::touch_btn_menu() {
    eng::Log::Info("ボタン：メニュー ");
    if (currentPage == PageType::Game && gameMenuPanel) gameMenuPanel->OpenPanel();
    else if (currentPage == PageType::Top && topMenuPanel) topMenuPanel->OpenPanel();
}

// Restarts the current stage by loading its scene again. From the mistake page or the game menu
// the old scene is still loaded, so the reload waits for OnUnloadRetry; from the clear page it
// follows at once.
void ScIndex::touch_btn_retry() {
    eng::Log::Info("ボタン：リトライ ");
    se->PlaySe("retry", 1);
    // Stays set through the reload, because LoadRetry bypasses ChangeStage, which clears it.
    isRetrying = true;
    retryBase->Animate();
    switch (currentPage) {
        case PageType::StageClear:
            // The stage scene went away when the clear page came up: nothing to wait for.
            pageStageClear->HidePage(false);
            LoadRetry();
            return;
        case PageType::Mistake: pageMistake->EndPage(); break;
        case PageType::GameMenu:
            if (gameMenuPanel) gameMenuPanel->EndPanel();
            break;
        default: return;
    }
    // Registered before UnloadStage so the end of the unload cannot be missed. A nonzero handle
    // means a retry is already pending; a second listener would load the scene twice.
    if (!m_retryListener)
        m_retryListener = eng::Runtime::Current().scenes.AddSceneUnloadedListener(
            [this](const std::string& name) { OnUnloadRetry(name); });
    UnloadStage();
}

void ScIndex::touch_btn_next() {
    eng::Log::Info("ボタン：ネクスト");
    se->PlaySe("touch", 1);
    pageStageClear->HidePage(true);
    // NextStage loads the following stage itself, through ChangeStage, once the layers have
    // dropped.
    backGroundController->NextStage();
}

// Leaves whatever is being played and returns to the stage select. Each case closes its page or
// panel and drops the scene still loaded under it; the shared part then hides the background and
// shows the top page.
void ScIndex::touch_btn_select() {
    eng::Log::Info("ボタン：セレクト ");
    se->PlaySe("retry", 1);
    retryBase->Animate();
    switch (currentPage) {
        case PageType::Game: UnloadStage(); break;
        case PageType::GameMenu:
            if (gameMenuPanel) gameMenuPanel->EndPanel();
            UnloadStage();
            break;
        // No unload here: DoEndStage already requests it when it brings up the clear page.
        case PageType::StageClear: pageStageClear->HidePage(false); break;
        case PageType::Mistake:
            pageMistake->EndPage();
            UnloadStage();
            break;
        case PageType::Ending: UnloadEndingScene(); break;
        default: break;
    }
    backGroundController->SetHide();
    pageTop->ShowTop(false);
}

void ScIndex::touch_btn_sound() {
    // Flipped first, since the saved value and the fade target below are taken from the new state.
    Common::isSound = !Common::isSound;
    eng::Log::Info("ボタン：サウンド ", Common::isSound ? "True" : "False");
    eng::Prefs::SetInt(ToString(SaveKey::IsSound), Common::isSound ? 1 : 0);
    if (soundBtnAction) soundBtnAction();
    if (bgm) bgm->FadeVolum(Common::isSound ? 1.0f : 0.0f, 1.0f);
}

// Picks the text from the page the share button was pressed on. Pages without a case share
// nothing, and only the ending adds a picture, by its path in the asset folder.
void ScIndex::touch_btn_share() {
    auto withStageName = [this](const Word& word) {
        std::string text = word.data();
        // Replaces only the first "{0}", three characters long: in stage 12, "Stage {0}" becomes
        // "Stage 12". A wording without the mark goes out unchanged.
        if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, playingStageName());
        return text;
    };
    if (!snsManager) {
        eng::Log::Warn("ScIndex: no snsManager in the main scene; nothing is shared");
        return;
    }
    switch (currentPage) {
        case PageType::TopMenu: snsManager->set_sns("", ""); break;
        case PageType::GameMenu:
        case PageType::Mistake: snsManager->set_sns(withStageName(DataWord::snsStagePlaying), ""); break;
        case PageType::StageClear: snsManager->set_sns(withStageName(DataWord::snsStageClear), ""); break;
        case PageType::Ending:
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

void ScIndex::touch_whiteBase() {
    if (whiteBaseAction) whiteBaseAction();
}

void ScIndex::touch_whiteBaseFront() {
    if (whiteBaseFrontAction) whiteBaseFrontAction();
}

// ---- Pages and scenes ----

void ScIndex::SetPage(PageType page) {
    eng::Log::Info("ページ： ", ToString(page));
    // Stored before the event goes out, so a listener reading currentPage sees the new page.
    currentPage = page;
    eng::Events::Emit("page ", ToString(page));
}

// An id such as "B04" would select Forest and load the scene "StageB04". The background type is
// settled here because the background controller reads it to choose its colour and layers.
void ScIndex::ChangeStage(int stageN) {
    playingStage = stageN;
    playingBaseStageId = Define::GetBaseStageId(stageN);
    isRetrying = false;
    switch (playingBaseStageId[0]) {
        case 'A': backGroundType = BackGroundType::Street; break;
        case 'B': backGroundType = BackGroundType::Forest; break;
        default: backGroundType = BackGroundType::Cave; break;
    }
    eng::Runtime::Current().scenes.LoadScene("Stage" + playingBaseStageId, nullptr);
}

// Builds the scene name from playingBaseStageId, so it has to run before ChangeStage moves on to
// another stage. The unload is asynchronous: the scene may still be there when this returns.
void ScIndex::UnloadStage() {
    for (ItemBoxBtn* slot : itemBoxBtns)
        if (slot) slot->SetEmpty();
    if (itemPanel) itemPanel->SetEmpty();
    eng::Runtime::Current().scenes.UnloadSceneAsync("Stage" + playingBaseStageId);
}

void ScIndex::LoadRetry() { eng::Runtime::Current().scenes.LoadScene("Stage" + playingBaseStageId, nullptr); }

void ScIndex::OnUnloadRetry(const std::string& sceneName) {
    // Other scenes finishing their unload do not end a pending retry.
    if (sceneName.rfind("Stage", 0) != 0) return;
    // Removed before loading, so the listener serves one retry and a later stage unload does not
    // reload anything. The zero handle lets the next retry register again.
    eng::Runtime::Current().scenes.RemoveSceneUnloadedListener(m_retryListener);
    m_retryListener = 0;
    LoadRetry();
}

void ScIndex::LoadEndingScene() {
    // The ending uses the Street layers whatever the last stage had; it is set here so that the
    // fade colour and SwapParts pick it up.
    backGroundType = BackGroundType::Street;
    eng::Runtime::Current().scenes.LoadScene("Ending", nullptr);
}

void ScIndex::UnloadEndingScene() { eng::Runtime::Current().scenes.UnloadSceneAsync("Ending"); }

void ScIndex::call_back() {
    // A message over everything closes first, then an enlarged item, before any page acts.
    if (messagePanel && messagePanel->isOpen) {
        if (whiteBaseFrontAction) whiteBaseFrontAction();
        return;
    }
    if (itemPanel && itemPanel->isOpen) {
        if (whiteBaseAction) whiteBaseAction();
        return;
    }
    // During a scene change the key can still close a message or an enlarged item, but no page
    // reacts.
    if (isSceneMoving) return;
    switch (currentPage) {
        case PageType::Top: eng::Platform::Get().Quit(); break;
        case PageType::TopMenu:
        case PageType::GameMenu:
            if (whiteBaseAction) whiteBaseAction();
            break;
        case PageType::Game:
        case PageType::StageClear:
        case PageType::Mistake:
        case PageType::Ending: touch_btn_select(); break;
    }
}
