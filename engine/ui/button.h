#pragma once
#include "../core/registry.h"
#include "../input/pointer.h"

namespace eng {

class Graphic;

/// A pressable UI element: a click (press and release on it) runs onClick while it is
/// interactable (and every canvas group above it is). Its target graphic is tinted by its
/// state, fading over fadeDuration.
/// Scene fields: interactable, onClick (a binding such as "ScIndex.touch_stage(3)"),
/// targetGraphic (default: the graphic on the same object), normalColor, pressedColor,
/// disabledColor, fadeDuration.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerExitHandler,
               public IPointerEnterHandler {
public:
    bool interactable = true;
    Binding onClick;
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    /// Interactable here and in every group above.
    bool IsInteractable() const;
    bool isPressed() const { return m_pressed && m_inside; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TargetTint() const;
    Graphic* Target() const;

    bool m_pressed = false;
    bool m_inside = false;
    Color m_tint = Color::White();
};

}  // namespace eng
