#pragma once
#include <string>

#include "engine/core/component.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

// Shares a short text about the player's progress, ended by the app's own line, through the
// platform's share sheet; after the ending with the game-clear picture and both store links.
// Where the share sheet is only the clipboard (desktop), a short notice says so.
class SNSManager : public eng::Component {
public:
    // The text being shared; rebuilt on every share.
    std::string sendTx;
    // Scene-configured, may be absent: the notice a share leaves ("Copied to the clipboard").
    eng::CanvasGroup* noticeGroup = nullptr;
    eng::Text* noticeTx = nullptr;

    static constexpr const char* kShareImageName = "/shareimage.png";
    static constexpr float kNoticeSeconds = 1.6f;

    // firstTx (may be empty) above the app's line; with imgPath, the store links and the
    // picture at that path.
    void set_sns(std::string firstTx, const std::string& imgPath);
    void share_tx();
    void LoadImg(const std::string& streamAssetsImagePath);
    void share_img(const std::string& filePath);

    // The path the picture is copied to before it is shared.
    static std::string ShareImagePath();

    void Awake() override;

private:
    eng::Routine DoLoadImg(std::string path);
    eng::Routine DoShowNotice(std::string notice);
    void ShowNotice();

    eng::RoutineHandle m_loadRoutine;
    eng::RoutineHandle m_noticeRoutine;
};
