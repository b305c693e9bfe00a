/*
 * Starts coroutines on a component and checks when they run, wait, resume and end. The fixture
 * builds one scene with one object and its owner component. A test starts routines through that
 * owner, steps the runtime by fixed frames of 1/60 s, then compares the entries the routines
 * pushed to the shared log. Waiting routines move on as frames are stepped, so the number of
 * frames before each check is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace {

using Log = std::vector<std::string>;

class Owner : public eng::Component {};

struct RoutineTest : ::testing::Test {
    Log log;  // outlives the runtime, whose teardown ends routines
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::GameObject* object = scene->CreateObject("O");
    Owner* owner = object->AddComponent<Owner>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0 / 60);
    }
    // The frame count is read when the entry is made, so it tells on which frame a routine
    // resumed; before the first Frame call it is 0.
    std::string Stamp(const char* what) const {
        return std::string(what) + "@" + std::to_string(runtime.time.frameCount);
    }
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsInGameTime) {
    // Captures of a lambda coroutine live in the closure, not in the coroutine frame. The closure
    // has to be a named local that outlasts each resume; calling a temporary lambda would leave
    // them dangling.
    auto routine = [this]() -> eng::Routine {
        log.push_back(Stamp("start"));
        co_await eng::Wait(0.5);
        log.push_back(Stamp("half"));
        co_await eng::NextFrame();
        log.push_back(Stamp("next"));
    };
    owner->StartRoutine(routine());
    EXPECT_EQ(log, (Log{"start@0"}));
    Frames(40);
    // 0.5 s at 60 frames a second is 30 frames.
    EXPECT_EQ(log, (Log{"start@0", "half@30", "next@31"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndReturns) {
    auto inner = [this]() -> eng::Routine {
        log.push_back(Stamp("inner"));
        co_await eng::Wait(0.1);
        log.push_back(Stamp("inner-done"));
    };
    auto outer = [&, this]() -> eng::Routine {
        log.push_back(Stamp("outer"));
        co_await inner();
        log.push_back(Stamp("outer-done"));
    };
    owner->StartRoutine(outer());
    Frames(10);
    // 0.1 s is 6 frames. Both last entries carry frame 6, so the outer routine goes on in the
    // frame its inner one ends, with no frame lost.
    EXPECT_EQ(log, (Log{"outer@0", "inner@0", "inner-done@6", "outer-done@6"}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrameAndPassesAtOnceWhenTrue) {
    bool flag = true;
    auto routine = [&, this]() -> eng::Routine {
        co_await eng::WaitUntil([&] { return flag; });
        log.push_back(Stamp("first"));
        flag = false;
        co_await eng::WaitUntil([&] { return flag; });
        log.push_back(Stamp("second"));
    };
    owner->StartRoutine(routine());
    Frames(5);
    // The flag is raised after frame 5, so the next check, on frame 6, lets the routine through.
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (Log{"first@0", "second@6"}));
}

TEST_F(RoutineTest, StopByHandleEndsItAndRunsItsGuards) {
    struct Guard {
        Log* log;
        ~Guard() { log->push_back("guard"); }
    };
    auto routine = [this]() -> eng::Routine {
        Guard guard{&log};
        co_await eng::Wait(10);
        log.push_back("never");
    };
    eng::RoutineHandle h = owner->StartRoutine(routine());
    EXPECT_TRUE(h.IsRunning());
    Frames(2);
    owner->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    // No frame has run since StopRoutine, so the guard's destructor must have run inside that
    // call.
    EXPECT_EQ(log, (Log{"guard"}));
    Frames(2);
    EXPECT_EQ(runtime.routines.count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    int ticks = 0;
    auto ticker = [&]() -> eng::Routine {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    };
    owner->StartRoutine(ticker());
    Frames(3);
    object->SetActive(false);
    int stoppedAt = ticks;
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(ticks, stoppedAt);  // reactivation does not bring it back

    owner->StartRoutine(ticker());
    auto handle = object->handle();
    eng::Destroy(object);
    Frames(3);
    EXPECT_EQ(runtime.routines.count(), 0u);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(RoutineTest, StoppingItselfFinishesAtTheNextWait) {
    // Captured by reference and filled in only when StartRoutine returns. The routine's first
    // NextFrame puts off its use of the handle until then.
    eng::RoutineHandle self;
    auto routine = [&, this]() -> eng::Routine {
        co_await eng::NextFrame();
        owner->StopRoutine(self);
        log.push_back("after-stop");  // runs: the stop takes effect at the next wait
        co_await eng::NextFrame();
        log.push_back("never");
    };
    self = owner->StartRoutine(routine());
    eng::RoutineHandle copy = self;
    Frames(4);
    EXPECT_EQ(log, (Log{"after-stop"}));
    EXPECT_FALSE(copy.IsRunning());
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndWaitsFollowTimeScale) {
    // The name is taken by value so that the coroutine frame owns its copy across the wait.
    auto tag = [this](std::string name) -> eng::Routine {
        co_await eng::Wait(0.1);
        log.push_back(name);
    };
    owner->StartRoutine(tag("a"));
    owner->StartRoutine(tag("b"));
    // Set after both waits began, yet it slows them: 12 frames at half speed make 0.1 s.
    eng::Time::SetTimeScale(0.5f);
    Frames(6);  // 0.05 s of game time
    EXPECT_TRUE(log.empty());
    Frames(6);
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    auto bad = []() -> eng::Routine {
        co_await eng::NextFrame();
        throw std::runtime_error("bad step");
    };
    auto good = [this]() -> eng::Routine {
        co_await eng::Wait(0.1);
        log.push_back("good");
    };
    owner->StartRoutine(bad());
    owner->StartRoutine(good());
    Frames(10);
    EXPECT_EQ(log, (Log{"good"}));
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
    object->SetActive(false);
    auto r = []() -> eng::Routine { co_return; };
    EXPECT_FALSE(owner->StartRoutine(r()));
}

}  // namespace
