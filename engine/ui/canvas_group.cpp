/*
 * Works out what the canvas groups from an object up to the root add up to, walking the parent
 * chain afresh on each call and passing over disabled groups. Alphas multiply, so 0.5 under 0.5
 * gives 0.25, while a single refusing group settles either flag. With no group on the way the
 * answers are 1 and true.
 */
#include "canvas_group.h"

#include "../core/registry.h"

namespace eng {

ENG_REGISTER(CanvasGroup, [](auto& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
});

ENG_REGISTER(RectMask, [](auto&) {});

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace eng
