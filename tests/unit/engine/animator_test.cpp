/*
 * Runs skeletal and frame-by-frame animation on small made-up data and checks poses, current
 * states and the order of listener calls. The Playback tests share one skeleton and one
 * AnimationState; Step moves time, poses the bones and drains events, after which a test reads a
 * bone or the log. The FrameAnimator tests build a hero with three states, call Advance with
 * chosen times and read back the sprites shown and states started. The last one loads the
 * component from scene JSON and lets the runtime's frames drive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/anim/animation_state.h"
#include "engine/anim/frame_animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/render/sprite_renderer.h"

namespace {

using Log = std::vector<std::string>;

// The numbers are chosen so that a pose tells what happened. Swing turns the arm 90 degrees in its
// one second, so the angle gives the time, while hold0, raise and lift have a single key, so a
// value between two of them gives the blend weight. The second mark key overrides the string and
// the int but leaves the float to the event's default.
const char* kPlay = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "length": 50 },
             { "name": "hand", "parent": "arm", "x": 50 } ],
  "events": { "tick": { "string": "tock" }, "mark": { "int": 3, "float": 1.5, "string": "m" } },
  "mixes": [ { "from": "swing", "to": "lift", "duration": 0.3 } ],
  "animations": {
    "swing": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "hold0": { "duration": 1, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 } ] } } },
    "raise": { "duration": 0.5, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 60 } ] } } },
    "lift": { "duration": 0.5, "bones": { "hand": { "translate": [ { "time": 0, "x": 0, "y": 30 } ] } } },
    "tick": { "duration": 1, "events": [ { "time": 0.25, "name": "tick" } ] },
    "marks": { "duration": 1, "events": [ { "time": 0, "name": "mark" },
                                          { "time": 0.5, "name": "mark", "string": "half", "int": 7 } ] }
  } })";

// Reports a parse error with EXPECT, since gtest's ASSERT macros cannot be used in a function that
// returns a value.
std::shared_ptr<const eng::SkeletonData> ParsePlay() {
    std::string error;
    auto data = eng::SkeletonData::Parse("play", kPlay, "play.json", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// The cast makes the result unsigned, to match the 4u style literals it is compared with.
size_t Count(const Log& log, const std::string& line) { return size_t(std::count(log.begin(), log.end(), line)); }

// Members are built in the order they are declared, so data has to stay above the skeleton and the
// state that are made from it.
struct Playback : ::testing::Test {
    eng::Runtime runtime;
    std::shared_ptr<const eng::SkeletonData> data = ParsePlay();
    eng::Skeleton skeleton{data};
    eng::AnimationState state{data};
    Log log;

    // With a default mix of 0 a new animation takes over at once, so the tests that want a blend
    // set mixDuration or a mix pair themselves. The listeners write lines such as "start swing",
    // which lets a test compare order as well as counts.
    Playback() {
        state.defaultMix = 0;
        auto note = [this](const char* what) {
            // The inner lambda keeps only the pointer, which is enough because the names passed in
            // are string literals.
            return [this, what](eng::TrackEntry& e) { log.push_back(std::string(what) + " " + e.animationName()); };
        };
        state.onStart.Add(note("start"));
        state.onInterrupt.Add(note("interrupt"));
        state.onEnd.Add(note("end"));
        state.onComplete.Add(note("complete"));
        state.onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) { log.push_back("event " + e.name() + " " + e.stringValue); });
    }
    // Frames of 1/60 s (the last one shorter), each a full update, pose and drain.
    void Step(float seconds) {
        // The body runs before the test, so Step(0) still gives one pass with no time in it:
        // enough to pose a new entry and deliver its events. The small limit at the end keeps a
        // rounding leftover from becoming an extra frame.
        do {
            float dt = std::min(seconds, 1.0f / 60);
            state.Update(dt);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            state.DrainEvents();
            seconds -= dt;
        } while (seconds > 1e-6f);
    }
    float Arm() { return skeleton.FindBone("arm")->rotation; }
    float HandY() { return skeleton.FindBone("hand")->y; }
};

TEST_F(Playback, EventsFireOncePerLoopWithTheirText) {
    state.SetAnimation(0, "tick", true);
    Step(3.5f);
    // The event sits at 0.25 s of a 1 s loop, so 3.5 s pass it at 0.25, 1.25, 2.25 and 3.25, and
    // pass the loop's end at 1, 2 and 3.
    EXPECT_EQ(Count(log, "event tick tock"), 4u);
    EXPECT_EQ(Count(log, "complete tick"), 3u);
    state.Update(2.0f);  // a long frame still fires every pass it covers
    state.DrainEvents();
    // Time went from 3.5 to 5.5 in one update, over the events at 4.25 and 5.25 and the ends at 4
    // and 5.
    EXPECT_EQ(Count(log, "event tick tock"), 6u);
    EXPECT_EQ(Count(log, "complete tick"), 5u);
}

TEST_F(Playback, EventsCarryTheirValuesAndFireOnceWithoutLoop) {
    std::vector<eng::Event> seen;
    state.onEvent.Add([&](eng::TrackEntry&, const eng::Event& e) { seen.push_back(e); });
    state.SetAnimation(0, "marks", false);
    // Twice the animation's length, so a second firing or completion would show. The first key is
    // at time 0 and must not be skipped.
    Step(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].stringValue, "m");
    EXPECT_EQ(seen[0].intValue, 3);
    EXPECT_EQ(seen[1].stringValue, "half");
    EXPECT_EQ(seen[1].intValue, 7);
    // The second key gives no float, so it takes 1.5 from the event's definition.
    EXPECT_FLOAT_EQ(seen[1].floatValue, 1.5f);
    EXPECT_EQ(Count(log, "complete marks"), 1u);
}

TEST_F(Playback, QueuedAnimationStartsWhenTheFirstCompletes) {
    state.SetAnimation(0, "swing", false);
    state.AddAnimation(0, "raise", false, 0);
    Step(0.9f);
    EXPECT_EQ(state.CurrentName(0), "swing");
    Step(0.2f);
    EXPECT_EQ(state.CurrentName(0), "raise");
    // The switch keeps the time left over: 1.1 s played less the 1 s of swing puts raise at 0.1 s.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.1f, 1e-4f);
    EXPECT_NEAR(Arm(), 60, 1e-3f);
    // The whole log is compared, so the order is part of the rule: the old entry is interrupted
    // before the new one starts, and ends after it.
    EXPECT_EQ(log, (Log{"start swing", "complete swing", "interrupt swing", "start raise", "end swing"}));
}

TEST_F(Playback, QueuedBehindALoopWaitsForTheLoopInProgress) {
    struct Case { float queuedAt; float startsAt; };
    // With a delay of 0 the queued entry starts at the end of the pass being played when it was
    // queued: at 1 s when queued at 0.3, at 2 s when queued at 1.4.
    for (const Case c : {Case{0.3f, 1}, Case{1.4f, 2}}) {
        eng::AnimationState s(data);
        s.SetAnimation(0, "tick", true);
        s.Update(c.queuedAt);
        s.AddAnimation(0, "raise", false, 0);
        // Stops 0.05 s before the expected start; the 0.1 s that follow then end 0.05 s after it.
        s.Update(c.startsAt - c.queuedAt - 0.05f);
        EXPECT_EQ(s.CurrentName(0), "tick") << c.queuedAt;
        s.Update(0.1f);
        EXPECT_EQ(s.CurrentName(0), "raise") << c.queuedAt;
        EXPECT_NEAR(s.GetCurrent(0)->trackTime, 0.05f, 1e-4f);
    }
    // A positive delay counts from the start of the entry before.
    state.SetAnimation(0, "hold0", true);
    // Checked on both sides of 0.4 s, at 0.35 and at 0.45, well before hold0's pass of 1 s is
    // over.
    state.AddAnimation(0, "raise", false, 0.4f);
    Step(0.35f);
    EXPECT_EQ(state.CurrentName(0), "hold0");
    Step(0.1f);
    EXPECT_EQ(state.CurrentName(0), "raise");
}

TEST_F(Playback, MixingBlendsBetweenAnimations) {
    state.SetAnimation(0, "hold0", true);
    Step(0.1f);
    state.SetAnimation(0, "raise", true)->mixDuration = 0.4f;
    Step(0.2f);
    // Halfway through the 0.4 s mix, between 0 degrees from hold0 and 60 from raise. The old entry
    // is still needed for the blend, so its end comes only when the mix is over.
    EXPECT_NEAR(Arm(), 30, 0.1f);
    EXPECT_EQ(Count(log, "end hold0"), 0u);
    Step(0.25f);
    EXPECT_NEAR(Arm(), 60, 1e-3f);
    EXPECT_EQ(Count(log, "end hold0"), 1u);
}

TEST_F(Playback, MixingOutFadesWhatTheNewAnimationDoesNotKey) {
    state.SetAnimation(0, "lift", true);
    Step(0.1f);
    EXPECT_NEAR(HandY(), 30, 1e-3f);
    state.SetAnimation(0, "raise", true)->mixDuration = 0.4f;
    Step(0.2f);
    // Raise has no key for the hand, so the hand goes back from 30 to its setup value of 0 and
    // stands at 15 halfway. The arm, which lift does not key, rises from its setup angle in the
    // same way.
    EXPECT_NEAR(HandY(), 15, 0.1f);
    EXPECT_NEAR(Arm(), 30, 0.1f);
    Step(0.3f);
    EXPECT_NEAR(HandY(), 0, 1e-4f);
}

TEST_F(Playback, MixDurationsComeFromPairsTheFileAndTheDefault) {
    state.defaultMix = 0.15f;
    // The pairs tried are hold0 to raise, set here; raise to swing, which has no pair and takes
    // the default; and swing to lift, set in the JSON.
    state.SetMix("hold0", "raise", 0.4f);
    state.SetAnimation(0, "hold0", true);
    // Poses the entry just set. Without these empty steps the next SetAnimation would drop it
    // instead of fading from it, and the pair looked up would be another one.
    Step(0);
    EXPECT_FLOAT_EQ(state.SetAnimation(0, "raise", true)->mixDuration, 0.4f);
    Step(0);
    EXPECT_FLOAT_EQ(state.SetAnimation(0, "swing", true)->mixDuration, 0.15f);
    Step(0);
    EXPECT_FLOAT_EQ(state.SetAnimation(0, "lift", true)->mixDuration, 0.3f);  // from the file
    EXPECT_FLOAT_EQ(state.SetAnimation(1, "lift", true)->mixDuration, 0) << "nothing to fade from";
    // An entry replaced before it was ever posed is dropped, not faded from.
    state.SetAnimation(0, "hold0", true);
    // Lift was replaced with no step in between, so hold0 fades from swing, the last entry on the
    // track to have been posed.
    EXPECT_EQ(state.GetCurrent(0)->mixingFrom()->animationName(), "swing");
}

TEST_F(Playback, EmptyAnimationMixesOutToTheTrackBelow) {
    eng::TrackEntry* below = state.SetAnimation(0, "swing", false);
    // A time scale of 0 stops the entry's clock, so its time stays where the test puts it and the
    // lower track gives a steady 45 degrees.
    below->timeScale = 0;
    below->trackTime = 0.5f;  // 45 degrees, held
    state.SetAnimation(1, "raise", true);
    Step(0.1f);
    EXPECT_NEAR(Arm(), 60, 1e-3f);
    state.SetEmptyAnimation(1, 0.5f);
    Step(0.25f);
    // Half of the 0.5 s fade is done, so raise still counts half: 45 + 0.5 * (60 - 45) = 52.5.
    EXPECT_NEAR(Arm(), 52.5f, 0.1f);
    Step(0.3f);
    EXPECT_NEAR(Arm(), 45, 1e-3f);
    EXPECT_EQ(state.CurrentName(1), "<empty>");
    EXPECT_EQ(Count(log, "end raise"), 1u);

    state.SetAnimation(1, "raise", false);
    state.AddEmptyAnimation(1, 0.2f, 0);  // fades out once raise has played its 0.5 s
    // At 0.45 s raise is still at full weight. The next check, at 0.6 s, falls in the middle of
    // the fade from 0.5 to 0.7 s, and the last one, at 0.8 s, after it.
    Step(0.45f);
    EXPECT_NEAR(Arm(), 60, 1e-3f);
    Step(0.15f);
    EXPECT_NEAR(Arm(), 52.5f, 0.5f);
    Step(0.2f);
    EXPECT_NEAR(Arm(), 45, 1e-3f);
}

TEST_F(Playback, TrackAlphaWeighsALayerAndTweensSafely) {
    eng::TrackEntry* below = state.SetAnimation(0, "swing", false);
    below->timeScale = 0;
    below->trackTime = 0.5f;
    eng::TrackEntry* layer = state.SetAnimation(1, "raise", true);
    layer->alpha = 0.5f;
    Step(0);
    // An alpha of 0.5 covers half the way from the 45 degrees below to raise's 60.
    EXPECT_NEAR(Arm(), 52.5f, 1e-3f);

    layer->alpha = 1;
    eng::TweenTrackAlpha(layer, 0, 0.5f, eng::Ease::Linear);
    // The runtime's frames move the tween but do not pose this skeleton, so the new alpha reaches
    // the arm only with the Step(0) further down.
    runtime.Frame(0.2);
    runtime.Frame(0.2);
    EXPECT_GT(layer->alpha, 0);
    EXPECT_LT(layer->alpha, 1);
    runtime.Frame(0.3);
    EXPECT_FLOAT_EQ(layer->alpha, 0);
    Step(0);
    EXPECT_NEAR(Arm(), 45, 1e-3f);

    // The tween outlives its entry without touching what replaced it.
    eng::TweenTrackAlpha(layer, 1, 0.5f, eng::Ease::Linear);
    runtime.Frame(0.1);
    state.SetAnimation(1, "raise", true)->mixDuration = 0;
    Step(0);  // the old entry ends and is freed here
    // From here on layer points to a freed entry and must not be used; the replacement is fetched
    // from the track.
    eng::TrackEntry* fresh = state.GetCurrent(1);
    // The frames add up to 0.7 s, longer than the 0.5 s tween, so a tween still writing to this
    // track would have left 1 here and not 0.25.
    fresh->alpha = 0.25f;
    runtime.Frame(0.3);
    runtime.Frame(0.3);
    EXPECT_FLOAT_EQ(fresh->alpha, 0.25f);
}

TEST_F(Playback, ScrubbedEntryStandsWhereCodePutsIt) {
    eng::TrackEntry* e = state.SetAnimation(0, "swing", false);
    // With the clock stopped, Step only poses the entry at the time set by hand: 0.25 s of swing
    // is 22.5 degrees and 0.75 s is 67.5.
    e->timeScale = 0;
    e->trackTime = 0.25f;
    Step(0.5f);
    EXPECT_NEAR(Arm(), 22.5f, 1e-3f);
    e->trackTime = std::min(0.75f, e->duration());
    Step(0.1f);
    EXPECT_NEAR(Arm(), 67.5f, 1e-3f);
    EXPECT_EQ(Count(log, "complete swing"), 0u);
    // Setting the time to the full length counts as completing, although the entry's own clock
    // never moved.
    e->trackTime = e->duration();
    Step(0.1f);
    EXPECT_EQ(Count(log, "complete swing"), 1u);
}

TEST_F(Playback, TimeScalesMultiply) {
    eng::TrackEntry* e = state.SetAnimation(0, "swing", true);
    e->timeScale = 0.5f;
    Step(1);
    // One second at half speed is 0.5 s of swing, or 45 degrees.
    EXPECT_NEAR(Arm(), 45, 0.01f);
}

TEST_F(Playback, ListenersMayChangeTheStateWhileTheyRun) {
    eng::TrackEntry* tick = state.SetAnimation(0, "tick", true);
    tick->onStart.Add([this](eng::TrackEntry&) { log.push_back("entry start"); });
    tick->onEvent.Add([this](eng::TrackEntry&, const eng::Event&) {
        // Tick's event comes at 0.25 s, so about 0.25 s of the first Step are left for swing. One
        // frame of swing is 1.5 degrees, which the tolerance of 2 below allows for.
        state.SetAnimation(0, "swing", true);  // replaces the very entry being called
        state.AddAnimation(0, "raise", false, 0);
    });
    int once = 0;
    // The listener captures the id by reference because Add returns it only after the lambda is
    // made. It removes itself during its own call; swing's start would otherwise log "once" again.
    once = state.onStart.Add([&](eng::TrackEntry&) { state.onStart.Remove(once); log.push_back("once"); });
    Step(0.5f);
    EXPECT_EQ(log[0], "entry start") << "the entry's listeners come before the state's";
    EXPECT_EQ(log[1], "start tick");
    EXPECT_EQ(log[2], "once");
    EXPECT_EQ(Count(log, "once"), 1u);
    EXPECT_EQ(state.CurrentName(0), "swing");
    EXPECT_EQ(Count(log, "end tick"), 1u);
    EXPECT_NEAR(Arm(), 90 * (0.5f - 0.25f), 2);  // swing started at the event, a frame ago at most
    Step(1);
    EXPECT_EQ(state.CurrentName(0), "raise") << "queued from a listener, it follows the swing's pass";
}

TEST_F(Playback, ClearTrackEndsEverythingOnIt) {
    state.SetAnimation(0, "hold0", true);
    state.AddAnimation(0, "raise", false, 0);
    Step(0.1f);
    // Replacing hold0 also drops the raise queued behind it, and the mix keeps hold0 alive as the
    // entry faded from. ClearTrack therefore has two entries to end, the current one and the one
    // fading out.
    state.SetAnimation(0, "swing", true)->mixDuration = 0.5f;
    state.ClearTrack(0);
    Step(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.CurrentName(0), "");
    EXPECT_EQ(Count(log, "end hold0"), 1u);
    EXPECT_EQ(Count(log, "end swing"), 1u);
    EXPECT_EQ(Count(log, "start raise"), 0u) << "a queued entry that never started hears nothing";
}

// ---- Frame animator ----

struct FrameAnimatorTest : ::testing::Test {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    std::vector<std::string> errors;
    // A deque, because adding at its end leaves the earlier sprites where they are; the SpriteRefs
    // hold pointers to them.
    std::deque<eng::Sprite> sprites;
    Log shown, started;

    // The error listener is shared by the whole process and captures this fixture, so TearDown has
    // to take it away before the fixture is gone.
    void SetUp() override { eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); }); }
    void TearDown() override { eng::Log::SetErrorListener(nullptr); }

    eng::SpriteRef Frame(const std::string& name) {
        sprites.emplace_back().name = name;
        return eng::SpriteRef(&sprites.back());
    }
    // The hero's states: waiting (looping), hit and jump (played once), back to waiting.
    eng::FrameAnimator* MakeHero() {
        eng::GameObject* o = scene->CreateObject("Hero");
        // Kept inactive while it is set up, because the animator checks its transitions and enters
        // its first state on activation.
        o->SetActive(false);
        auto* a = o->AddComponent<eng::FrameAnimator>();
        // At 10 frames a second a pass of waiting takes 0.2 s, hit 0.3 s and jump 0.1 s.
        a->states = {{"pombo_wait", {Frame("w0"), Frame("w1")}, 10, true},
                     {"pombo_hit", {Frame("h0"), Frame("h1"), Frame("h2")}, 10, false},
                     {"pombo_jump", {Frame("j0")}, 10, false}};
        // A transition is taken on a trigger or, when its flag is true, once the state has played
        // the given number of passes. The star stands for any state, hit itself included.
        a->transitions = {{"*", "pombo_hit", "evtHit", false, 1},
                          {"pombo_wait", "pombo_jump", "evtJump", false, 1},
                          {"pombo_hit", "pombo_wait", "", true, 1},
                          {"pombo_jump", "pombo_wait", "", true, 1}};
        // Records the sprites in place of a renderer. It is called when the frame changes, not on
        // every Advance.
        a->applySprite = [this](const eng::Sprite* s) { shown.push_back(s->name); };
        a->onStateStart.Add([this](const std::string& s) { started.push_back(s); });
        o->SetActive(true);
        return a;
    }
};

TEST_F(FrameAnimatorTest, StartsInTheFirstStateAndLoopsItsFrames) {
    auto* hero = MakeHero();
    EXPECT_EQ(hero->CurrentStateName(), "pombo_wait");
    hero->Advance(0.1f);
    hero->Advance(0.1f);
    hero->Advance(0.05f);
    EXPECT_EQ(shown, (Log{"w0", "w1", "w0"}));
    // Counts passes as well as the place in the current one: 0.25 s over a pass of 0.2 s is 1.25.
    EXPECT_NEAR(hero->normalizedTime(), 1.25f, 1e-4f);
    EXPECT_EQ(started, (Log{"pombo_wait"}));
}

TEST_F(FrameAnimatorTest, TriggerTakesItsTransitionAndIsUsedUp) {
    auto* hero = MakeHero();
    // Setting the trigger changes no state yet; the next Advance takes the transition and clears
    // it.
    hero->SetTrigger("evtHit");
    EXPECT_TRUE(hero->IsTriggerSet("evtHit"));
    hero->Advance(0.01f);
    EXPECT_TRUE(hero->IsInState("pombo_hit"));
    EXPECT_FALSE(hero->IsTriggerSet("evtHit"));
    EXPECT_EQ(shown.back(), "h0");
    hero->Advance(0.15f);
    hero->SetTrigger("evtHit");  // from any state, the hit state too: it starts over
    hero->Advance(0.01f);
    EXPECT_EQ(shown, (Log{"w0", "h0", "h1", "h0"}));
    EXPECT_EQ(started, (Log{"pombo_wait", "pombo_hit", "pombo_hit"}));
}

TEST_F(FrameAnimatorTest, StateThatPlaysOutTakesItsExitTransition) {
    auto* hero = MakeHero();
    hero->SetTrigger("evtHit");
    hero->Advance(0.01f);
    hero->Advance(0.28f);
    EXPECT_EQ(hero->CurrentStateName(), "pombo_hit");
    // 0.28 s at 10 frames a second is frame 2, the last one, and still short of the 0.3 s exit.
    EXPECT_EQ(hero->currentFrame(), 2);
    hero->Advance(0.28f);  // held on its last frame past the end, then out
    EXPECT_EQ(hero->CurrentStateName(), "pombo_wait");
    EXPECT_EQ(shown.back(), "w0");
}

TEST_F(FrameAnimatorTest, TriggerNoTransitionTakesYetWaits) {
    auto* hero = MakeHero();
    hero->SetTrigger("evtHit");
    hero->Advance(0.01f);
    hero->SetTrigger("evtJump");  // only waiting can jump
    hero->Advance(0.1f);
    EXPECT_EQ(hero->CurrentStateName(), "pombo_hit");
    EXPECT_TRUE(hero->IsTriggerSet("evtJump"));
    // This Advance takes the exit to waiting and the next one takes the jump, so the pending
    // trigger is used one call later.
    hero->Advance(0.3f);
    EXPECT_EQ(hero->CurrentStateName(), "pombo_wait");
    hero->Advance(0.01f);
    EXPECT_EQ(hero->CurrentStateName(), "pombo_jump");
    hero->ResetTrigger("evtHit");
    EXPECT_FALSE(hero->IsTriggerSet("evtHit"));
}

TEST_F(FrameAnimatorTest, BadNamesAreLoggedNotFollowed) {
    auto* hero = MakeHero();
    hero->SetTrigger("evtHti");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.back().find("\"evtHti\""), std::string::npos);
    EXPECT_FALSE(hero->Play("pombo_run"));
    EXPECT_NE(errors.back().find("\"pombo_run\""), std::string::npos);
    EXPECT_TRUE(hero->Play("pombo_jump"));

    eng::GameObject* o = scene->CreateObject("Broken");
    o->SetActive(false);
    auto* broken = o->AddComponent<eng::FrameAnimator>();
    broken->states = {{"a", {Frame("a0")}, 10, true}};
    // The first transition leads to a state that does not exist, and the second has neither a
    // trigger nor an exit time. Each gets its own error, in list order, and the animator then
    // enters no state.
    broken->transitions = {{"a", "b", "go", false, 1}, {"a", "a", "", false, 1}};
    o->SetActive(true);
    EXPECT_NE(errors[errors.size() - 2].find("Broken: FrameAnimator: transitions[0]: unknown state \"b\""), std::string::npos);
    EXPECT_NE(errors.back().find("transitions[1]: needs a trigger or an exit time"), std::string::npos);
    EXPECT_EQ(broken->CurrentStateName(), "");
    broken->Advance(1);  // stays idle, nothing breaks
}

TEST_F(FrameAnimatorTest, SceneConfiguresStatesAndFeedsTheSpriteRenderer) {
    runtime.assetRoots = {ROLLWICK_TEST_ASSETS,
                          (std::filesystem::path(ROLLWICK_BUILD_ASSETS).parent_path() / "test-assets").string()};
    // The default state is listed second, so starting in calm shows that defaultState is followed
    // and not the list's order.
    const char* text = R"({ "name": "Hero", "components": [
        { "type": "SpriteRenderer" },
        { "type": "FrameAnimator", "defaultState": "calm", "transitions": [
            { "from": "calm", "to": "startled", "trigger": "evtHit" },
            { "from": "startled", "to": "calm", "hasExitTime": true, "exitTime": 2 } ],
          "states": [
            { "name": "startled", "frames": ["anim_test/buddy.svg#head_oh"], "frameRate": 4, "loop": true },
            { "name": "calm", "frames": ["anim_test/buddy.svg#head", "anim_test/buddy.svg#head_oh"], "frameRate": 2 } ] } ] })";
    std::string error;
    auto loaded = eng::SceneLoader::ParseScene("S", text, "S.json", &error);
    ASSERT_TRUE(loaded) << error << "\n(the test sprites are cooked by the test_sprites target)";
    // The runtime takes over the scene, and the returned pointer is used from here on because
    // loaded has been moved from.
    eng::Scene* s = runtime.scenes.AddScene(std::move(loaded));
    eng::GameObject* hero = s->FindPath("Hero");
    auto* animator = hero->GetComponent<eng::FrameAnimator>();
    auto* renderer = hero->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(animator->CurrentStateName(), "calm");
    ASSERT_TRUE(renderer->sprite);
    EXPECT_EQ(renderer->sprite->name, "anim_test/buddy.svg#head");
    animator->SetTrigger("evtHit");
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(animator->CurrentStateName(), "startled");
    EXPECT_EQ(renderer->sprite->name, "anim_test/buddy.svg#head_oh");
    // Two passes end at 0.5 s, which is 30 frames; the 31st keeps rounding from deciding the
    // result. Calm holds its first frame for half a second, so the sprite is still the first one.
    for (int i = 0; i < 31; ++i) runtime.Frame(1.0 / 60);  // two passes of a quarter second each
    EXPECT_EQ(animator->CurrentStateName(), "calm");
    EXPECT_EQ(renderer->sprite->name, "anim_test/buddy.svg#head");
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto broken = eng::SceneLoader::ParseScene("S", R"({ "name": "Hero", "components": [ { "type": "FrameAnimator",
        "states": [ { "name": "calm", "frames": ["anim_test/buddy.svg#nose"], "fps": 2 } ] } ] })", "S.json", &error);
    EXPECT_FALSE(broken);
    // The match stops after the index, so it fixes where the error is reported and not how it is
    // worded.
    EXPECT_NE(error.find("S.json: Hero: FrameAnimator.states: [0]: "), std::string::npos) << error;
}

}  // namespace
