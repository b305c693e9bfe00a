/*
 * Lets a script find where an object is on screen and act there: ScreenPointOf supplies the point,
 * and Down, Move and Up pass it to the router marked as PointerSource::Script.
 */
#include "input_driver.h"

#include "../core/object.h"
#include "../render/camera.h"
#include "../render/renderable.h"
#include "hit.h"
#include "input.h"

namespace eng {

bool InputDriver::ScreenPointOf(GameObject& object, Vec2& out) {
    const auto& providers = PointerHitProvider::All();
    // Two passes put every UI provider before the world ones, whatever their registration order.
    // Each pass walks a copy, so a change to the list meanwhile cannot break the loop.
    for (bool ui : {true, false})
        for (PointerHitProvider* provider : std::vector<PointerHitProvider*>(providers))
            if (provider->IsUi() == ui && provider->ScreenCenterOf(object, out)) return true;
    Camera* camera = Camera::main();
    // Projection needs a main camera. With one, the call always succeeds, since the object's
    // position is the last resort.
    if (!camera) return false;
    for (Renderable* renderable : object.GetComponents<Renderable>()) {
        Rect bounds;
        if (renderable->isActiveAndEnabled() && renderable->WorldBounds(bounds)) {
            out = camera->WorldToScreenPoint(bounds.center());
            return true;
        }
    }
    out = camera->WorldToScreenPoint(object.transform().position().xy());
    return true;
}

Vec2 InputDriver::CanvasToScreen(Vec2 canvas) { return m_input.CanvasToScreen(canvas); }

GameObject* InputDriver::ObjectAt(Vec2 screen, bool worldOnly) { return PointerRouter::Pick(screen, worldOnly); }

void InputDriver::Down(int pointerId, Vec2 screen) { m_input.router().Down(PointerSource::Script, pointerId, screen); }

void InputDriver::Move(int pointerId, Vec2 screen) { m_input.router().Move(PointerSource::Script, pointerId, screen); }

void InputDriver::Up(int pointerId, Vec2 screen) { m_input.router().Up(PointerSource::Script, pointerId, screen); }

void InputDriver::BackKey() { m_input.PressBackKey(); }

}  // namespace eng
