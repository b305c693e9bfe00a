#include "ScIndex.h"

#include "Common.h"
#include "DataWord.h"
#include "Define.h"
#include "SoundBgm.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"

ENG_REGISTER(ScIndex, [](auto& t) {
    t.Field("se", &ScIndex::se)
        .Field("bgm", &ScIndex::bgm)
        .Field("debug_isRecordingVideo", &ScIndex::debug_isRecordingVideo)
        .Field("urlReview", &ScIndex::urlReview)
        .Field("urlLine", &ScIndex::urlLine)
        .Field("urlGameApp", &ScIndex::urlGameApp)
        .Field("urlPrivacyPolicyJa", &ScIndex::urlPrivacyPolicyJa)
        .Field("urlPrivacyPolicyEn", &ScIndex::urlPrivacyPolicyEn)
        .Handler("touch_btn_sound", &ScIndex::touch_btn_sound)
        .Handler("touch_btn_review", &ScIndex::touch_btn_review)
        .Handler("touch_btn_goLine", &ScIndex::touch_btn_goLine)
        .Handler("touch_btn_gameApp", &ScIndex::touch_btn_gameApp)
        .Handler("touch_btn_privacyPolicy", &ScIndex::touch_btn_privacyPolicy)
        .Handler("touch_whiteBase", &ScIndex::touch_whiteBase)
        .Handler("touch_whiteBaseFront", &ScIndex::touch_whiteBaseFront);
});

void ScIndex::Awake() {
    instance = this;
    Common::playingBaseStageIdSource = [] { return instance ? instance->playingBaseStageId : std::string(); };
    Common::SetInit();
}

void ScIndex::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (m_retryListener) eng::Runtime::Current().scenes.RemoveSceneUnloadedListener(m_retryListener);
}

bool ScIndex::isExtraLastStage() const {
    return playingStage >= 100 && playingStage == int(Define::baseStageIds.size()) + 69;
}

std::string ScIndex::playingStageName() const {
    if (!isExtraStage()) return std::to_string(playingStage);
    return DataWord::nameExtra.data() + std::to_string(playingStage % 100);
}

void ScIndex::SetPage(PageType page) {
    eng::Log::Info("ページ： ", ToString(page));
    currentPage = page;
    eng::Events::Emit("page ", ToString(page));
}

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

void ScIndex::LoadRetry() { eng::Runtime::Current().scenes.LoadScene("Stage" + playingBaseStageId, nullptr); }

void ScIndex::OnUnloadRetry(const std::string& sceneName) {
    // Other scenes finishing their unload do not end a pending retry.
    if (sceneName.rfind("Stage", 0) != 0) return;
    eng::Runtime::Current().scenes.RemoveSceneUnloadedListener(m_retryListener);
    m_retryListener = 0;
    LoadRetry();
}

void ScIndex::LoadEndingScene() {
    backGroundType = BackGroundType::Street;
    eng::Runtime::Current().scenes.LoadScene("Ending", nullptr);
}

void ScIndex::UnloadEndingScene() { eng::Runtime::Current().scenes.UnloadSceneAsync("Ending"); }

void ScIndex::touch_btn_sound() {
    Common::isSound = !Common::isSound;
    eng::Log::Info("ボタン：サウンド ", Common::isSound ? "True" : "False");
    eng::Prefs::SetInt(ToString(SaveKey::IsSound), Common::isSound ? 1 : 0);
    if (soundBtnAction) soundBtnAction();
    if (bgm) bgm->FadeVolum(Common::isSound ? 1.0f : 0.0f, 1.0f);
}

void ScIndex::touch_btn_review() {
    eng::Log::Info(" レビューへ");
    Common::PushedReview();
    eng::Platform::Get().OpenURL(urlReview.empty() ? Define::appUrl() : urlReview);
}

void ScIndex::touch_btn_goLine() {
    eng::Log::Info(" LINEへ ");
    eng::Platform::Get().OpenURL(urlLine);
}

void ScIndex::touch_btn_gameApp() {
    eng::Log::Info(" アプリ一覧へ ");
    eng::Platform::Get().OpenURL(urlGameApp);
}

void ScIndex::touch_btn_privacyPolicy() {
    eng::Log::Info(" プライバシーポリシーへ ");
    eng::Platform::Get().OpenURL(eng::Platform::Get().language() == "ja" ? urlPrivacyPolicyJa : urlPrivacyPolicyEn);
}

void ScIndex::touch_whiteBase() {
    if (whiteBaseAction) whiteBaseAction();
}

void ScIndex::touch_whiteBaseFront() {
    if (whiteBaseFrontAction) whiteBaseFrontAction();
}
