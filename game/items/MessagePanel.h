#pragma once
#include <string>

#include "FrontPanel.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// One text with an OK button, over every other panel ("It's full of items!"). It uses the
// front backdrop, so a game menu or an item panel beneath keeps its own backdrop and action.
class MessagePanel : public FrontPanel {
public:
    // Scene-configured.
    eng::Text* bodyTx = nullptr;
    // At game start.
    void Init();
    void OpenPanel(const std::string& textStr);
    // OK works from the moment the panel shows, the backdrop and back key once it is open.
    void touch_ok() { ClosePanel(); }

    void OnDestroy() override;
};
