/*
 * Turns a flow state into its name; the table must keep the enum's order, and values outside it
 * give their number.
 */
#include "FlowState.h"

#include <array>

std::string ToString(FlowState state) {
    constexpr std::array<const char*, kFlowStateCount> names = {
        "Starting", "Title",   "TopMenu", "Leaving", "Entering", "Playing", "GameMenu",
        "Clearing", "Cleared", "Walking", "Failed",  "Retrying", "EndingIn", "Ending"};
    return size_t(state) < names.size() ? names[size_t(state)] : std::to_string(int(state));
}
