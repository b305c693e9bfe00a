#pragma once
#include <functional>
#include <string>

#include "Enums.h"
#include "engine/core/component.h"

class SoundSe;
class SoundBgm;

// The main scene's hub: the singleton every part reaches the shared managers through, the
// owner of the current page and of the stage being played, and the loader of stage scenes.
class ScIndex : public eng::Component {
public:
    static inline ScIndex* instance = nullptr;

    // Scene-configured references.
    SoundSe* se = nullptr;
    SoundBgm* bgm = nullptr;
    // Filming mode: touches shown, no music (scene field; `--recording` turns it on).
    bool debug_isRecordingVideo = false;
    // Outside addresses (settings of the main controller).
    std::string urlReview;
    std::string urlLine;
    std::string urlGameApp;
    std::string urlPrivacyPolicyJa;
    std::string urlPrivacyPolicyEn;

    // Run-time state.
    int playingStage = 0;
    std::string playingBaseStageId;
    BackGroundType backGroundType = BackGroundType::Street;
    PageType currentPage = PageType::Top;
    bool isRetrying = false;
    bool isSceneMoving = false;
    std::function<void()> whiteBaseAction;
    std::function<void()> whiteBaseFrontAction;
    std::function<void()> soundBtnAction;

    bool isLastStage() const { return playingStage == 30; }
    bool isExtraStage() const { return playingStage >= 100; }
    bool isExtraLastStage() const;
    // "7" for a main stage; nameExtra followed by the number within the extras ("Extra3").
    std::string playingStageName() const;

    void Awake() override;
    void OnDestroy() override;

    // Makes page the current page; every page and panel calls it when it takes the input.
    void SetPage(PageType page);
    // Sets the playing stage and loads its scene "Stage" + base id additively.
    void ChangeStage(int stageN);
    void LoadRetry();
    // Scene-unloaded listener of a retry: reloads when a stage scene has gone.
    void OnUnloadRetry(const std::string& sceneName);
    void LoadEndingScene();
    void UnloadEndingScene();

    void touch_btn_sound();
    void touch_btn_review();
    void touch_btn_goLine();
    void touch_btn_gameApp();
    void touch_btn_privacyPolicy();
    void touch_whiteBase();
    void touch_whiteBaseFront();

private:
    int m_retryListener = 0;
};
