#pragma once
#include "engine/core/object.h"
#include "engine/motion/tween.h"

// Showing, hiding and popping the parts of the pages; a part the scene left unset is skipped.
namespace PageUi {

inline void Show(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void Show(T* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

template <class T>
void SetScale(T* component, float scale) {
    if (component) component->transform().SetLocalScale({scale, scale, 1});
}

template <class T>
void ScaleTo(T* component, float scale, float duration, eng::Ease ease) {
    if (component) eng::TweenScale(&component->gameObject(), scale, duration, ease);
}

}  // namespace PageUi
