#pragma once
#include <string>

#include "engine/core/component.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// One text with an OK button, over every other panel ("It's full of items!"). It uses the
// front backdrop, so a game menu or an item panel beneath keeps its own backdrop and action.
class MessagePanel : public eng::Component {
public:
    // Scene-configured.
    eng::Text* bodyTx = nullptr;
    // The panel itself (the root's rectangle when unset).
    eng::RectTransform* itemPanelTf = nullptr;
    // The main controller's front backdrop, taken at Init.
    eng::Image* whiteBase = nullptr;
    // The main controller's back key gives an open message panel priority over every page.
    bool isOpen = false;

    // At game start.
    void Init();
    void OpenPanel(const std::string& textStr);
    // OK works from the moment the panel shows, the backdrop and back key once it is open.
    void touch_ok() { ClosePanel(); }
    void ClosePanel();

    void OnDestroy() override;

private:
    eng::Routine DoOpenPanel();
    eng::Routine DoClosePanel();

    eng::RoutineHandle m_routine;
    bool m_isClosing = false;
};

// The motion the two front panels share.
namespace FrontPanel {

eng::GameObject* PanelOf(eng::RectTransform* itemPanelTf, eng::GameObject& root);
// Shows the backdrop and the panel. Animated: "open", the backdrop fades from clear to white
// 0.7 and the panel grows from nothing, over 0.2 s; else both are set at once, silently.
eng::Routine DoOpen(eng::Image* backdrop, eng::GameObject* panel, bool isAnimation);
// "close", the backdrop fades out and the panel shrinks to 0.4 over 0.12 s. The caller hides
// them afterwards. The backdrop action must already be removed.
eng::Routine DoClose(eng::Image* backdrop, eng::GameObject* panel);

}  // namespace FrontPanel
