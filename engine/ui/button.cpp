/*
 * Tracks pointer events as a pressed and an inside flag, and turns them with the interactable
 * state into a tint for the target graphic. Awake and OnEnable set the tint at once, while Update
 * fades towards it. The click itself arrives as its own event and does not depend on the flags.
 */
#include "button.h"

#include <cmath>

#include "../core/time.h"
#include "canvas_group.h"
#include "graphic.h"

namespace eng {

ENG_REGISTER(Button, [](auto& t) {
    t.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("fadeDuration", &Button::fadeDuration).Range(kDuration);
});

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

Color Button::TargetTint() const {
    if (!IsInteractable()) return disabledColor;
    if (isPressed()) return pressedColor;
    return normalColor;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    m_inside = true;
}

// Clears the flag even when the button was disabled during the press, so it cannot stay pressed.
void Button::OnPointerUp(PointerEventData&) { m_pressed = false; }

void Button::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    e.used = true;
    onClick.Invoke();
}

// Only the inside flag drops, so sliding back on before release shows the pressed colour again.
void Button::OnPointerExit(PointerEventData&) { m_inside = false; }

void Button::OnPointerEnter(PointerEventData&) { m_inside = true; }

void Button::Awake() {
    m_tint = TargetTint();
    if (Graphic* g = Target()) g->SetStateTint(m_tint);
}

void Button::OnEnable() {
    // Back on screen in its resting look, not halfway through an old fade.
    m_pressed = false;
    m_tint = TargetTint();
    if (Graphic* g = Target()) g->SetStateTint(m_tint);
}

void Button::OnDisable() {
    m_pressed = false;
    if (Graphic* g = Target()) g->SetStateTint(Color::White());
}

void Button::Update() {
    Color want = TargetTint();
    if (m_tint == want) return;
    float dt = Time::unscaledDeltaTime();
    // With dt 0.02 and a fade of 0.1, k is 0.2, so a channel going from 1 to 0.78 moves to 0.956.
    // The cap at 1 stops a long frame from overshooting.
    float k = fadeDuration > 0 ? std::min(1.0f, dt / fadeDuration) : 1.0f;
    // Moves a share of the way each frame; close enough is there.
    m_tint = Color::Lerp(m_tint, want, k);
    // Moving by a share only creeps closer, so without this snap the early return above might not
    // be reached for many frames.
    if (std::fabs(m_tint.r - want.r) + std::fabs(m_tint.g - want.g) + std::fabs(m_tint.b - want.b) +
            std::fabs(m_tint.a - want.a) < 0.01f)
        m_tint = want;
    if (Graphic* g = Target()) g->SetStateTint(m_tint);
}

}  // namespace eng
