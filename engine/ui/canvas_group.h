#pragma once
#include "../core/component.h"

namespace eng {

/// Fades, disables or lets pointers through a whole UI subtree at once.
/// Scene fields: alpha, interactable, blocksRaycasts.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the enabled groups' alphas from the object up.
    static float AlphaAt(const GameObject& object);
    /// False when an enabled group above (or on) the object is not interactable.
    static bool InteractableAt(const GameObject& object);
    /// False when an enabled group above (or on) the object lets pointers through.
    static bool BlocksRaycastsAt(const GameObject& object);
};

/// Clips the drawing of everything under the element to its rectangle (axis-aligned on the
/// screen), and pointers outside it do not reach them. No scene fields.
class RectMask : public Component {};

}  // namespace eng
