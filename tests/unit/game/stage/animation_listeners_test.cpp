/*
 * Checks how a character's animation listeners are taken off again. Release compares the state
 * that was subscribed to with the one the skeleton plays on now: if they match, both listeners are
 * removed, otherwise neither state is touched. The stored ids return to 0 either way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/skeleton_data.h"
#include "game/stage/AnimationListeners.h"

namespace {

// The tests use only the listener lists, so skeleton data without bones is enough.
std::shared_ptr<const eng::SkeletonData> NoBones() { return std::make_shared<const eng::SkeletonData>(); }

// Adds one event and one complete listener to `state`, as a character's Start and first play do.
AnimationListeners Subscribed(eng::AnimationState& state) {
    AnimationListeners listeners;
    // Release needs this pointer to recognise the state that the two ids belong to.
    listeners.state = &state;
    listeners.event = state.onEvent.Add([](eng::TrackEntry&, const eng::Event&) {});
    listeners.complete = state.onComplete.Add([](eng::TrackEntry&) {});
    return listeners;
}

}  // namespace

TEST(AnimationListeners, ReleaseRemovesBothFromTheStateTheSkeletonStillPlaysOn) {
    eng::AnimationState state(NoBones());
    AnimationListeners listeners = Subscribed(state);
    listeners.Release(&state);
    EXPECT_TRUE(state.onEvent.empty());
    EXPECT_TRUE(state.onComplete.empty());
    EXPECT_EQ(listeners.event, 0);
    EXPECT_EQ(listeners.complete, 0);
    EXPECT_EQ(listeners.state, nullptr);
    listeners.Release(&state);  // a second release finds nothing to do
    EXPECT_TRUE(state.onEvent.empty());
}

TEST(AnimationListeners, ReleaseLeavesOtherStatesAlone) {
    eng::AnimationState old(NoBones());
    eng::AnimationState now(NoBones());
    struct Case {
        const char* name;
        bool subscribed;                   // Start found a state and added to `old`
        eng::AnimationState* current;      // where the skeleton plays when the character goes
    };
    const Case cases[] = {
        {"skeleton moved to another state", true, &now},
        {"skeleton gone", true, nullptr},
        {"never subscribed", false, &now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands for someone else's listener. It must survive Release, even if its id equals one
        // the character holds for `old`.
        const int foreign = now.onEvent.Add([](eng::TrackEntry&, const eng::Event&) {});
        AnimationListeners listeners = c.subscribed ? Subscribed(old) : AnimationListeners{};
        listeners.Release(c.current);
        // When subscribed, `old` keeps its listeners, since Release was given a different state or
        // null.
        EXPECT_EQ(old.onEvent.empty(), !c.subscribed);
        EXPECT_EQ(old.onComplete.empty(), !c.subscribed);
        EXPECT_FALSE(now.onEvent.empty());
        EXPECT_EQ(listeners.event, 0);
        EXPECT_EQ(listeners.complete, 0);
        // Both states are shared by the cases, so leftovers would break the last one, which
        // expects `old` to be empty.
        now.onEvent.Remove(foreign);
        old.onEvent.Clear();
        old.onComplete.Clear();
    }
}
