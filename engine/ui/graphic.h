#pragma once
#include "../core/component.h"
#include "../render/renderable.h"

namespace eng {

class RectTransform;
class SdlRenderContext;

/// Base of the UI elements that draw (images, texts). Drawn in tree order under their
/// canvas: later siblings over earlier ones, children over parents.
/// Scene fields of all: color, raycastTarget (takes pointer events; a fully transparent
/// element still does, as invisible blockers are meant to), material ("Normal", "Multiply",
/// "Additive").
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    BlendMode material = BlendMode::Normal;

    RectTransform* rectTransform() const;
    /// A tint multiplied over the colour (a button's pressed and disabled looks).
    Color stateTint() const { return m_stateTint; }
    void SetStateTint(Color tint) { m_stateTint = tint; }
    /// The colour drawn: colour times state tint, alpha times the groups' alpha.
    Color DrawnColor(float groupAlpha) const;

    /// Draws the element; the context's pass maps its canvas's world space to pixels.
    virtual void Paint(SdlRenderContext& context, float groupAlpha) = 0;
    /// Whether a point in the element's local units takes the pointer: its rectangle.
    virtual bool HitLocal(Vec2 local) const;

    void Awake() override;

private:
    Color m_stateTint = Color::White();
};

}  // namespace eng
