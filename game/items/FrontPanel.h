#pragma once
#include "engine/core/component.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

// What the message and presentation panels share: they open on the front backdrop, over
// every other panel, and the backdrop and back key close them once they are fully open.
class FrontPanel : public eng::Component {
public:
    // The panel itself (the root's rectangle when unset).
    eng::RectTransform* itemPanelTf = nullptr;
    // The main controller's front backdrop, taken at Init.
    eng::Image* whiteBase = nullptr;
    // The main controller's back key gives an open front panel priority over every page.
    bool isOpen = false;

    void ClosePanel();

protected:
    // At game start: the panel's rectangle and the backdrop; the panel starts hidden.
    void TakeBackdrop(const char* panelName);
    // Animated: "open", the backdrop fades from clear to white 0.7 and the panel grows from
    // nothing over 0.2 s; else both stand there at once, silently.
    void Open(bool isAnimation);

private:
    eng::GameObject* Panel();
    eng::Routine DoOpenPanel(bool isAnimation);
    // "close", the backdrop fades out and the panel shrinks to 0.4 over 0.12 s.
    eng::Routine DoClosePanel();

    eng::RoutineHandle m_routine;
    bool m_isClosing = false;
};
