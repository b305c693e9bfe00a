#pragma once
#include <string>

#include "engine/anim/callback_list.h"

// What happened on the road of a stage, told by the part that saw it: a button, a page, the
// hero at the goal, the ending. The stage flow (game/flow/StageFlow) listens and decides what
// comes next, so none of these parts calls up into the flow or into one another.
enum class FlowEvent {
    // The top page goes to a stage: a ball was touched, or the first launch's logo has flown
    // off (arg: the stage number).
    StageChosen,
    NextTouched,
    RetryTouched,
    SelectTouched,
    // The device back key.
    BackKey,
    // A page or panel took the input (arg: the PageType).
    PageShown,
    // The stage's hero begins its entrance: the player may act once it has rolled in.
    StageReleased,
    // The hero passed the goal line.
    Goal,
    // The ending's list is up and its hand has been shown: from now on back leaves it.
    EndingListReady,
    // A stage scene did not load, or loaded without setting its stage up (arg: the stage
    // number). The error is in the log.
    StageNotOpened,
};

std::string ToString(FlowEvent event);

class FlowEvents {
public:
    // Every part raises here; the flow listens. A rig without a flow drops the event.
    static void Raise(FlowEvent event, int arg = 0) { listeners.Invoke(event, arg); }
    static inline eng::CallbackList<FlowEvent, int> listeners;
};
