#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer.h"

// Passes the drags its element receives on to the drag handlers of another object, so a small
// handle can drag a big prop.
class DragEventSender : public eng::Component,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler,
                        public eng::IEndDragHandler {
public:
    eng::GameObject* targetGO = nullptr;
    std::vector<eng::IDragHandler*> m_parentDragHandlers;
    std::vector<eng::IBeginDragHandler*> m_parentBeginDragHandlers;
    std::vector<eng::IEndDragHandler*> m_parentEndDragHandlers;

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
};
