/*
 * Tests the drinking gymnast, whose methods start skeleton animations on separate tracks: idle and
 * drink on 0, hits on 1, stings on 2. Timing tests use the small inline timeline, where durations
 * and event times are known, and the pose and skin tests load the real skeleton. Make has to run
 * before anything else, because it creates the skeleton, adds the component after it and runs the
 * frame in which the component subscribes to events.
 */
#include "character_fixture.h"
#include "game/stages/street/CharaGymnast2.h"

namespace {

// Every animation the gymnast plays, with events on "drink" only: a "step" just before a
// "sip", then sips far apart, then two close together.
const char* kTimeline = R"({
  "bones": [ { "name": "root" } ],
  "events": { "sip": { "string": "sip" }, "step": { "string": "step" } },
  "animations": {
    "idle": { "duration": 0.5 }, "drink_revers": { "duration": 0.3 },
    "drink": { "duration": 1.0, "events": [
      { "time": 0.1, "name": "step" }, { "time": 0.13, "name": "sip" }, { "time": 0.3, "name": "sip" },
      { "time": 0.5, "name": "sip" }, { "time": 0.7, "name": "sip" }, { "time": 0.73, "name": "sip" } ] },
    "hit": { "duration": 0.4 }, "hit_limited": { "duration": 0.2 },
    "sting1": { "duration": 0.5 }, "sting2": { "duration": 0.5 } } })";

struct GymnastTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::SkeletonAnimation* anim = nullptr;
    CharaGymnast2* gymnast = nullptr;

    // The component goes on after the skeleton, as in the prefab.
    void Make(const char* inlineSkeleton) {
        eng::GameObject* o = scene->CreateObject("Gymnast");
        anim = o->AddComponent<eng::SkeletonAnimation>();
        // Null selects the real skeleton, needed wherever bones, slots or skins are read; the
        // inline one has a single bone and no slots.
        if (inlineSkeleton) {
            std::string error;
            auto data = eng::SkeletonData::Parse("inline", inlineSkeleton, "inline.json", &error);
            ASSERT_TRUE(data) << error;
            anim->SetSkeletonData(data);
        } else {
            std::string error;
            ASSERT_TRUE(anim->SetSkeleton("gymnast2", &error)) << error;
        }
        gymnast = o->AddComponent<CharaGymnast2>();
        runtime.Frame(1.0 / 60);  // Start: the event listener goes on
    }
};

TEST_F(GymnastTest, SipsPlayTheSoundOnceForEventsCloserThanTheGap) {
    WithSound({"supo"});
    Make(kTimeline);
    gymnast->AnimationDrink();
    // Longer than the 1.0 s drink, so all six events have fired. The animation does not loop, so
    // none comes twice.
    Step(1.1);
    // 0.13 follows the "step" too closely and 0.73 the sip before it: sips at 0.3, 0.5, 0.7 sound.
    EXPECT_EQ(Count("sound supo"), 3);
    EXPECT_NEAR(gymnast->prev_eventTime, 0.7, 0.03) << "the sip at 0.73 was not taken as a new event";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GymnastTest, SipsAreQuietWithoutTheMainScene) {
    // WithSound is left out on purpose: the sips must then pass silently and without an error.
    Make(kTimeline);
    gymnast->AnimationDrink();
    Step(1.1);
    EXPECT_EQ(Count("sound supo"), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GymnastTest, DrinkWithoutActionPlaysAndUnsubscribesWhenItCompletes) {
    Make(kTimeline);
    gymnast->AnimationDrink();
    gymnast->AnimationHitLimited();
    EXPECT_EQ(anim->CurrentAnimationName(0), "drink");
    // After 0.5 s the 0.2 s "hit_limited" on track 1 is done, while the 1.0 s "drink" on track 0
    // is halfway. The next 0.7 s take the drink past its end.
    Step(0.5);
    // "hit_limited" has completed; only "drink" unsubscribes the handler.
    EXPECT_FALSE(anim->state()->onComplete.empty());
    Step(0.7);
    EXPECT_TRUE(anim->state()->onComplete.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GymnastTest, DrinkActionRunsOnceEvenWhenAskedTwice) {
    Make(kTimeline);
    int done = 0;
    gymnast->AnimationDrink([&] { ++done; });
    Step(0.2);
    // The second call comes 0.2 s into the first drink. After another 0.9 s the first would have
    // ended at 1.1 s, but the restarted one is only 0.9 s in; 0.3 s more completes it. Both
    // actions raise the same counter, so a leftover first subscription would give 2.
    gymnast->AnimationDrink([&] { ++done; });
    Step(0.9);
    EXPECT_EQ(done, 0) << "the second drink restarted the animation";
    Step(0.3);
    EXPECT_EQ(done, 1);
    // The reverse animation completes as well, 0.3 s within the 0.5 s step, and must not run the
    // old drink action again.
    gymnast->AnimationDrinkRevers();
    Step(0.5);
    EXPECT_EQ(done, 1);
}

TEST_F(GymnastTest, TracksAndMixesOfEachOperation) {
    Make(kTimeline);
    struct Case {
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*op)(CharaGymnast2&);
        int track;
        const char* animation;
        bool loop;
    };
    const Case cases[] = {{[](CharaGymnast2& g) { g.AnimationIdle(); }, 0, "idle", false},
                          {[](CharaGymnast2& g) { g.AnimationDrinkRevers(); }, 0, "drink_revers", false},
                          {[](CharaGymnast2& g) { g.AnimationHit(); }, 1, "hit", true},
                          {[](CharaGymnast2& g) { g.AnimationHitLimited(); }, 1, "hit_limited", false}};
    for (const Case& c : cases) {
        c.op(*gymnast);
        eng::TrackEntry* entry = anim->GetCurrent(c.track);
        ASSERT_TRUE(entry) << c.animation;
        EXPECT_EQ(entry->animationName(), c.animation);
        EXPECT_EQ(entry->loop, c.loop) << c.animation;
    }
    // The 0.1 s steps keep each 0.5 s sting running when the next one replaces it, so there is
    // something to mix from. Sting 1 fades in and 2 snaps in; 7, which has no animation of its
    // own, behaves like 2.
    gymnast->AnimationSting(1);
    Step(0.1);
    gymnast->AnimationSting(2);
    EXPECT_EQ(anim->CurrentAnimationName(2), "sting2");
    EXPECT_EQ(anim->GetCurrent(2)->mixDuration, 0) << "the second sting snaps in";
    Step(0.1);
    gymnast->AnimationSting(1);
    EXPECT_EQ(anim->CurrentAnimationName(2), "sting1");
    EXPECT_GT(anim->GetCurrent(2)->mixDuration, 0) << "the first sting fades in";
    Step(0.1);
    gymnast->AnimationSting(7);
    EXPECT_EQ(anim->CurrentAnimationName(2), "sting2");
    EXPECT_EQ(anim->GetCurrent(2)->mixDuration, 0);
}

TEST_F(GymnastTest, HitLoopsOverTheDrinkOfTheRealSkeleton) {
    Make(nullptr);
    gymnast->AnimationDrink();
    gymnast->AnimationHit();
    const float hitLength = anim->GetCurrent(1)->duration();
    // Two full passes and a bit more: a hit that did not loop would have ended by now.
    Step(2 * hitLength + 0.2);
    ASSERT_EQ(anim->CurrentAnimationName(1), "hit");
    EXPECT_EQ(anim->CurrentAnimationName(0), "drink");
    // Track 0 still bends her into the split while track 1 shows the sweat drop again.
    EXPECT_NEAR(anim->FindBone("torso")->worldRotation(), 40, 1);
    EXPECT_LT(anim->FindBone("hip")->worldY(), 0.6f);
    EXPECT_EQ(anim->FindSlot("sweat")->attachmentName(), "sweat");
    EXPECT_EQ(anim->FindSlot("face")->attachmentName(), "sip");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GymnastTest, ChangeSkinShowsThePlainPantsFromTheSetupPose) {
    Make(nullptr);
    // Reads the sprite behind the slot's attachment, not the attachment's name. The slot must
    // exist and hold an attachment, as neither is checked.
    auto sprite = [&](const char* slot) { return anim->FindSlot(slot)->attachment()->spriteName; };
    EXPECT_EQ(sprite("thighF"), "characters/gymnast2/gymnast2.svg#thigh");
    // The sting leaves "ouch" on the face, so the return to "normal" after ChangeSkin shows that
    // the slots were reset.
    gymnast->AnimationSting(1);
    Step(0.6);
    EXPECT_EQ(anim->FindSlot("face")->attachmentName(), "ouch");
    gymnast->ChangeSkin("normal");
    EXPECT_EQ(sprite("thighF"), "characters/gymnast2/gymnast2.svg#thigh_plain");
    EXPECT_EQ(sprite("shinB"), "characters/gymnast2/gymnast2.svg#shin_plain");
    EXPECT_EQ(sprite("torso"), "characters/gymnast2/gymnast2.svg#torso") << "parts the skin leaves come from default";
    EXPECT_EQ(anim->FindSlot("face")->attachmentName(), "normal") << "slots back at the setup pose";
}

}  // namespace
