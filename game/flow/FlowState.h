#pragma once
#include <string>

// Where the player is on the road of a stage. The page (ScIndex.currentPage) says who has the
// input; the state also says what is under way between pages.
enum class FlowState {
    Starting,      // the main scene's first frame has not shown the top page yet
    Title,         // the top page (its first-launch flight too)
    TopMenu,       // the top menu over it
    Leaving,       // the top page folds away for the chosen stage
    Entering,      // the stage is loaded and the background brings it in
    Playing,       // the hero is released: its entrance roll, play, the tutorial's notes
    GameMenu,      // the game menu over the stage
    Clearing,      // past the goal: the stage slides out under the clear label
    Cleared,       // the stage-clear page
    Walking,       // next: on to the following stage, until its hero is released
    Failed,        // the mistake page over the stage
    Retrying,      // the stage reloads under the curtain
    EndingIn,      // after the last main stage: the ending comes in and plays
    Ending,        // the ending's list is up
};

inline constexpr int kFlowStateCount = int(FlowState::Ending) + 1;

std::string ToString(FlowState state);
