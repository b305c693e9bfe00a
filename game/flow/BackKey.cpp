#include "BackKey.h"

#include <array>

namespace {

// One row per state, in the order of FlowState.
constexpr std::array<BackAction, kFlowStateCount> kByState = {
    BackAction::Ignore,          // Starting
    BackAction::Quit,            // Title
    BackAction::CloseRearPanel,  // TopMenu
    BackAction::Ignore,          // Leaving
    BackAction::Ignore,          // Entering
    BackAction::LeaveToTop,      // Playing
    BackAction::CloseRearPanel,  // GameMenu
    BackAction::LeaveToTop,      // Clearing
    BackAction::LeaveToTop,      // Cleared
    BackAction::LeaveToTop,      // Walking
    BackAction::LeaveToTop,      // Failed
    BackAction::Ignore,          // Retrying
    BackAction::Ignore,          // EndingIn
    BackAction::LeaveToTop,      // Ending
};

}  // namespace

BackAction BackKeyAction(FlowState state, PanelsOpen panels) {
    // A message over everything closes first, then an enlarged item, before the page acts.
    if (panels.front) return BackAction::CloseFrontPanel;
    if (panels.item) return BackAction::CloseRearPanel;
    return kByState[size_t(state)];
}

std::string ToString(BackAction action) {
    switch (action) {
        case BackAction::Ignore: return "Ignore";
        case BackAction::Quit: return "Quit";
        case BackAction::CloseFrontPanel: return "CloseFrontPanel";
        case BackAction::CloseRearPanel: return "CloseRearPanel";
        case BackAction::LeaveToTop: return "LeaveToTop";
    }
    return std::to_string(int(action));
}
