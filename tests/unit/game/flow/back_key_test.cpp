#include "game/flow/BackKey.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// What the key does in every state of the road, with nothing over the page.
TEST(BackKey, EveryStateHasOneAnswer) {
    struct Case {
        FlowState state;
        BackAction action;
    };
    const Case cases[] = {
        {FlowState::Starting, BackAction::Ignore},
        {FlowState::Title, BackAction::Quit},
        {FlowState::TopMenu, BackAction::CloseRearPanel},
        // Before the hero is released the key waits, whether the stage was chosen or is loading.
        {FlowState::Leaving, BackAction::Ignore},
        {FlowState::Entering, BackAction::Ignore},
        // From the release on it goes back to the stage select, the tutorial's notes included.
        {FlowState::Playing, BackAction::LeaveToTop},
        {FlowState::GameMenu, BackAction::CloseRearPanel},
        {FlowState::Clearing, BackAction::LeaveToTop},
        {FlowState::Cleared, BackAction::LeaveToTop},
        // Next is no entrance from the stage select: its walk and chapter fade can be left.
        {FlowState::Walking, BackAction::LeaveToTop},
        {FlowState::Failed, BackAction::LeaveToTop},
        {FlowState::Retrying, BackAction::Ignore},
        // The ending takes the key only once its list is up.
        {FlowState::EndingIn, BackAction::Ignore},
        {FlowState::Ending, BackAction::LeaveToTop},
    };
    std::set<FlowState> covered;
    for (const Case& c : cases) {
        EXPECT_EQ(BackKeyAction(c.state, {}), c.action) << ToString(c.state) << " gives " << ToString(BackKeyAction(c.state, {}));
        covered.insert(c.state);
    }
    EXPECT_EQ(int(covered.size()), kFlowStateCount) << "a state of the road has no answer here";
}

// A panel over the page comes first, in every state: a message or the presentation (on the
// front backdrop) before an enlarged item, and either before the page.
TEST(BackKey, PanelsOverThePageCloseFirst) {
    for (int i = 0; i < kFlowStateCount; ++i) {
        const auto state = FlowState(i);
        SCOPED_TRACE(ToString(state));
        EXPECT_EQ(BackKeyAction(state, {.front = true, .item = false}), BackAction::CloseFrontPanel);
        EXPECT_EQ(BackKeyAction(state, {.front = true, .item = true}), BackAction::CloseFrontPanel);
        EXPECT_EQ(BackKeyAction(state, {.front = false, .item = true}), BackAction::CloseRearPanel);
    }
}

}  // namespace
