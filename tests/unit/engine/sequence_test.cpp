/*
 * Plays tween sequences on a hand-stepped clock and checks positions, callback order and lifetime.
 * A test builds a timeline from tweens, intervals and callbacks, then steps the runtime's tween
 * manager in eighths of a second. Callbacks made by Mark write the fixture's own time to a shared
 * log, so one comparison covers both order and moment. Sequence errors reach the tests through the
 * log's error listener, which is set up before each test and removed after it.
 */
#include "engine/motion/sequence.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using eng::Ease;
using eng::Sequence;
using eng::Tween;
using Log = std::vector<std::string>;

class SequenceTest : public ::testing::Test {
protected:
    // The listener is static and holds a pointer to this fixture, so TearDown has to clear it
    // before the fixture dies.
    void SetUp() override {
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override { eng::Log::SetErrorListener(nullptr); }

    // Exact binary steps: timeline positions carry no rounding.
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest whole step: 0.375 s gives 3.5, cut to 3 steps. The
        // length must be a multiple of 0.125, or the clock ends up off the time asked for.
        for (int i = 0, n = int(s * 8 + 0.5); i < n; ++i) {
            // The clock moves first, so callbacks fired by this step are stamped with the time at
            // its end.
            now += 0.125;
            runtime.tweens->Advance(0.125, 0.125);
        }
    }
    // The time is read when the callback fires, not when it is made; the label is copied into the
    // closure because the argument is gone by then.
    std::function<void()> Mark(std::string what) {
        return [this, what] {
            char stamp[16];
            std::snprintf(stamp, sizeof stamp, "%.3f ", now);
            log.push_back(stamp + what);
        };
    }
    float X(eng::GameObject* o) const { return o->transform().localPosition().x; }
    float Y(eng::GameObject* o) const { return o->transform().localPosition().y; }

    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::GameObject* box = scene->CreateObject("Box");
    eng::GameObject* other = scene->CreateObject("Other");
    double now = 0;
    Log log;
    std::vector<std::string> errors;
};

TEST_F(SequenceTest, AppendPlaysTweensOneAfterAnother) {
    int completes = 0;
    Sequence seq = eng::CreateSequence()
                       .Append(eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear))
                       .Append(eng::TweenLocalPositionY(box, 1, 0.5f, Ease::Linear))
                       .OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    EXPECT_EQ(runtime.tweens->count(), 1u) << "the children are driven by the sequence";
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(box), 0.5f);
    EXPECT_FLOAT_EQ(Y(box), 0);
    Seconds(0.5);
    EXPECT_EQ(X(box), 1);
    EXPECT_FLOAT_EQ(Y(box), 0.5f);
    Seconds(0.25);
    EXPECT_EQ(Y(box), 1);
    EXPECT_FALSE(seq.IsActive());
    // Runs on past the end to show that completion is not reported a second time.
    Seconds(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalAndCallbacks) {
    // The tween's value goes nowhere; only the moments it starts and completes are of interest.
    auto probe = [&](const char* name, float duration) {
        return eng::TweenValue(0, 1, duration, [](float) {})
            .OnStart(Mark(std::string(name) + " start"))
            .OnComplete(Mark(std::string(name) + " done"));
    };
    Sequence seq = eng::CreateSequence();
    // A and B start at 0, and C, inserted at 1.0, moves the end of the timeline to 1.5. The
    // interval is added from there and ends at 2.0. D waits out its delay until 2.25 and ends at
    // 2.5, which is the duration. Items at time 0 are stamped 0.125 because they fire in the first
    // step.
    seq.AppendCallback(Mark("begin"))
        .Append(probe("A", 0.5f))
        .Join(probe("B", 0.25f))
        .Insert(1.0f, probe("C", 0.5f))
        .AppendInterval(0.5f)
        .InsertCallback(0.75f, Mark("at 0.75"))
        .Append(probe("D", 0.25f).SetDelay(0.25f))
        .AppendCallback(Mark("end"))
        .OnComplete(Mark("sequence done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Seconds(4);
    EXPECT_EQ(log, (Log{"0.125 begin", "0.125 A start", "0.125 B start", "0.250 B done", "0.500 A done",
                        "0.750 at 0.75", "1.000 C start", "1.500 C done", "2.250 D start", "2.500 D done",
                        "2.500 end", "2.500 sequence done"}));
}

TEST_F(SequenceTest, EachChildReadsItsStartWhenTheTimelineReachesIt) {
    eng::CreateSequence()
        .Append(eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear))
        .Append(eng::TweenLocalPositionX(box, 3, 0.5f, Ease::Linear));
    Seconds(0.75);
    // The second tween runs from 1, where the first one ended, to 3, so halfway is 2. Had it read
    // its start on creation, it would run from 0 and stand at 1.5.
    EXPECT_FLOAT_EQ(X(box), 2);
    Seconds(0.25);
    EXPECT_EQ(X(box), 3);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct Case { eng::LoopType type; float x125, y125, x175, y175, xEnd, yEnd; int endCallbacks; };
    // At 1.25 s Restart is 0.25 into its second pass, with x at 0.5 and y back at 0. Yoyo is on
    // its way back at timeline position 0.75, with x still 1 and y at 0.5. Yoyo passes the end
    // callback forwards only once, so it counts 1 where Restart counts 2.
    const Case cases[] = {{eng::LoopType::Restart, 0.5f, 0, 1, 0.5f, 1, 1, 2},
                          {eng::LoopType::Yoyo, 1, 0.5f, 0.5f, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        // The first case leaves the box at 1, 1, and the tweens take their start from where it
        // stands.
        box->transform().SetLocalPosition({0, 0, 0});
        int endCallbacks = 0, completes = 0;
        eng::CreateSequence()
            .Append(eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear))
            .Append(eng::TweenLocalPositionY(box, 1, 0.5f, Ease::Linear))
            .AppendCallback([&] { ++endCallbacks; })
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completes; });
        Seconds(1.25);
        EXPECT_FLOAT_EQ(X(box), c.x125) << int(c.type);
        EXPECT_FLOAT_EQ(Y(box), c.y125) << int(c.type);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(X(box), c.x175) << int(c.type);
        EXPECT_FLOAT_EQ(Y(box), c.y175) << int(c.type);
        Seconds(0.25);
        EXPECT_EQ(X(box), c.xEnd) << int(c.type);
        EXPECT_EQ(Y(box), c.yEnd) << int(c.type);
        EXPECT_EQ(endCallbacks, c.endCallbacks) << int(c.type);
        EXPECT_EQ(completes, 1) << int(c.type);
    }
}

TEST_F(SequenceTest, YoyoTakesOneValueBackThroughEveryStep) {
    int starts = 0;
    eng::CreateSequence()
        .InsertCallback(0, [&] { ++starts; })
        .Append(eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear))
        .Append(eng::TweenLocalPositionX(box, 3, 0.5f, Ease::Linear))
        .SetLoops(3, eng::LoopType::Yoyo);
    struct Step { double advance; float x; };
    // Total times are 0.75, 1.25, 1.625, 1.75, 2, 2.25 and 3. The second pass runs backwards, so
    // 1.625 is timeline position 0.375, where x is 0.75. Each step back must use the start value
    // its tween read on the first pass.
    const Step steps[] = {{0.75, 2}, {0.5, 2}, {0.375, 0.75f}, {0.125, 0.5f}, {0.25, 0}, {0.25, 0.5f}, {0.75, 3}};
    double t = 0;
    for (const Step& s : steps) {
        Seconds(s.advance);
        t += s.advance;
        EXPECT_FLOAT_EQ(X(box), s.x) << "at " << t;
    }
    EXPECT_EQ(starts, 2) << "a callback fires on every forward pass";
}

TEST_F(SequenceTest, DelayAndEaseApplyToTheWholeTimeline) {
    eng::CreateSequence()
        .Append(eng::TweenLocalPositionX(box, 1, 1, Ease::Linear))
        .SetDelay(0.5f)
        .SetEase(Ease::InQuad);
    Seconds(0.5);
    EXPECT_EQ(X(box), 0);
    Seconds(0.5);
    // Half of the timeline has passed after the delay, and InQuad turns 0.5 into 0.25. The child
    // is linear and adds no easing of its own.
    EXPECT_FLOAT_EQ(X(box), 0.25f);
    Seconds(0.5);
    EXPECT_EQ(X(box), 1);
}

TEST_F(SequenceTest, DeactivatingAChildsObjectKillsOnlyThatChild) {
    Tween boxes = eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear);
    Sequence seq = eng::CreateSequence()
                       .Append(boxes)
                       .Append(eng::TweenLocalPositionX(other, 1, 0.5f, Ease::Linear))
                       .AppendCallback(Mark("end"));
    Seconds(0.25);
    box->SetActive(false);
    EXPECT_FALSE(boxes.IsActive());
    EXPECT_TRUE(seq.IsActive());
    Seconds(1);
    EXPECT_FLOAT_EQ(X(box), 0.5f);
    EXPECT_EQ(X(other), 1);
    // The dead child keeps its place in the timeline: the other tween still runs from 0.5 to 1.0,
    // and the end callback isn't pulled forward.
    EXPECT_EQ(log, (Log{"1.000 end"}));
    // A killed tween must also give up its link to the object, or the count would stay above 0.
    EXPECT_EQ(box->linkCount(), 0);
}

TEST_F(SequenceTest, LinkedSequenceDiesWithItsObject) {
    Sequence seq = eng::CreateSequence()
                       .Append(eng::TweenLocalPositionX(other, 1, 0.5f, Ease::Linear))
                       .AppendCallback(Mark("end"))
                       .OnKill(Mark("killed"))
                       .SetLink(box);
    Seconds(0.25);
    box->SetActive(false);
    Seconds(1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FLOAT_EQ(X(other), 0.5f) << "its children stop where they stand";
    // The kill happens inside SetActive. Had it waited for the next step, the stamp would be
    // 0.375.
    EXPECT_EQ(log, (Log{"0.250 killed"}));
    EXPECT_EQ(other->linkCount(), 0);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsItThere) {
    // Declared before the chain is built, since the callback captures this variable by reference
    // in order to kill it.
    Sequence seq = eng::CreateSequence();
    seq.Append(eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear))
        .AppendCallback([&] { seq.Kill(); })
        .AppendCallback(Mark("after the kill"))
        .Append(eng::TweenLocalPositionX(other, 1, 0.5f).OnStart(Mark("other start")))
        .OnComplete(Mark("complete"))
        .OnKill(Mark("killed"));
    Seconds(2);
    // The second callback is due at the same moment and still doesn't run. A kill reports OnKill
    // but not OnComplete.
    EXPECT_EQ(log, (Log{"0.500 killed"}));
    EXPECT_EQ(X(box), 1);
    EXPECT_EQ(X(other), 0);
    EXPECT_EQ(runtime.tweens->count(), 0u);
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimelineOnce) {
    Sequence seq = eng::CreateSequence()
                       .InsertCallback(0.25f, Mark("at 0.25"))
                       .Append(eng::TweenLocalPositionX(box, 1, 0.5f))
                       .Append(eng::TweenLocalPositionY(box, 2, 0.5f))
                       .AppendCallback(Mark("end"))
                       .SetLoops(2)
                       .OnComplete(Mark("complete"));
    Seconds(0.125);
    seq.Complete();
    Seconds(1);
    // Complete is called at 0.125, so the remaining callbacks of both loops run in order within
    // that call and share its stamp. The second that follows adds nothing.
    EXPECT_EQ(log, (Log{"0.125 at 0.25", "0.125 end", "0.125 at 0.25", "0.125 end", "0.125 complete"}));
    EXPECT_EQ(X(box), 1);
    EXPECT_EQ(Y(box), 2);
}

TEST_F(SequenceTest, CompletingFromACallbackDoesNotRunTheCallbackAgain) {
    Sequence seq = eng::CreateSequence();
    seq.AppendInterval(0.25f)
        .AppendCallback([&] {
            // Logged before Complete, which runs the rest of the timeline from within this
            // callback. If this callback counted as still due, it would be entered again.
            Mark("completing")();
            seq.Complete();
        })
        .Append(eng::TweenLocalPositionX(box, 1, 0.5f))
        .AppendCallback(Mark("end"))
        .OnComplete(Mark("complete"));
    Seconds(1);
    EXPECT_EQ(log, (Log{"0.250 completing", "0.250 end", "0.250 complete"}));
    EXPECT_EQ(X(box), 1);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Sequence inner = eng::CreateSequence()
                         .Append(eng::TweenLocalPositionX(box, 1, 0.25f, Ease::Linear))
                         .Append(eng::TweenLocalPositionY(box, 1, 0.25f, Ease::Linear));
    Sequence outer =
        eng::CreateSequence().AppendInterval(0.25f).Append(inner).Append(eng::TweenScale(box, 2, 0.25f, Ease::Linear));
    // 0.25 of interval, 0.5 of inner sequence and 0.25 of scaling. The inner sequence is driven by
    // its parent, so the manager counts only one.
    EXPECT_FLOAT_EQ(outer.Duration(), 1);
    EXPECT_EQ(runtime.tweens->count(), 1u);
    Seconds(0.5);
    EXPECT_EQ(X(box), 1);
    EXPECT_EQ(Y(box), 0);
    Seconds(0.25);
    EXPECT_EQ(Y(box), 1);
    EXPECT_EQ(box->transform().localScale().x, 1);
    Seconds(0.25);
    EXPECT_EQ(box->transform().localScale().x, 2);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, YoyoParentPlaysANestedLoopBackwardsWithoutItsCallbacks) {
    int passes = 0;
    Sequence inner = eng::CreateSequence()
                         .Append(eng::TweenLocalPositionX(box, 1, 0.25f, Ease::Linear))
                         .InsertCallback(0.1f, [&] { ++passes; })
                         .SetLoops(2);
    eng::CreateSequence().Append(inner).SetLoops(3, eng::LoopType::Yoyo);
    // The inner sequence lasts 0.5 s, so each outer pass takes four frames. At frame 1 the inner
    // loop restarts, which shows as 0 rather than 1; only its last pass ends on 1. Frames 4 to 7
    // run backwards.
    const float xs[] = {0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 0, 0.5f, 0, 0.5f, 1};
    // The callback at 0.1 fires in the first frame of each inner pass, but not in frames 4 to 7,
    // where the count stays at 2.
    const int passesSoFar[] = {1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4};
    for (int frame = 0; frame < 12; ++frame) {
        Seconds(0.125);
        EXPECT_FLOAT_EQ(X(box), xs[frame]) << "frame " << frame;
        EXPECT_EQ(passes, passesSoFar[frame]) << "frame " << frame;
    }
}

TEST_F(SequenceTest, CallbackOnlySequenceFinishesOnItsFirstFrame) {
    // The timeline has no length, so both callbacks are due in the first step and keep the order
    // in which they were added.
    Sequence seq = eng::CreateSequence().AppendCallback(Mark("one")).AppendCallback(Mark("two"));
    Seconds(0.125);
    EXPECT_EQ(log, (Log{"0.125 one", "0.125 two"}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, RefusesAdditionsThatCannotWork) {
    Sequence seq = eng::CreateSequence().Append(eng::TweenLocalPositionX(box, 1, 0.5f));
    Tween running = eng::TweenLocalPositionX(other, 1, 0.5f);
    Tween taken = eng::TweenLocalPositionY(other, 1, 0.5f);
    Sequence second = eng::CreateSequence().Append(taken);
    seq.Append(taken);   // already in a sequence
    seq.Append(seq);     // itself
    second.Append(seq);  // fine: it holds seq now
    seq.Append(second);  // a cycle
    // Three of the four additions are refused; second.Append(seq) is the one that works.
    EXPECT_EQ(errors.size(), 3u);
    Seconds(0.125);
    seq.Append(eng::TweenScale(box, 2, 1));  // seq sits inside `second` now
    second.Append(running);                  // both started
    EXPECT_EQ(errors.size(), 5u);
    for (const std::string& e : errors) EXPECT_EQ(e.rfind("Sequence.Append: ", 0), 0u) << e;
    // Two halves, taken and seq: a refused addition leaves the duration as it was.
    EXPECT_FLOAT_EQ(second.Duration(), 1);
}

}  // namespace
