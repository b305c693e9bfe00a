#pragma once
#include "engine/anim/animation_state.h"

// The listeners a character holds on its skeleton's AnimationState. The skeleton may outlive
// the character, so the character releases them when it goes; they are removed only from the
// state they were added to, and only while the skeleton still plays on it.
struct AnimationListeners {
    eng::AnimationState* state = nullptr;  // where `event` was added
    int event = 0;
    int complete = 0;

    void Release(eng::AnimationState* current) {
        if (state && state == current) {
            if (event) state->onEvent.Remove(event);
            if (complete) state->onComplete.Remove(complete);
        }
        event = complete = 0;
        state = nullptr;
    }
};
