#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Define.h"
#include "Enums.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace eng {
class Image;
}
class SoundSe;
class SoundBgm;
class BackGroundController;
class PageTop;
class PageStageClear;
class PageMistake;
class RetryBase;
class MenuBtn;
class ScStage;
class ScEnding;
class EditingObject;
class GameMenuPanel;
class ItemBoxBtn;
class ItemPanel;
class MessagePanel;
class PresentationPanel;
class ScopeBase;
class TopMenuPanel;
class SNSManager;
class TouchPointView;

// The main scene's hub: the singleton through which every part finds the shared managers,
// pages and panels; the owner of the current page and of the stage being played; the loader
// of stage scenes; the receiver of the global buttons and the back key.
//
// This declaration is on the game's ground floor so that every part may read the hub. Its
// definitions (game/flow/ScIndex.cpp) reach every floor, so they live on the top one, with
// the stage flow that the road buttons and the back key are passed on to.
class ScIndex : public eng::Component {
public:
    static inline ScIndex* instance = nullptr;

    // Scene-configured references.
    SoundSe* se = nullptr;
    SoundBgm* bgm = nullptr;
    BackGroundController* backGroundController = nullptr;
    PageTop* pageTop = nullptr;
    // Full-screen white layers behind and in front of the panels.
    eng::Image* whiteBase = nullptr;
    eng::Image* whiteBaseFront = nullptr;
    RetryBase* retryBase = nullptr;
    PageStageClear* pageStageClear = nullptr;
    PageMistake* pageMistake = nullptr;
    GameMenuPanel* gameMenuPanel = nullptr;
    ItemPanel* itemPanel = nullptr;
    MessagePanel* messagePanel = nullptr;
    PresentationPanel* presentationPanel = nullptr;
    TopMenuPanel* topMenuPanel = nullptr;
    SNSManager* snsManager = nullptr;
    // The finger's position, shown only in recording mode.
    TouchPointView* touchPointView = nullptr;
    // The tutorial's note overlay.
    ScopeBase* scopeBase = nullptr;
    // The five item box slots, index 0 to 4.
    std::vector<ItemBoxBtn*> itemBoxBtns;
    MenuBtn* menuBtn = nullptr;
    // The refusal cross the item box shows at a drop point.
    eng::GameObject* markCross = nullptr;
    // Digit sprites 0 to 9, indexed by the digit.
    std::vector<eng::SpriteRef> stageNumSps;
    EditingObject* editingObject = nullptr;
    // Filming mode: touches shown, no music (scene field; `--recording` turns it on).
    bool debug_isRecordingVideo = false;
    // Set by the command line before the main scene loads.
    static inline bool recordingRequested = false;

    // Run-time state.
    int playingStage = 0;
    std::string playingBaseStageId;
    BackGroundType backGroundType = BackGroundType::Street;
    PageType currentPage = PageType::Top;
    bool isRetrying = false;
    // From choosing a stage until its hero is released, and while the ending comes in; kept
    // by the stage flow, whose back key ignores those moments.
    bool isSceneMoving = false;
    // Set by the loaded stage's root when it is created.
    ScStage* scStage = nullptr;
    // Set by the ending scene's controller while that scene is loaded.
    ScEnding* scEnding = nullptr;
    std::function<void()> whiteBaseAction;
    std::function<void()> whiteBaseFrontAction;
    std::function<void()> soundBtnAction;

    bool isLastStage() const { return playingStage == Define::mainStageMaxN; }
    bool isExtraStage() const { return Define::IsExtraStage(playingStage); }
    bool isExtraLastStage() const { return isExtraStage() && playingStage == Define::lastExtraStageNum; }
    // "7" for a main stage; nameExtra followed by the number within the extras ("Extra3").
    std::string playingStageName() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Button handlers bound in the main scene.
    void touch_stage(int stageN);
    void touch_btn_menu();
    void touch_btn_retry();
    void touch_btn_next();
    void touch_btn_select();
    void touch_btn_sound();
    void touch_btn_share();
    void touch_btn_review();
    void touch_btn_goLine();
    void touch_btn_gameApp();
    void touch_btn_privacyPolicy();
    void touch_whiteBase();
    void touch_whiteBaseFront();

    // Makes page the current page; every page and panel calls it when it takes the input.
    void SetPage(PageType page);
    // Sets the playing stage and loads its scene "Stage" + base id additively. False when the
    // scene did not load or set no stage up: the error is logged and the flow told.
    bool ChangeStage(int stageN);
    // Empties the item box and starts unloading the stage scene.
    void UnloadStage();
    // Loads the playing stage's scene again; false as for ChangeStage.
    bool LoadRetry();
    // Unloads the stage and reloads it once its scene has gone (OnUnloadRetry listens).
    void UnloadForRetry();
    // Scene-unloaded listener of a retry: reloads when a stage scene has gone.
    void OnUnloadRetry(const std::string& sceneName);
    // A pending retry is dropped: its scene's unload will not load it again.
    void CancelRetry();
    // Street, and the scene "Ending" loaded; false (logged, the flow told) if it did not load.
    bool LoadEndingScene();
    void UnloadEndingScene();
    // The device back key.
    void call_back();

    // The main scene's parts the start-up needs; an error names those missing.
    bool HasMainSceneParts() const;

private:
    // Loads "Stage" + playingBaseStageId and checks that its root registered as scStage.
    bool LoadStageScene();
    int m_retryListener = 0;
};
