/*
 * Registers the small helper components of a stage and implements the drag relay. Start looks up
 * the target's drag handlers once and sorts them into three lists; after that, each begin, drag or
 * end event goes to the matching list in the target's component order.
 */
#include "CollisionSender.h"
#include "DragEventSender.h"
#include "EditorAids.h"
#include "TriggerSender.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

ENG_REGISTER(CollisionSender, [](auto&) {});
ENG_REGISTER(TriggerSender, [](auto&) {});
ENG_REGISTER(DragEventSender, [](auto& t) { t.Field("targetGO", &DragEventSender::targetGO); });
ENG_REGISTER(EditingObject, [](auto& t) { t.Field("editingStageId", &EditingObject::editingStageId); });
ENG_REGISTER(Gizmo, [](auto& t) { t.Field("gizmoSize", &Gizmo::gizmoSize).Field("gizmoColor", &Gizmo::gizmoColor); });

void DragEventSender::Start() {
    // Emptied first, so that running Start again does not list a handler twice.
    m_parentDragHandlers.clear();
    m_parentBeginDragHandlers.clear();
    m_parentEndDragHandlers.clear();
    if (!targetGO) {
        eng::Log::Error("DragEventSender on ", gameObject().Path(), ": targetGO is not set");
        return;
    }
    // The lists keep plain pointers to components the target owns, so they are valid only as long
    // as those components live. Components added to the target later are not included.
    for (auto& c : targetGO->components()) {
        // One component may implement several of the interfaces and then enters several lists; the
        // cast gives null for those it lacks.
        if (auto* h = dynamic_cast<eng::IDragHandler*>(c.get())) m_parentDragHandlers.push_back(h);
        if (auto* h = dynamic_cast<eng::IBeginDragHandler*>(c.get())) m_parentBeginDragHandlers.push_back(h);
        if (auto* h = dynamic_cast<eng::IEndDragHandler*>(c.get())) m_parentEndDragHandlers.push_back(h);
    }
    // The target must take all three, or a drag would begin and never end.
    if (m_parentDragHandlers.empty() || m_parentBeginDragHandlers.empty() || m_parentEndDragHandlers.empty())
        eng::Log::Error("DragEventSender on ", gameObject().Path(), ": ", targetGO->Path(),
                        " must handle begin-drag, drag and end-drag");
}

// The same event object is passed on, so the handlers see the original pointer data. With no
// target the list is empty and the drag goes nowhere.
void DragEventSender::OnBeginDrag(eng::PointerEventData& e) {
    for (auto* h : m_parentBeginDragHandlers) h->OnBeginDrag(e);
}

void DragEventSender::OnDrag(eng::PointerEventData& e) {
    for (auto* h : m_parentDragHandlers) h->OnDrag(e);
}

void DragEventSender::OnEndDrag(eng::PointerEventData& e) {
    for (auto* h : m_parentEndDragHandlers) h->OnEndDrag(e);
}
