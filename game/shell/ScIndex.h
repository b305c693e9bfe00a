#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Enums.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
// The white layers and the item box slots are used through these fields everywhere.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/ItemBoxBtn.h"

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
class ItemPanel;
class MessagePanel;
class PresentationPanel;
class ScopeBase;
class TopMenuPanel;
class SNSManager;
class TouchPointView;

// The main scene's hub: the singleton every part reaches the shared managers through, the
// owner of the current page and of the stage being played, the loader of stage scenes and
// the handler of the global buttons and the back key.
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
    bool isSceneMoving = false;
    // Set by the loaded stage's root when it is created.
    ScStage* scStage = nullptr;
    // Set by the ending scene's controller while that scene is loaded.
    ScEnding* scEnding = nullptr;
    std::function<void()> whiteBaseAction;
    std::function<void()> whiteBaseFrontAction;
    std::function<void()> soundBtnAction;

    bool isLastStage() const { return playingStage == 30; }
    bool isExtraStage() const { return playingStage >= 100; }
    bool isExtraLastStage() const;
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
    // Sets the playing stage and loads its scene "Stage" + base id additively.
    void ChangeStage(int stageN);
    // Empties the item box and starts unloading the stage scene.
    void UnloadStage();
    void LoadRetry();
    // Scene-unloaded listener of a retry: reloads when a stage scene has gone.
    void OnUnloadRetry(const std::string& sceneName);
    void LoadEndingScene();
    void UnloadEndingScene();
    // The device back key.
    void call_back();

private:
    bool HasMainSceneParts() const;
    int m_retryListener = 0;
};
