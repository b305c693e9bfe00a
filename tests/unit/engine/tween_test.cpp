/*
 * Drives the tween engine by hand and checks what it writes and reports. Each test gets a fresh
 * runtime with one scene and one object; a builder such as TweenLocalPositionX adds a tween to the
 * current runtime and returns a handle, and the fixture's Frames or Seconds then calls Advance,
 * which moves the values and fires the callbacks. Results are read from the animated value, the
 * handle, the manager's count and the object's linkCount. Two tests step the whole runtime through
 * Frame instead, to bring in the time scale and routines.
 */
#include "engine/motion/tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/motion/curve.h"

namespace {

using eng::Ease;
using eng::Tween;
using eng::Vec3;
using Log = std::vector<std::string>;

// One sixtieth has no finite binary form, so sums of it carry rounding. Tests stepping with it
// compare midway values with a tolerance.
constexpr double kFrame = 1.0 / 60;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this fixture, so errors logged during a test land in its own
        // vector, where a test can count them.
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
    }
    // The listener is static and would otherwise keep pointing at a destroyed fixture when the
    // next test runs.
    void TearDown() override { eng::Log::SetErrorListener(nullptr); }

    // Passes one dt as both scaled and real time, so the time scale plays no part here. The
    // manager is advanced directly, without the rest of a runtime frame.
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) runtime.tweens->Advance(dt, dt);
    }
    // Exact binary steps, so timeline positions in these tests carry no rounding.
    void Seconds(double s) { Frames(int(s * 8 + 0.5), 0.125); }

    // Members are built in declaration order: the scene needs the runtime and the box needs the
    // scene, so these three lines cannot be reordered.
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::GameObject* box = scene->CreateObject("Box");
    std::vector<std::string> errors;
};

// Halfway, x is 1 + (3.3 - 1) * 0.5 = 2.15. After 59 of 60 frames the tween must still be running;
// the last frame must write the target itself, compared with EXPECT_EQ, because start plus
// difference could miss a value like 3.3f by a rounding step.
TEST_F(TweenTest, LocalPositionReachesTargetExactlyAtItsDuration) {
    box->transform().SetLocalPosition({1, 2, 0});
    Tween t = eng::TweenLocalPosition(box, {3.3f, -4.1f, 0.7f}, 1.0f, Ease::Linear);
    Frames(30);
    EXPECT_NEAR(box->transform().localPosition().x, 2.15f, 1e-4f);
    Frames(29);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NE(box->transform().localPosition(), Vec3(3.3f, -4.1f, 0.7f));
    Frames(1);
    EXPECT_EQ(box->transform().localPosition(), Vec3(3.3f, -4.1f, 0.7f));
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(runtime.tweens->count(), 0u);
}

// The target is in world space, so the parent has to be undone: world x 4 under a parent at 10
// with scale 2 is local (4 - 10) / 2 = -3.
TEST_F(TweenTest, WorldPositionTweenLandsInWorldSpaceUnderAScaledParent) {
    eng::GameObject* parent = scene->CreateObject("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    eng::GameObject* child = scene->CreateObject("Child", &parent->transform());
    eng::TweenPosition(child, {4, 6, 0}, 0.5f);
    Seconds(0.5);
    EXPECT_NEAR(child->transform().position().x, 4, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, 6, 1e-4f);
    EXPECT_NEAR(child->transform().localPosition().x, -3, 1e-4f);
}

TEST_F(TweenTest, SingleAxisAndScaleBuildersTouchOnlyTheirPart) {
    box->transform().SetLocalPosition({1, 2, 3});
    // The X and Y tweens run on one object at the same time. If either wrote the whole vector it
    // would undo the other's axis, and z would not be sure to stay 3.
    eng::TweenLocalPositionX(box, 5, 0.25f);
    eng::TweenLocalPositionY(box, -2, 0.25f);
    eng::TweenScale(box, 0.5f, 0.25f);
    Seconds(0.25);
    EXPECT_EQ(box->transform().localPosition(), Vec3(5, -2, 3));
    EXPECT_EQ(box->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    eng::TweenScaleX(box, 2, 0.25f);
    Seconds(0.25);
    EXPECT_EQ(box->transform().localScale(), Vec3(2, 0.5f, 0.5f));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    eng::TweenValue(0, 1, 1, [&](float x) { v = x; });
    Seconds(0.5);
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    // The start is read when the delay runs out, not at creation. The box is moved to 4 during the
    // wait, so after half of the one-second run x is 4 + (10 - 4) * 0.5 = 7. Elapsed still reads 0
    // at the moment the delay ends, as it leaves the delay out.
    Tween t = eng::TweenLocalPositionX(box, 10, 1, Ease::Linear).SetDelay(0.5f);
    bool started = false;
    t.OnStart([&] { started = true; });
    Seconds(0.25);
    box->transform().SetLocalPosition({4, 0, 0});  // moved by someone else while waiting
    Seconds(0.25);
    EXPECT_TRUE(started);
    EXPECT_EQ(box->transform().localPosition().x, 4);
    EXPECT_EQ(t.Elapsed(), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 7);
}

// The second tween's delay equals the first one's duration, so both act in the step at 0.5 s: the
// first must land on 1 before the second reads its start. At 0.75 s x is then 1 + (5 - 1) * 0.5 =
// 3; a start of 0 read at creation would give 2.5.
TEST_F(TweenTest, QueuedTweenStartsFromWhereTheFirstLeftTheObject) {
    eng::TweenLocalPositionX(box, 1, 0.5f, Ease::Linear);
    eng::TweenLocalPositionX(box, 5, 0.5f, Ease::Linear).SetDelay(0.5f);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 3);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 5);
}

// After 0.5 s the tween has run 0.25 s of its 0.5 s loop, hence 0.5. After 1 s it has run 0.75 s,
// which is 0.25 s into the second loop, so the value is 0.5 again. A delay repeated for each loop
// would leave the value behind that.
TEST_F(TweenTest, DelayHoldsTheValueAndCountsOnce) {
    float v = -1;
    Tween t = eng::TweenValue(0, 1, 0.5f, [&](float x) { v = x; }, Ease::Linear).SetDelay(0.25f).SetLoops(2);
    Seconds(0.125);
    EXPECT_EQ(v, -1) << "nothing is written during the delay";
    Seconds(0.375);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(v, 0.5f) << "the second loop starts with no delay";
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.75f);
}

TEST_F(TweenTest, LoopTypes) {
    // The expected values come from a two-loop run from 0 to 1. At 1.25 s, a quarter into the
    // second loop, Restart gives 0.25, Yoyo runs backwards to 1 - 0.25 = 0.75, and Incremental
    // adds the finished loop for 1.25.
    struct Case { eng::LoopType type; float at1_25, at1_5, end; };
    const Case cases[] = {{eng::LoopType::Restart, 0.25f, 0.5f, 1},
                          {eng::LoopType::Yoyo, 0.75f, 0.5f, 0},
                          {eng::LoopType::Incremental, 1.25f, 1.5f, 2}};
    for (const Case& c : cases) {
        float v = 0;
        int completes = 0;
        eng::TweenValue(0, 1, 1, [&](float x) { v = x; }, Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
            ++completes;
        });
        Seconds(1.25);
        EXPECT_FLOAT_EQ(v, c.at1_25) << int(c.type);
        Seconds(0.25);
        EXPECT_FLOAT_EQ(v, c.at1_5) << int(c.type);
        // Takes the time to 2.5 s, past the two loops, so the end value has to hold. It also ends
        // the tween before v and completes, which its callbacks hold by reference, go out of
        // scope.
        Seconds(1);
        EXPECT_FLOAT_EQ(v, c.end) << int(c.type);
        EXPECT_EQ(completes, 1) << int(c.type);
    }
}

TEST_F(TweenTest, LoopingForeverNeverCompletes) {
    float v = 0;
    bool completed = false;
    // A loop count of -1 means no end, so the duration including loops is infinite. 10.25 s is a
    // quarter into the eleventh loop, and Complete has no last loop to jump to, so it finishes the
    // current one at 1.
    Tween t = eng::TweenValue(0, 1, 1, [&](float x) { v = x; }, Ease::Linear).SetLoops(-1).OnComplete([&] {
        completed = true;
    });
    Seconds(10.25);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_TRUE(std::isinf(t.Duration(true)));
    t.Complete();
    EXPECT_EQ(v, 1) << "completing a forever loop finishes the loop playing now";
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompleteOnlyOnce) {
    Log log;
    Tween t = eng::TweenValue(0, 1, 0.5f, [](float) {})
                  .OnStart([&] { log.push_back("start"); })
                  .OnUpdate([&] { log.push_back("update"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    // The 0.5 s tween takes four steps of 0.125 s, hence four updates, with start before the first
    // and complete, then kill, after the last. The other twelve steps must add nothing.
    Seconds(2);
    Log expected = {"start", "update", "update", "update", "update", "complete", "kill"};
    EXPECT_EQ(log, expected);
    t.Complete();
    t.Kill(true);
    EXPECT_EQ(log, expected) << "an ended tween's handle does nothing";
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompleting) {
    Log log;
    Tween t = eng::TweenLocalPositionX(box, 8, 1, Ease::Linear)
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    Seconds(0.5);
    // A plain Kill fires OnKill but not OnComplete and leaves x where half a second took it, 8 *
    // 0.5 = 4. IsComplete stays false, which tells a killed tween from a finished one.
    t.Kill();
    Seconds(1);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 4);
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
}

TEST_F(TweenTest, KillCompletingJumpsToTheEnd) {
    struct Case { float delay; float advance; };
    // The cases are a tween killed midway, one still in its delay, and one never advanced, as
    // Seconds(0) runs no frames. The last two have not read a start value yet, and must still land
    // on 8 and complete once.
    for (Case c : {Case{0, 0.5f}, Case{1, 0.5f}, Case{0, 0}}) {
        box->transform().SetLocalPosition({2, 0, 0});
        int completes = 0;
        Tween t = eng::TweenLocalPositionX(box, 8, 1).SetDelay(c.delay).OnComplete([&] { ++completes; });
        Seconds(c.advance);
        t.Kill(true);
        EXPECT_EQ(box->transform().localPosition().x, 8) << "delay " << c.delay;
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(t.IsComplete());
    }
}

TEST_F(TweenTest, ZeroDurationJumpsOnItsFirstAdvance) {
    box->transform().SetLocalScale({1, 1, 1});
    int completes = 0;
    // Even with zero duration the builder itself writes nothing; the jump and the completion both
    // wait for the first Advance.
    Tween t = eng::TweenScale(box, 3, 0).OnComplete([&] { ++completes; });
    EXPECT_EQ(box->transform().localScale(), Vec3(1, 1, 1)) << "nothing happens before the frame";
    Frames(1);
    EXPECT_EQ(box->transform().localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

// A handle with no tween behind it accepts the whole setter chain and ignores it. SetLink in
// particular must not raise the box's link count, since no tween would ever lower it again.
TEST_F(TweenTest, DefaultHandleIsInert) {
    Tween none;
    none.SetEase(Ease::InQuad).SetDelay(1).SetLoops(3).OnComplete([] {}).SetLink(box);
    none.Kill(true);
    none.Pause();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Elapsed(), 0);
    EXPECT_EQ(box->linkCount(), 0);
}

TEST_F(TweenTest, RotationTurnsTheShortWayAndLandsOnTheGivenAngle) {
    struct Case { float from, to, quarter, half; };
    // From 350 to 10 the raw difference is -340, so the short way is +20: a quarter gives 355 and
    // half gives 360. Angles on the way are not wrapped, but the last write is the angle asked
    // for, 10 and not 370.
    const Case cases[] = {{350, 10, 355, 360}, {10, 350, 5, 0}, {-170, 170, -175, -180}, {0, 90, 22.5f, 45}};
    for (const Case& c : cases) {
        box->transform().SetLocalRotation(c.from);
        eng::TweenLocalRotation(box, c.to, 1, Ease::Linear);
        Seconds(0.25);
        EXPECT_FLOAT_EQ(box->transform().localRotation(), c.quarter) << c.from << " -> " << c.to;
        Seconds(0.25);
        EXPECT_FLOAT_EQ(box->transform().localRotation(), c.half) << c.from << " -> " << c.to;
        Seconds(0.5);
        EXPECT_EQ(box->transform().localRotation(), c.to);
    }
}

TEST_F(TweenTest, FullRotationSpinsTheWholeWay) {
    box->transform().SetLocalRotation(0);
    // Uses the plain difference of 720 degrees. The short way would see no turn at all, as 720 and
    // 0 point the same way.
    eng::TweenLocalRotationFull(box, 720, 1, Ease::Linear);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(box->transform().localRotation(), 360);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(box->transform().localRotation(), 720);
}

TEST_F(TweenTest, WorldRotationUnderARotatedParent) {
    eng::GameObject* parent = scene->CreateObject("Parent");
    parent->transform().SetLocalRotation(30);
    eng::GameObject* child = scene->CreateObject("Child", &parent->transform());
    child->transform().SetLocalRotation(-20);  // world 10
    // The start is read in world space as 30 - 20 = 10, so halfway to -10 is 0. The final local
    // angle takes the parent out again: -10 - 30 = -40.
    eng::TweenRotation(child, -10, 1, Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(child->transform().rotation(), 0, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(child->transform().rotation(), -10, 1e-3f);
    EXPECT_NEAR(child->transform().localRotation(), -40, 1e-3f);
}

TEST_F(TweenTest, RelativeTargetIsAnOffsetFromTheStart) {
    box->transform().SetLocalPosition({1, 1, 0});
    // SetRelative is applied after the builder has taken its target, and turns that target into an
    // offset: (1, 1, 0) + (2, -1, 0) = (3, 0, 0).
    eng::TweenLocalPosition(box, {2, -1, 0}, 0.5f).SetRelative();
    box->transform().SetLocalRotation(45);
    eng::TweenLocalRotation(box, 360, 0.5f).SetRelative();  // a whole turn, not the short way to 0
    Seconds(0.25);
    // With the default ease, half time is 0.75 of the way: 45 + 270 = 315. Going the short way, a
    // 360-degree offset would not move it at all.
    EXPECT_GT(box->transform().localRotation(), 200);
    Seconds(0.25);
    EXPECT_EQ(box->transform().localPosition(), Vec3(3, 0, 0));
    EXPECT_FLOAT_EQ(box->transform().localRotation(), 405);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, real = 0;
    eng::TweenValue(0, 1, 1, [&](float x) { scaled = x; }, Ease::Linear);
    eng::TweenValue(0, 1, 1, [&](float x) { real = x; }, Ease::Linear).SetUpdateUnscaled();
    // The first argument is scaled time and the second real time. Four steps give the unscaled
    // tween 0.5 s while the other stands still.
    for (int i = 0; i < 4; ++i) runtime.tweens->Advance(0, 0.125);  // time scale 0
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, RuntimeFrameAdvancesTweensInScaledTime) {
    // At half speed 60 frames give the tween only half a second, so it is halfway at 0.5, and the
    // one-second tween needs 120 frames.
    runtime.time.timeScale = 0.5;
    Tween t = eng::TweenLocalPositionX(box, 1, 1, Ease::Linear);
    for (int i = 0; i < 60; ++i) runtime.Frame(kFrame);
    EXPECT_NEAR(box->transform().localPosition().x, 0.5f, 1e-4f);
    for (int i = 0; i < 60; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(box->transform().localPosition().x, 1);
    EXPECT_FALSE(t.IsActive());
}

struct Mover : eng::Component {
    float xWhenResumed = 0;
    void Start() override { StartRoutine(DoMove()); }
    eng::Routine DoMove() {
        eng::TweenLocalPositionX(&gameObject(), 5, 0.2f);
        co_await eng::Wait(0.2f);
        // Reads x at the moment the wait returns, which shows whether the tween had already landed
        // by then.
        xWhenResumed = transform().localPosition().x;
    }
};

// Stage scripts put each wait right after the tween it waits for.
TEST_F(TweenTest, RoutineWaitingATweensDurationFindsItFinished) {
    auto* mover = box->AddComponent<Mover>();
    // 0.2 s is 12 frames, and the limit of 30 keeps the loop finite if the routine never resumes.
    // Resuming before the tween's last write would record something short of 5.
    for (int i = 0; i < 30 && mover->xWhenResumed == 0; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(mover->xWhenResumed, 5);
}

TEST_F(TweenTest, HandleOutlivingItsRuntimeIsInert) {
    Tween t;
    bool called = false;
    {
        // While the inner runtime lives it is the current one, so the tween belongs to it and dies
        // with it. The handle then has to notice that its manager is gone, Kill(true) must not run
        // the setter, and the outer runtime must be current again.
        eng::Runtime inner;
        t = eng::TweenValue(0, 1, 1, [&](float) { called = true; });
    }
    t.Kill(true);
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(&eng::Runtime::Current(), &runtime);
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    float v = 0;
    Tween t = eng::TweenValue(0, 1, 1, [&](float x) { v = x; }, Ease::Linear);
    Seconds(0.25);
    // A paused tween stays active but is not playing. The second spent paused is not counted, so v
    // goes on from 0.25 and reaches 0.5 after another quarter second.
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Seconds(1);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t.Play();
    Seconds(0.25);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenTest, ColorAndAlphaTweens) {
    eng::Color color{1, 0, 0, 1};
    auto get = [&] { return color; };
    auto set = [&](eng::Color c) { color = c; };
    eng::TweenColor(get, set, eng::Color{0, 0, 1, 0}, 0.5f, Ease::Linear);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.b, 0.5f);
    Seconds(0.25);
    EXPECT_EQ(color, (eng::Color{0, 0, 1, 0}));

    // The alpha tween has to read the colour anew at each step and replace only its alpha. Writing
    // back a colour remembered from the start would wipe out the green set between the steps.
    eng::TweenAlpha(get, set, 1, 0.5f, Ease::Linear);
    Seconds(0.25);
    color.g = 0.75f;  // another writer changes the tint meanwhile; alpha alone is animated
    Seconds(0.25);
    EXPECT_EQ(color, (eng::Color{0, 0.75f, 1, 1}));
}

TEST_F(TweenTest, Vec2AndFloatGetterSetterTweens) {
    eng::Vec2 p{0, 0};
    float f = 2;
    eng::TweenVec2([&] { return p; }, [&](eng::Vec2 v) { p = v; }, {4, -4}, 0.5f, Ease::Linear);
    eng::TweenFloat([&] { return f; }, [&](float v) { f = v; }, 4, 0.5f, Ease::Linear);
    Seconds(0.25);
    EXPECT_EQ(p, (eng::Vec2{2, -2}));
    EXPECT_FLOAT_EQ(f, 3);
}

TEST_F(TweenTest, CurveEaseShapesTheWayAndMayEndAwayFromTheTarget) {
    box->transform().SetLocalPosition({0, 0, 0});
    // Out and back: the target is only the peak.
    eng::AnimationCurve hop{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    Tween t = eng::TweenLocalPositionY(box, 2, 1).SetEase(hop);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(box->transform().localPosition().y, 2);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(box->transform().localPosition().y, 0);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, TweenDiesWhenItsObjectIsDeactivated) {
    eng::GameObject* child = scene->CreateObject("Child", &box->transform());
    Log log;
    // Builders given an object link the tween to it by themselves, so no SetLink is needed for
    // deactivation to reach it.
    Tween own = eng::TweenLocalPositionX(box, 10, 1, Ease::Linear).OnComplete([&] { log.push_back("complete"); });
    Tween childs = eng::TweenScale(child, 5, 1).OnKill([&] { log.push_back("child kill"); });
    eng::GameObject* other = scene->CreateObject("Other");
    Tween others = eng::TweenLocalPositionX(other, 10, 1, Ease::Linear);
    Seconds(0.5);
    EXPECT_EQ(box->linkCount(), 1);
    // Deactivation kills the linked tweens down the hierarchy at once, without an Advance. That
    // counts as a kill, so the child's OnKill is logged and the box's OnComplete is not.
    box->SetActive(false);  // the child goes inactive with it
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(childs.IsActive());
    EXPECT_TRUE(others.IsActive());
    EXPECT_EQ(box->linkCount(), 0);
    EXPECT_EQ(child->linkCount(), 0);
    box->transform().SetLocalPosition({-1, 0, 0});
    Seconds(1);
    EXPECT_EQ(box->transform().localPosition().x, -1) << "a killed tween never writes again";
    EXPECT_EQ(log, (Log{"child kill"}));
    EXPECT_EQ(other->transform().localPosition().x, 10);
}

TEST_F(TweenTest, TweenDiesWhenItsObjectIsDestroyed) {
    Tween t = eng::TweenLocalPositionX(box, 10, 1);
    // TweenValue knows no object, so only SetLink ties its life to the box.
    Tween linked = eng::TweenValue(0, 1, 1, [](float) {}).SetLink(box);
    Seconds(0.25);
    eng::Destroy(box);
    // Destroy only marks the object; the flush carries it out, and the tweens have to be dead by
    // the time it returns.
    runtime.scenes.FlushDestroyed();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(linked.IsActive());
    Seconds(1);
    EXPECT_EQ(runtime.tweens->count(), 0u);
}

TEST_F(TweenTest, TweenOfAnInactiveObjectIsKilledWhenTheObjectIsDestroyed) {
    box->SetActive(false);
    bool killed = false;
    // The box was inactive before the tween was made, so no deactivation is left to kill it and
    // destruction has to.
    Tween t = eng::TweenLocalPositionX(box, 10, 1).OnKill([&] { killed = true; });
    eng::Destroy(box);
    runtime.scenes.FlushDestroyed();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(killed) << "destruction ends the tween while the object still exists";
    Seconds(0.25);
}

TEST_F(TweenTest, LinkCountFollowsTheTweensOfAnObject) {
    // One link comes from the builder and one from SetLink. Both ways of ending, finishing at 0.25
    // s and being killed, must give the link back.
    Tween a = eng::TweenLocalPositionX(box, 1, 0.25f);
    Tween b = eng::TweenFloat([] { return 0.0f; }, [](float) {}, 1, 1).SetLink(box);
    EXPECT_EQ(box->linkCount(), 2);
    Seconds(0.25);
    EXPECT_EQ(box->linkCount(), 1);
    b.Kill();
    EXPECT_EQ(box->linkCount(), 0);
}

TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
    eng::GameObject* other = scene->CreateObject("Other");
    int selfUpdates = 0;
    Tween self = eng::TweenValue(0, 1, 1, [](float) {});
    // The callback is attached in a second step because it captures self by reference, and self
    // must already hold the handle when Kill is called.
    self.OnUpdate([&] {
        ++selfUpdates;
        self.Kill();  // the tween being advanced right now
    });
    Tween boxes = eng::TweenLocalPositionX(box, 5, 1, Ease::Linear);
    Tween boxes2 = eng::TweenScale(box, 2, 1);
    // The killer finishes in the second step, after the box's tweens have moved in that same pass,
    // so x stands at 5 * 0.25 = 1.25. Kill(true) on a dead handle must not jump it to 5.
    Tween killer = eng::TweenLocalPositionX(other, 1, 0.25f).OnComplete([&] {
        eng::KillTweensOf(box);
        boxes.Kill(true);  // already dead: nothing happens
    });
    Tween later = eng::TweenValue(0, 1, 1, [](float) {});
    // By the time OnComplete runs the tween must already count as complete, or killing it with
    // completion here would complete it again.
    later.OnComplete([&] { later.Kill(true); });
    Seconds(0.25);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_FALSE(boxes.IsActive());
    EXPECT_FALSE(boxes2.IsActive());
    float x = box->transform().localPosition().x;
    Seconds(1);
    EXPECT_EQ(box->transform().localPosition().x, x);
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(later.IsComplete());
}

TEST_F(TweenTest, TweenCreatedDuringAdvanceStartsOnTheNextFrame) {
    Log log;
    eng::TweenValue(0, 1, 0.125f, [](float) {}).OnComplete([&] {
        log.push_back("first done");
        // A tween added in the middle of an Advance is counted at once but must sit out that pass,
        // so it first moves one step later.
        eng::TweenValue(0, 1, 1, [&](float) { log.push_back("second moves"); });
    });
    Seconds(0.125);
    EXPECT_EQ(log, (Log{"first done"}));
    EXPECT_EQ(runtime.tweens->count(), 1u);
    Seconds(0.125);
    EXPECT_EQ(log, (Log{"first done", "second moves"}));
}

TEST_F(TweenTest, TweensAdvanceInCreationOrder) {
    Log log;
    float v = 0;
    // Each callback copies the name pointer, since the loop variable is gone when the callbacks
    // run.
    for (const char* name : {"a", "b", "c"})
        eng::TweenValue(0, 1, 1, [&v](float x) { v = x; }).OnUpdate([&log, name] { log.push_back(name); });
    Seconds(0.125);
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(TweenTest, ThrowingCallbackKillsOnlyThatTween) {
    float v = 0;
    // The throwing tween comes first, so the error must not cut short the pass for the one behind
    // it. Killing it at the first throw also leaves a single logged error after two steps.
    Tween bad = eng::TweenValue(0, 1, 1, [](float) { throw std::runtime_error("setter broke"); });
    Tween good = eng::TweenValue(0, 1, 0.25f, [&](float x) { v = x; });
    Seconds(0.25);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(v, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("setter broke"), std::string::npos) << errors[0];
}

TEST_F(TweenTest, BadArgumentsLogAndGiveAnEndedHandle) {
    // A missing object, getter or setter gives one logged error per call and an ended handle
    // instead of a crash. Nothing is registered, so the count stays 0.
    std::vector<Tween> tweens = {eng::TweenLocalPosition(nullptr, {1, 1, 0}, 1),
                                 eng::TweenRotation(nullptr, 10, 1),
                                 eng::TweenFloat(nullptr, [](float) {}, 1, 1),
                                 eng::TweenValue(0, 1, 1, nullptr)};
    for (Tween& t : tweens) EXPECT_FALSE(t.IsActive());
    ASSERT_EQ(errors.size(), tweens.size());
    EXPECT_NE(errors[0].find("TweenLocalPosition"), std::string::npos) << errors[0];
    EXPECT_EQ(runtime.tweens->count(), 0u);
}

TEST_F(TweenTest, ClearEndsEverythingWithoutCallbacks) {
    bool called = false;
    eng::TweenLocalPositionX(box, 1, 1).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    // Unlike Kill, Clear runs no OnKill, yet it must still release the links or the box's count
    // would stay raised.
    runtime.tweens->Clear();
    EXPECT_EQ(runtime.tweens->count(), 0u);
    EXPECT_EQ(box->linkCount(), 0);
    Seconds(1);
    EXPECT_FALSE(called);
}

}  // namespace
