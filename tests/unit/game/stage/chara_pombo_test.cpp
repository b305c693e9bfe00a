#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/anim/frame_animator.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen_distortion.h"
#include "game/shell/Common.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CharaPombo.h"
#include "game/stage/CharaPomboController.h"
#include "game/stage/ScStage.h"
#include "game/stage/StageRender.h"

namespace {

using Type = CharaPomboController::AnimationType;
using Step = CharaPomboController::RewindType;
// Simulated time per frame, independent of real time: 30 frames are half a second. FramesUntil
// turns seconds into frames with the same 60.
constexpr double kFrame = 1.0 / 60;
constexpr float kRadius = 0.38f;  // the prefab's collider, world units

// The hero prefab on flat ground (tests/assets/scenes/HeroGround.json), with the parts of the
// main scene it talks to: the main controller, the effect player and a stage root.
class HeroTest : public ::testing::Test {
protected:
    // A failed ASSERT in here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        runtime.assetRoots = {ROLLWICK_TEST_ASSETS, ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
        listener = eng::Events::AddListener([this](double, const std::string& line) {
            // rfind with position 0 is a starts-with test; six characters are the length of "sound
            // ", so "sound rewind" is kept as "rewind".
            if (line.rfind("sound ", 0) == 0) sounds.push_back(line.substr(6));
        });
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        // Preferences are wiped before and after a test, so that a clear stored by the exit run
        // cannot leak into the next test.
        eng::Prefs::DeleteAll();
        Common::SetInit();

        std::string error;
        scene = runtime.scenes.LoadScene("HeroGround", &error);
        ASSERT_TRUE(scene) << error << "\n(the sprites are cooked by the sprites target)";
        stageBox = scene->FindPath("StageRoot/StageBox");
        hero = scene->FindPath("StageRoot/StageBox/pombo");
        ASSERT_TRUE(hero);
        controller = hero->GetComponent<CharaPomboController>();
        chara = hero->GetComponent<CharaPombo>();
        body = hero->GetComponent<eng::Rigidbody2D>();
        ASSERT_TRUE(controller && chara && body && chara->animator);

        // Stand-ins made inactive, so they do not set up a whole main scene.
        eng::GameObject* shell = scene->CreateObject("Shell");
        shell->SetActive(false);
        index = shell->AddComponent<ScIndex>();
        se = shell->AddComponent<SoundSe>();
        // These are the sound names the tests below expect to hear from the hero.
        for (const char* key : {"pombo_hit_soft", "pombo_hit_hard", "rewind"})
            se->clips.push_back({key, eng::AudioClip::Load(key, &error), 1});
        index->se = se;
        // The exit run test expects this same number in Common::clearedStageNum after the goal.
        index->playingStage = 2;
        stage = shell->AddComponent<ScStage>();
        stage->baseStageID = "A7";
        stage->pombo = hero;
        eng::GameObject* render = scene->CreateObject("StageRender");
        render->AddComponent<eng::ScreenDistortion>();
        stage->stageRender = render->AddComponent<StageRender>();
        stage->stageRender->Init();
        index->scStage = stage;
        ScIndex::instance = index;
        Frames(30);  // at rest on the ground
    }
    void TearDown() override {
        // The instance pointer and the listeners are global while the objects they refer to end
        // with this fixture, so they are taken down here, before the members are destroyed.
        ScIndex::instance = nullptr;
        eng::Events::RemoveListener(listener);
        eng::Log::SetErrorListener(nullptr);
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty vector.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
    // Tests the predicate once after each frame, so at least one frame runs first and callers can
    // add up measurements inside it. FramesUntil(5, ...) gives up after 300 frames and returns
    // false.
    template <class Pred>
    bool FramesUntil(double seconds, Pred pred) {
        for (int i = 0, n = int(seconds * 60); i < n; ++i) {
            runtime.Frame(kFrame);
            if (pred()) return true;
        }
        return false;
    }
    // A static wall whose near face is at world x `face`, on the hero's side `fromLeft`.
    eng::GameObject* Wall(const std::string& name, float face, bool fromLeft = true) {
        eng::GameObject* wall = scene->CreateObject(name, &stageBox->transform());
        const float half = 20;  // canvas units
        // Positions under the stage box are canvas units, 100 to a world unit. With face 1.5 and
        // fromLeft, the center goes to 170 and the 40 wide box spans 150 to 190, putting its left
        // side at 1.5; without fromLeft it spans 110 to 150, putting its right side there.
        wall->transform().SetLocalPosition({face * 100 + (fromLeft ? half : -half), 150, 0});
        wall->AddComponent<eng::BoxCollider2D>()->size = {2 * half, 300};
        return wall;
    }
    float x() const { return hero->transform().position().x; }
    // The angle wraps at 360, so upright lies at both ends of the range: with tolerance 3, both 2
    // and 358 pass.
    static bool Upright(float angle, float tolerance) { return angle < tolerance || angle > 360 - tolerance; }

    // Declared before physics and audio because both are built on a reference to it; members are
    // destroyed in reverse order, so it also outlives them.
    eng::Runtime runtime;
    eng::PhysicsWorld physics{runtime};
    eng::Audio audio{runtime};
    // This and the pointers below lead into the loaded scene. SetUp fills them and the fixture
    // deletes none of them.
    eng::Scene* scene = nullptr;
    eng::GameObject* stageBox = nullptr;
    eng::GameObject* hero = nullptr;
    CharaPomboController* controller = nullptr;
    CharaPombo* chara = nullptr;
    eng::Rigidbody2D* body = nullptr;
    ScIndex* index = nullptr;
    SoundSe* se = nullptr;
    ScStage* stage = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> sounds;
    // Handle that TearDown needs to remove the event listener again.
    int listener = 0;
};

TEST_F(HeroTest, EntranceRollsOneTurnAndStandsStillUpright) {
    const float startX = x();
    int showed = 0;
    controller->SetOneRotation([&] { ++showed; });
    // The turn the hero makes, summed step by step (its angle wraps at 360).
    float turned = 0, last = controller->angle(), seconds = 0, top = 0, arriving = 0;
    ASSERT_TRUE(FramesUntil(5, [&] {
        top = std::max(top, body->velocity().x);
        // Stops updating once the callback has run, so it keeps the speed of the last frame before
        // the hero was caught and not the zero after it.
        if (showed == 0) arriving = body->velocity().x;
        float now = controller->angle();
        // remainder gives the shortest signed difference: a step from 2 to 357 degrees counts as
        // -5, not 355. This holds as long as one frame turns less than half a circle.
        turned += std::remainder(now - last, 360.0f);
        last = now;
        seconds += float(kFrame);
        return showed > 0;
    })) << "the entrance never completed; turned " << turned;
    std::printf("[ measured ] entrance: %.2f s, turned %.1f deg, rolled %.3f world units, top speed %.2f, "
                "%.2f when caught, stopped at %.2f deg\n", seconds, turned, x() - startX, top, arriving, controller->angle());
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(controller->animationType, Type::None);
    EXPECT_NEAR(turned, -360, 10) << "one clockwise turn";
    // Rolling without slipping covers one circumference per turn, 2 * 3.14159 * 0.38, about 2.39
    // world units. A sliding hero would turn too little for the way it went, or too much.
    EXPECT_NEAR(x() - startX, 2 * 3.14159f * kRadius, 0.1f) << "rolled, not slid";
    EXPECT_TRUE(Upright(controller->angle(), 3)) << controller->angle();
    EXPECT_LT(arriving, top * 0.5f) << "braked over the last part of the turn, not caught at full speed";

    const float settledX = x();
    Frames(60);
    EXPECT_NEAR(x(), settledX, 0.005f) << "settled where it stopped";
    EXPECT_TRUE(Upright(controller->angle(), 3)) << controller->angle();
    EXPECT_EQ(showed, 1);
}

// Something in the way of the entrance roll holds the hero still before its turn is done:
// the stage opens all the same, once, with the hero where it was stopped.
TEST_F(HeroTest, AnEntranceHeldStillByAPropStillOpensTheStage) {
    const float startX = x();
    // Leaves 0.6 of the 2.39 world units a full turn takes, about a quarter turn, so the entrance
    // cannot end by completing its turn.
    const float face = startX + kRadius + 0.6f;
    Wall("Prop", face);
    int showed = 0;
    controller->SetOneRotation([&] { ++showed; });
    ASSERT_TRUE(FramesUntil(5, [&] { return showed > 0; })) << "the entrance never completed";
    EXPECT_EQ(controller->animationType, Type::None);
    EXPECT_LT(x() + kRadius, face + 0.01f) << "held by the prop";
    EXPECT_GT(x(), startX + 0.3f) << "it did roll up to the prop";
    // Another second gives a late second callback the time to show up.
    Frames(60);
    EXPECT_EQ(showed, 1);
}

TEST_F(HeroTest, ExitRunPassesTheGoalLineStoresTheClearAndRaisesTheGoal) {
    const float startX = x();
    int goals = 0;
    float xAtGoal = 0;
    // The position is taken inside the event, since the hero runs on after it and is switched off
    // before the loop below ends.
    stage->goalEvent.Add([&](ScStage&) {
        ++goals;
        xAtGoal = x();
    });
    // Switched on first, so that the check after SetStageClear sees a real change.
    stage->stageInteractable = true;
    controller->SetStageClear({}, 0);
    EXPECT_FALSE(stage->stageInteractable) << "the buttons go off with the clear";
    // The second argument is added to a base force of 9: 0 gives 9 here, 0.5 gives 9.5 in the next
    // test.
    EXPECT_FLOAT_EQ(controller->rightForce, 9);
    float seconds = 0;
    ASSERT_TRUE(FramesUntil(8, [&] {
        seconds += float(kFrame);
        return !hero->activeSelf();
    })) << "stuck at x " << x();
    std::printf("[ measured ] exit run from x %.2f: goal after %.2f s at x %.3f\n", startX, seconds, xAtGoal);
    EXPECT_EQ(goals, 1);
    EXPECT_GT(xAtGoal, CharaPomboController::goalX);
    EXPECT_LT(xAtGoal, CharaPomboController::goalX + 0.06f) << "caught at the step it crossed";
    EXPECT_EQ(controller->animationType, Type::None);
    EXPECT_EQ(Common::clearedStageNum, 2);
    Frames(30);
    EXPECT_EQ(goals, 1);
}

TEST_F(HeroTest, ExitRunTurnsBackOnlyAtTheHeadOfTheQueue) {
    struct Case {
        std::vector<std::string> reverseNames;
        bool turnsBack;
        size_t left;
    };
    // The names form a queue and a contact counts only against its head. With "right_wall" in
    // front, the hit removes it and flips the force, leaving 0 names. With "corner" in front, the
    // same hit changes nothing and both names stay.
    const Case cases[] = {{{"right_wall"}, true, 0}, {{"corner", "right_wall"}, false, 2}};
    const float startX = x();
    for (const Case& c : cases) {
        eng::GameObject* wall = Wall("right_wall", startX + 1.5f);
        controller->SetStageClear(c.reverseNames, 0.5f);
        EXPECT_FLOAT_EQ(controller->rightForce, 9.5f);
        Frames(150);
        EXPECT_EQ(controller->clearQueue.size(), c.left) << c.reverseNames.size();
        if (c.turnsBack) {
            EXPECT_FLOAT_EQ(controller->rightForce, -9.5f);
            // The hero touches the wall with its center at startX + 1.12, so this asks for a
            // center left of startX + 0.62, well clear of the wall.
            EXPECT_LT(x(), startX + 1.5f - kRadius - 0.5f) << "rolls back left";
        } else {
            EXPECT_FLOAT_EQ(controller->rightForce, 9.5f);
            EXPECT_NEAR(x(), startX + 1.5f - kRadius, 0.05f) << "held against the wall";
        }
        // Both cases share one hero, so the wall, the animation, the queue and the position are
        // all put back before the next case.
        eng::Destroy(wall);
        controller->StopAnimation();
        // std::queue has no clear(), so its content is swapped into an empty temporary that dies
        // at once.
        std::queue<std::string>().swap(controller->clearQueue);
        // A body answers to forces only while it is dynamic, and the next run is driven by one.
        body->SetBodyType(eng::RigidbodyType2D::Dynamic);
        body->SetPosition({startX, hero->transform().position().y});
        Frames(5);
    }
}

TEST_F(HeroTest, TutorialEntranceBumpsStopsAndRewindsToWhereItStoodUpright) {
    // A wall beyond one full turn leaves an upright pose on the way, short of where the hero is
    // stopped. That pose is what the replay has to find.
    Wall("backCollider", x() + kRadius + 4 * kRadius * 3.14159f * 0.8f);  // 1.6 turns ahead
    int showed = 0;
    controller->SetRewind([&] { ++showed; });
    EXPECT_FLOAT_EQ(controller->rightForce, 6);
    ASSERT_TRUE(FramesUntil(6, [&] { return controller->rewindType == Step::Hit; })) << "never stopped, x " << x();
    const float stoppedAt = x();
    // Fatal, because this value indexes frames further down; a negative one cast to size_t would
    // point far outside the vector.
    ASSERT_GE(controller->uprightFrame, 0) << "passed upright while rolling right";

    // The replay: two recorded poses back per physics step (a 1/60 s frame holds at most one).
    ASSERT_TRUE(FramesUntil(3, [&] { return controller->rewindType == Step::Rewinding; }));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "rewind"), 1);
    EXPECT_GT(stage->stageRender->effectStrength, 0) << "the screen waves while rewinding";
    int previous = controller->currentFrame, steps = 0;
    std::vector<int> strides;
    ASSERT_TRUE(FramesUntil(5, [&] {
        // A frame may hold no physics step and leave currentFrame as it was, so only changes are
        // recorded as strides.
        if (controller->currentFrame != previous) {
            strides.push_back(previous - controller->currentFrame);
            ++steps;
        }
        previous = controller->currentFrame;
        return showed > 0;
    }));
    ASSERT_FALSE(strides.empty());
    // The last stride is left out because it may be cut short at the upright pose: going from pose
    // 7 to pose 2 gives strides 2, 2 and 1.
    for (size_t i = 0; i + 1 < strides.size(); ++i) EXPECT_EQ(strides[i], 2) << i;
    EXPECT_LE(strides.back(), 2);
    std::printf("[ measured ] tutorial: stopped at x %.2f, %zu poses, upright pose %d, replayed in %d steps\n",
                stoppedAt, controller->frames.size(), controller->uprightFrame, steps);

    const FrameObject& upright = controller->frames[size_t(controller->uprightFrame)];
    EXPECT_EQ(controller->currentFrame, controller->uprightFrame);
    EXPECT_NEAR(hero->transform().localPosition().x, upright.localPos.x, 0.01f);
    EXPECT_TRUE(Upright(controller->angle(), 30)) << controller->angle();
    EXPECT_LT(x(), stoppedAt - 0.5f);
    EXPECT_EQ(controller->animationType, Type::None);
    Frames(30);
    EXPECT_EQ(stage->stageRender->effectStrength, 0) << "the wave is gone";
    // Local units are canvas units here, so 0.5 is the same 0.005 world units allowed after the
    // entrance.
    EXPECT_NEAR(hero->transform().localPosition().x, upright.localPos.x, 0.5f) << "rests where it was put back";
}

// Hands made-up collisions straight to the hero, so the relative speed is exact. The cases lie on
// both sides of the limits: the hard sound starts between 1.5 and 2.5, the startle between 2.5 and
// 4. The tag "pelko" selects the soft sound, and the name "boyonbo" keeps the hit silent though it
// still startles.
TEST_F(HeroTest, ContactsReactByRelativeSpeed) {
    struct Case {
        const char* name;
        const char* tag;
        float speed;
        const char* sound;  // "" for none
        bool startled;
    };
    const Case cases[] = {
        {"wall", "Untagged", 1.5f, "", false},         {"wall", "Untagged", 2.5f, "pombo_hit_hard", false},
        {"wall", "Untagged", 4, "pombo_hit_hard", true}, {"friend", "pelko", 4, "pombo_hit_soft", true},
        {"boyonbo", "Untagged", 4, "", true},
    };
    eng::FrameAnimator* animator = chara->animator;
    for (const Case& c : cases) {
        eng::GameObject* other = scene->CreateObject(c.name, &stageBox->transform());
        other->SetTag(c.tag);
        eng::GameObject* heard = nullptr;
        chara->collisionEnterAction = [&](eng::GameObject* o) { heard = o; };
        // Puts the previous startle far into the past. The cases follow each other within a few
        // frames, and the half-second limit tested below would otherwise hold back the later
        // startles.
        chara->lapTime = -1000;
        animator->Play("pombo_wait");
        sounds.clear();
        eng::Collision2D hit;
        hit.gameObject = other;
        hit.relativeVelocity = {0, -c.speed};
        hit.contacts.push_back({{-4.2f, -4.2f}, {0, 1}, 0});
        chara->OnCollisionEnter2D(hit);
        // Comparing the whole list also catches a second or unwanted sound.
        EXPECT_EQ(sounds, c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.name << " at " << c.speed;
        EXPECT_EQ(animator->IsTriggerSet("evtHit"), c.startled) << c.name << " at " << c.speed;
        EXPECT_EQ(heard, other) << "every collision reaches the stage script";
        // A trigger left set would make the next case look startled whatever its speed.
        animator->ResetTrigger("evtHit");
        eng::Destroy(other);
        Frames(6);  // past the effect player's guard against repeating a sound at once
    }
}

TEST_F(HeroTest, TwoHardHitsWithinHalfASecondStartleOnce) {
    eng::FrameAnimator* animator = chara->animator;
    eng::Collision2D hit;
    hit.gameObject = scene->FindPath("StageRoot/StageBox/ground");
    hit.relativeVelocity = {5, 0};
    int startles = 0;
    // Counts entries into the hit state, which is why one frame runs after each hit before the
    // next wait.
    animator->onStateStart.Add([&](const std::string& state) { startles += state == "pombo_hit"; });
    // The waits add up: the hits come at about 0, 0.3 and 0.6 s. The third is only 0.3 s after the
    // second, yet it startles, so a hit that was held back does not restart the half second.
    for (float wait : {0.0f, 0.3f, 0.3f}) {
        Frames(int(wait * 60));
        chara->OnCollisionEnter2D(hit);
        Frames(1);
    }
    EXPECT_EQ(startles, 2) << "at 0 s and 0.6 s, not at 0.3 s";
}

TEST_F(HeroTest, LandingHardPuffsDustWhereItHitAndTheDustGoesAfterASecond) {
    // The ground surface is at -4.2, so the center rests at -3.82; 1.5 more gives a fall that
    // lands above the hard-hit speed.
    body->SetPosition({x(), -4.2f + kRadius + 1.5f});
    // Sounds from the initial landing would end the wait below at once.
    sounds.clear();
    ASSERT_TRUE(FramesUntil(2, [&] { return !sounds.empty(); }));
    EXPECT_EQ(sounds.front(), "pombo_hit_hard");
    eng::Transform* made = stageBox->transform().Find("pomboImpact");
    ASSERT_TRUE(made) << "made under the hero's parent";
    eng::GameObject* puff = &made->gameObject();
    EXPECT_NEAR(puff->transform().position().x, x(), 0.05f);
    EXPECT_NEAR(puff->transform().position().y, -4.2f, 0.05f) << "at the contact point";
    EXPECT_FLOAT_EQ(puff->transform().position().z, -4);
    EXPECT_GT(puff->GetComponent<eng::ParticleEmitter>()->particleCount(), 0);
    // The puff is destroyed during the next frames. A handle then tests false, where a raw pointer
    // would dangle.
    eng::Handle<eng::GameObject> handle = puff->handle();
    // 66 frames are 1.1 s, just past the puff's one second.
    Frames(66);
    EXPECT_FALSE(handle) << "gone after a second";
}

TEST_F(HeroTest, LeavingTheGroundHops) {
    Frames(10);
    EXPECT_TRUE(chara->isGround);
    EXPECT_EQ(chara->animator->CurrentStateName(), "pombo_wait");
    body->SetPosition({x(), -4.2f + kRadius + 0.5f});
    // Two frames, 1/30 s, are enough to notice the lost contact and far too few to fall 0.5 back
    // to the ground.
    Frames(2);
    EXPECT_FALSE(chara->isGround);
    EXPECT_EQ(chara->animator->CurrentStateName(), "pombo_jump");
}

TEST_F(HeroTest, AMissingImpactPrefabIsNamedOnceAndContactsGoOnWithoutIt) {
    eng::GameObject* other = scene->CreateObject("pombo2", &stageBox->transform());
    // Inactive while the prefab name is set, so that activation already works with the wrong name
    // and reports it.
    other->SetActive(false);
    auto* broken = other->AddComponent<CharaPombo>();
    broken->particle = "PomboDust";
    other->SetActive(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("StageRoot/StageBox/pombo2: CharaPombo.particle: no prefab file prefabs/PomboDust.json"),
              std::string::npos) << errors[0];
    eng::Collision2D hit;
    hit.gameObject = hero;
    hit.relativeVelocity = {0, 4};
    hit.contacts.push_back({{0, -4.2f}, {0, 1}, 0});
    broken->OnCollisionEnter2D(hit);
    EXPECT_EQ(errors.size(), 1u) << "told once, at creation";
    // This error was expected; left in place, it would fail the test in TearDown.
    errors.clear();
}

}  // namespace
