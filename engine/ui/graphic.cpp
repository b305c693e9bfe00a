/*
 * Holds what the drawn UI elements share: mixing the colour, a default hit test and making sure
 * there is a rectangle to lay out.
 */
#include "graphic.h"

#include "../core/registry.h"
#include "rect_transform.h"

namespace eng {

ENG_REGISTER(Graphic, [](auto& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Field("material", &Graphic::material);
});

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawnColor(float groupAlpha) const {
    return {color.r * m_stateTint.r, color.g * m_stateTint.g, color.b * m_stateTint.b,
            color.a * m_stateTint.a * groupAlpha};
}

bool Graphic::HitLocal(Vec2 local) const {
    RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(local);
}

// Until this has run, rectTransform() can be null on an element added from code, hence the null
// check in HitLocal.
void Graphic::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

}  // namespace eng
