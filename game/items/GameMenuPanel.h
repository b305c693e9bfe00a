#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class HintController;

// The in-stage menu: the stage label, the sound switch, the current hint (behind the hint
// button until revealed once; reveals are stored per stage) and Select, Retry, Share.
class GameMenuPanel : public eng::Component {
public:
    // Scene-configured.
    eng::GameObject* hintBox = nullptr;
    eng::Text* hintTxt = nullptr;
    eng::GameObject* hintBtn = nullptr;
    // 0: sound on, 1: sound off.
    std::vector<eng::SpriteRef> soundMarkSps;
    eng::Image* soundMarkImg = nullptr;
    eng::Text* stageTxt = nullptr;

    // Run-time.
    bool isOpen = false;
    // The menu showed the current hint's text since that hint was last passed.
    bool isJustLookHint = false;
    eng::RectTransform* itemPanelTf = nullptr;
    // The main controller's rear backdrop.
    eng::Image* whiteBase = nullptr;
    HintController* hint = nullptr;
    // The current hint when the menu opened, or -1.
    int hintState = -1;
    std::string hintPermission;

    // At game start: takes the panel's rectangle and the backdrop, hides the panel.
    void Init();
    // At every stage start.
    void InitStage();
    void OpenPanel();
    void ClosePanel();
    void touch_close() { ClosePanel(); }
    void touch_hint();
    // Switches the page back to Game and hides everything at once.
    void EndPanel();

    void JudgeHint();
    void ShowHint(const std::string& hintStr);
    void ShowHintBtn();
    void SetSoundMark();
    // Whether hint hintNum of the playing stage was revealed; refreshes the cached string.
    bool GetHintPermission(int hintNum);
    void SetHintPermission(int hintNum, bool isPermission);

private:
    // What the open and close routines scale.
    eng::GameObject* Panel() const;
    eng::Routine DoOpenPanel();
    eng::Routine DoClosePanel();

    eng::RoutineHandle m_routine;
    bool m_closing = false;
};
