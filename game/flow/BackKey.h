#pragma once
#include <string>

#include "FlowState.h"

// What the device back key does. Panels over the page come first: a front panel (message or
// presentation) closes, then an enlarged item; otherwise the road's state decides.
enum class BackAction {
    Ignore,          // a stage or the ending is on its way in, or the retry curtain is down
    Quit,            // the top page
    CloseFrontPanel, // runs the front backdrop's action
    CloseRearPanel,  // runs the rear backdrop's action: the item panel or an open menu
    LeaveToTop,      // back to the stage select, as its button does
};

struct PanelsOpen {
    bool front = false;  // the message or the presentation panel
    bool item = false;   // the item panel
};

BackAction BackKeyAction(FlowState state, PanelsOpen panels);

std::string ToString(BackAction action);
