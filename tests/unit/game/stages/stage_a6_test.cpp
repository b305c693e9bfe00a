#include "character_fixture.h"
#include "game/stages/street/ScStageA6.h"

namespace {

// The man at the window on his real skeleton, at scale 1 (skeleton units are then hundredths
// of a world unit), his root at the origin.
struct TavikTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::SkeletonAnimation* anim = nullptr;
    CharaTavik* tavik = nullptr;

    void Make() {
        eng::GameObject* o = scene->CreateObject("tavik");
        anim = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("tavik", &error)) << error;
        anim->SetAnimation(0, "idle", true);
        tavik = o->AddComponent<CharaTavik>();
        Step(1.0 / 60);  // Start: the event listener goes on
    }
    eng::Vec2 Skeleton(const char* bone) const {
        return anim->FindBone(bone)->worldPosition() / eng::kWorldUnitsPerCanvasUnit;
    }
};

TEST_F(TavikTest, TheSnatchMeetsTheFallingOrangeAndHeEatsItOnce) {
    WithSound({"eat"});
    Make();
    int completed = 0;
    tavik->AnimationEat([&] { ++completed; });
    // The stage hides the falling orange 0.1 s into "eat", where the scene puts it: his left
    // hand must be there, not on the sill.
    Step(0.1);
    const eng::Vec2 hand = Skeleton("handL");
    EXPECT_NEAR(hand.x, -200, 25);
    EXPECT_NEAR(hand.y, -10, 25);
    EXPECT_EQ(Count("sound eat"), 0) << "he bites once the orange is at his mouth";
    Step(1.4);
    EXPECT_EQ(Count("sound eat"), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(anim->CurrentAnimationName(0), "idle") << "idle is queued behind eat";
    // Hands back on the sill, in front of him.
    EXPECT_LT(std::fabs(Skeleton("handL").x), 40);
    // The next orange's callback is the only one that runs.
    int second = 0;
    tavik->AnimationEat([&] { ++second; });
    Step(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Count("sound eat"), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TavikTest, HisEyesBlinkOverWhateverHeDoes) {
    Make();
    eng::TrackEntry* blink = anim->state()->GetCurrent(1);
    ASSERT_TRUE(blink);
    EXPECT_EQ(blink->animationName(), "blink");
    EXPECT_TRUE(blink->loop);
    tavik->AnimationEat();
    Step(0.2);
    EXPECT_EQ(anim->state()->GetCurrent(1), blink) << "eating leaves the blink alone";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
