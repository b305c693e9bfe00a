/*
 * Links pointer event kinds to the bindings of a PointerTarget and registers those bindings as
 * fields under the names a scene file uses. The router asks TakesPointerEvent, which looks up the
 * binding here, so an unset one lets the event pass to the parents.
 */
#include "pointer_target.h"

namespace eng {

const Binding& PointerTarget::BindingFor(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Down: return down;
        case PointerEventKind::Up: return up;
        case PointerEventKind::Click: return click;
        case PointerEventKind::Enter: return enter;
        case PointerEventKind::Exit: return exit;
        case PointerEventKind::BeginDrag: return beginDrag;
        case PointerEventKind::Drag: return drag;
        case PointerEventKind::EndDrag: return endDrag;
        // PointerTarget implements no scroll interface, so the router rejects it before asking
        // about this kind.
        case PointerEventKind::Scroll: break;
    }
    return click;
}

ENG_REGISTER(PointerTarget, [](auto& t) {
    t.Field("down", &PointerTarget::down)
        .Field("up", &PointerTarget::up)
        .Field("click", &PointerTarget::click)
        .Field("enter", &PointerTarget::enter)
        .Field("exit", &PointerTarget::exit)
        .Field("beginDrag", &PointerTarget::beginDrag)
        .Field("drag", &PointerTarget::drag)
        .Field("endDrag", &PointerTarget::endDrag);
});

}  // namespace eng
