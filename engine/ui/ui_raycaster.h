#pragma once
#include "../input/hit.h"

namespace eng {

class Graphic;

/// The UI's pointer targets: the graphics with raycastTarget under a screen point, on
/// every enabled root canvas, inside their rectangular masks, not under a group that lets
/// pointers through. Later in drawing order is on top. Registered with the pointer router
/// for the whole run.
class UiRaycaster : public PointerHitProvider {
public:
    static UiRaycaster& Get();
    bool IsUi() const override { return true; }
    void Raycast(Vec2 screen, std::vector<PointerHit>& out) override;
    /// The centre of the object's rectangle, for objects in a canvas.
    bool ScreenCenterOf(GameObject& object, Vec2& out) override;
};

/// False when every renderer or UI graphic on the object is switched off or fully
/// transparent (group alphas included); true when it has none (a collider or a container
/// stays touchable). For the automation runner's "hidden" check.
bool IsRenderedVisible(GameObject& object);

}  // namespace eng
