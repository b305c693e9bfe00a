#include "character_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/stage/CollisionSender.h"
#include "game/stages/cave/ScStageC102.h"

namespace {

// C102's script on a bare stage root: three melons with their relays, the hole bottoms and the
// judge, but no physics to move them: the contacts are told to the relays as the melons would.
struct StageC102Test : CharacterTest {
    ScStageC102* stage = nullptr;
    std::vector<CollisionSender*> senders;

    void Make() {
        eng::GameObject* root = scene->CreateObject("StageRoot");
        root->AddComponent<ItemController>();
        root->AddComponent<HintController>();
        stage = root->AddComponent<ScStageC102>();
        for (int n = 0; n < 3; ++n) {
            eng::GameObject* melon = scene->CreateObject("watermelon" + std::to_string(n), &root->transform());
            senders.push_back(melon->AddComponent<CollisionSender>());
            C5Watermelon record;
            record.main = melon;
            stage->melons.push_back(record);
        }
        Step(1.0 / 60);  // Start
    }
    // Melon `n` is touched by the object named `other`.
    void Touch(int n, const std::string& other) {
        eng::GameObject* object = scene->CreateObject(other);
        eng::Collision2D collision;
        collision.gameObject = object;
        senders[size_t(n)]->OnCollisionEnter2D(collision);
    }
    bool Watching() const { return stage->crWaiteMistake.IsRunning(); }
};

TEST_F(StageC102Test, NamesAreReadWithoutTheirDigits) {
    Make();
    struct Case {
        const char* name;
        const char* stripped;
        int melon;
    };
    const Case cases[] = {
        {"ground_bottom", "ground_bottom", -1},  {"ground_bottom2", "ground_bottom", -1},
        {"gro1und_bott2om", "ground_bottom", -1}, {"watermelon0", "watermelon", 0},
        {"watermelon2", "watermelon", 2},         {"watermelon3", "watermelon", -1},  // no fourth melon
        {"watermelon", "watermelon", -1},         {"water1melon", "watermelon", -1},  // the digit must end it
        {"watermelonX", "watermelonX", -1},       {"", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage->StripDigits(c.name), c.stripped) << c.name;
        EXPECT_EQ(stage->MelonIndexOf(c.name), c.melon) << c.name;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StageC102Test, AnyBottomWithDigitsAnywhereCountsAndAllThreeClear) {
    Make();
    Touch(2, "ground_bottom2");
    Touch(1, "ground_bott1om");
    EXPECT_TRUE(stage->melons[2].isFallen);
    EXPECT_TRUE(stage->melons[1].isFallen);
    EXPECT_FALSE(stage->hasCleared);
    Touch(0, "ground");  // a hole's wall is no bottom
    EXPECT_FALSE(stage->melons[0].isFallen);
    Touch(0, "1ground_bottom");
    EXPECT_TRUE(stage->hasCleared);
    EXPECT_FALSE(Watching());
}

TEST_F(StageC102Test, AStrikeOnAFallenMelonIsWatchedOnceAndForgivenIfTheStrikerFalls) {
    Make();
    // Falling melons that brush each other start nothing.
    Touch(0, "watermelon1");
    Touch(1, "watermelon0");
    EXPECT_FALSE(Watching());
    Touch(2, "ground_bottom2");
    Touch(2, "watermelon1");  // the middle one rolls over the big one
    EXPECT_TRUE(Watching());
    EXPECT_EQ(stage->melons[2].hitMellonNames, std::vector<std::string>{"watermelon1"});
    Step(0.5);
    Touch(1, "ground_bottom1");
    Step(2.0 / 60);
    EXPECT_FALSE(Watching()) << "the watch ends as the striker reaches a bottom";
    // The same strike again starts nothing; a new striker is watched again.
    Touch(2, "watermelon1");
    EXPECT_FALSE(Watching());
    Touch(1, "watermelon0");
    EXPECT_TRUE(Watching());
    Touch(0, "ground_bottom0");
    EXPECT_TRUE(stage->hasCleared);
    Step(4);
    EXPECT_FALSE(stage->hasMistaken);
}

TEST_F(StageC102Test, AStrikerThatReachesNoBottomIsAMistakeAndNothingClearsAfterIt) {
    Make();
    Touch(2, "ground_bottom2");
    Touch(2, "watermelon1");
    Touch(2, "watermelon0");  // a second striker while the first is watched: one watch at a time
    Step(3.4);
    EXPECT_TRUE(Watching());
    EXPECT_FALSE(stage->hasMistaken);
    Step(0.2);
    EXPECT_TRUE(stage->hasMistaken);
    Touch(1, "ground_bottom1");
    Touch(0, "ground_bottom0");
    EXPECT_FALSE(stage->hasCleared) << "a mistake and a clear exclude each other";
    Touch(1, "watermelon0");
    EXPECT_FALSE(Watching());
}

TEST_F(StageC102Test, AFallenMelonJostlingAnotherIsNoStrike) {
    Make();
    Touch(2, "ground_bottom2");
    Touch(1, "ground_bottom1");
    Touch(2, "watermelon1");
    Touch(1, "watermelon2");
    Touch(2, "watermelonX");  // a name that is no melon's
    EXPECT_FALSE(Watching());
    EXPECT_FALSE(stage->hasMistaken);
}

TEST_F(StageC102Test, AMelonThatFallsPastEveryHoleStillEndsTheStage) {
    Make();
    // Nothing holds the small melon (no balloon) and nothing is under it: it falls out of the
    // stage without striking anything, and is judged as a striker that reached no bottom.
    stage->melons[0].main->AddComponent<eng::Rigidbody2D>();
    Step(1.0);
    EXPECT_FALSE(Watching());
    Step(1.0);
    EXPECT_TRUE(Watching());
    Step(3.6);
    EXPECT_TRUE(stage->hasMistaken);
    EXPECT_FALSE(stage->hasCleared);
}

}  // namespace
