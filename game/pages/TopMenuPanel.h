#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The menu of the top page: the sound switch with its mark, the privacy policy, sharing the
// game itself, and Close. It opens over the main controller's rear backdrop.
class TopMenuPanel : public eng::Component {
public:
    // Scene-configured. 0: sound on, 1: sound off.
    std::vector<eng::SpriteRef> soundMarkSps;
    eng::Image* soundMarkImg = nullptr;
    eng::Text* privacyPolicyTx = nullptr;
    // The panel that scales open and shut (the root's rectangle when unset).
    eng::RectTransform* itemPanelTf = nullptr;

    // Run-time: the main controller's rear backdrop, taken at Init.
    eng::Image* whiteBase = nullptr;
    bool isOpen = false;

    // At game start: takes the panel's rectangle and the backdrop, hides the panel.
    void Init();
    void OpenPanel();
    void ClosePanel();
    void touch_close() { ClosePanel(); }
    void SetSoundMark();

private:
    eng::GameObject* Panel() const;
    eng::Routine DoOpenPanel();
    eng::Routine DoClosePanel();

    eng::RoutineHandle m_routine;
    bool m_closing = false;
};
