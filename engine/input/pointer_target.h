#pragma once
#include "../core/component.h"
#include "../core/registry.h"
#include "pointer.h"

namespace eng {

/// Binds an object's pointer events to handlers in the scene file, for props that need no
/// code of their own: { "type": "PointerTarget", "click": "ScStageZ1.TouchLamp" }.
/// Only the bound events stop here; the others go on to the parents. A handler that needs
/// the pointer's position reads Input::currentEvent().
class PointerTarget : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerEventFilter {
public:
    Binding down, up, click, enter, exit, beginDrag, drag, endDrag;

    void OnPointerDown(PointerEventData&) override { down.Invoke(); }
    void OnPointerUp(PointerEventData&) override { up.Invoke(); }
    void OnPointerClick(PointerEventData&) override { click.Invoke(); }
    void OnPointerEnter(PointerEventData&) override { enter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { exit.Invoke(); }
    void OnBeginDrag(PointerEventData&) override { beginDrag.Invoke(); }
    void OnDrag(PointerEventData&) override { drag.Invoke(); }
    void OnEndDrag(PointerEventData&) override { endDrag.Invoke(); }

    bool TakesPointerEvent(PointerEventKind kind) const override { return BindingFor(kind).IsSet(); }
    const Binding& BindingFor(PointerEventKind kind) const;
};

}  // namespace eng
