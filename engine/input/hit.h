#pragma once
#include <vector>

#include "../core/math.h"
#include "../render/renderable.h"

namespace eng {

class GameObject;

/// One thing under a screen point that may take pointer events.
struct PointerHit {
    GameObject* object = nullptr;
    /// UI hits: larger is on top (canvas order, then tree order). World hits: RenderOrder.
    int uiOrder = 0;
    RenderOrder order;
};

/// A source of pointer targets: the UI layer (images and texts that take input) and the
/// physics world (colliders, triggers included). The router asks every provider; any UI
/// hit beats every world hit.
class PointerHitProvider {
public:
    virtual ~PointerHitProvider() = default;
    virtual bool IsUi() const = 0;
    /// Appends what lies under the screen point (pixels, origin bottom-left).
    virtual void Raycast(Vec2 screen, std::vector<PointerHit>& out) = 0;
    /// The screen point at the centre of what makes the object touchable, if this provider knows it.
    virtual bool ScreenCenterOf(GameObject& object, Vec2& out) { (void)object; (void)out; return false; }

    static void Register(PointerHitProvider* provider);
    static void Unregister(PointerHitProvider* provider);
    static const std::vector<PointerHitProvider*>& All();
};

}  // namespace eng
