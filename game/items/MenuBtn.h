#pragma once
#include "engine/core/component.h"
#include "game/motion/TweenAssistance.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The menu button shared by the top page and the stages, with its "Hint Update!" badge.
// A tap goes to ScIndex.touch_btn_menu (bound in the scene).
class MenuBtn : public eng::Component {
public:
    eng::Image* img = nullptr;
    TweenAssistance* hintUpdate = nullptr;
    eng::Text* hintUpdateTx = nullptr;

    // Colour by page and stage, activate, interactable, pop to scale 1 over 0.2 s.
    void ShowMenuBtn();
    // Shrinks over duration and deactivates; non-interactable at once. Nothing if hidden.
    void HideMenuBtn(float duration);
    void on_btn();
    void off_btn();
    void ShowHintUpdate();

    void Start() override;

private:
    void SetInteractable(bool interactable);
    eng::Routine DoHideMenuBtn(float duration);
    eng::Routine DoShowHintUpdate();
    eng::RoutineHandle m_hide;
    eng::RoutineHandle m_badge;
};
