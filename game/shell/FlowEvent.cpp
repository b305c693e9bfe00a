/*
 * Gives each flow event its name as text.
 */
#include "FlowEvent.h"

std::string ToString(FlowEvent event) {
    switch (event) {
        case FlowEvent::StageChosen: return "StageChosen";
        case FlowEvent::NextTouched: return "NextTouched";
        case FlowEvent::RetryTouched: return "RetryTouched";
        case FlowEvent::SelectTouched: return "SelectTouched";
        case FlowEvent::BackKey: return "BackKey";
        case FlowEvent::PageShown: return "PageShown";
        case FlowEvent::StageReleased: return "StageReleased";
        case FlowEvent::Goal: return "Goal";
        case FlowEvent::EndingListReady: return "EndingListReady";
        case FlowEvent::StageNotOpened: return "StageNotOpened";
    }
    // Reached only by a value with no enumerator, such as one cast from 42, which gives "42". With
    // no default label, compilers can warn about an event lacking a case.
    return std::to_string(int(event));
}
