#pragma once
#include "FrontPanel.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// Presents the series of Pombo game apps, with a link to their store list and a Close button.
// Opens on the front backdrop, over every other panel, when the game comes back after a long
// pause.
class PresentationPanel : public FrontPanel {
public:
    // Scene-configured.
    eng::Text* appTx = nullptr;
    eng::Text* closeBtnTx = nullptr;
    // At game start.
    void Init();
    // Without animation the panel stands there at once, silently.
    void OpenPanel(bool isAnimation);
    void touch_close() { ClosePanel(); }
};
