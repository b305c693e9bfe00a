#pragma once
#include "engine/core/component.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// Presents the series of Pombo game apps, with a link to their store list and a Close button.
// Opens on the front backdrop, over every other panel, when the game comes back after a long
// pause.
class PresentationPanel : public eng::Component {
public:
    // Scene-configured.
    eng::Text* appTx = nullptr;
    eng::Text* closeBtnTx = nullptr;
    // The panel itself (the root's rectangle when unset).
    eng::RectTransform* itemPanelTf = nullptr;
    // The main controller's front backdrop, taken at Init.
    eng::Image* whiteBase = nullptr;
    bool isOpen = false;

    // At game start.
    void Init();
    // Without animation the panel stands there at once, silently.
    void OpenPanel(bool isAnimation);
    void touch_close() { ClosePanel(); }
    void ClosePanel();

private:
    eng::Routine DoOpenPanel(bool isAnimation);
    eng::Routine DoClosePanel();

    eng::RoutineHandle m_routine;
    bool m_isClosing = false;
};
