/*
 * Drives the tutorial stage by calling its handlers directly, without touches or physics, and
 * checks the progress counter, the notes, the dish's two colliders and the sounds. Make() wires
 * the scene and ends with one frame that runs the stage's Start, so what Start needs has to exist
 * before that frame. Progress is the static Common::experiencedNum, which outlives each scene, so
 * the fixture saves it and puts it back. Delayed effects are reached by stepping the clock, and
 * the step lengths are chosen to land just before or after an event.
 */
#include "character_fixture.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/polygon_collider.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/items/ScopeBase.h"
#include "game/stages/street/CharaGymnast2.h"
#include "game/stages/street/ScStageA1.h"

namespace {

// The tutorial's script on a bare stage root: the real gymnast, a dish with its two drop
// outlines, the soda and the notes, but no main scene beyond the sound.
struct StageA1Test : CharacterTest {
    eng::Audio audio{runtime};
    ScStageA1* stage = nullptr;
    ItemObject* soda = nullptr;
    eng::GameObject* back = nullptr;
    eng::BoxCollider2D* dishBox = nullptr;
    eng::PolygonCollider2D* dishOutline = nullptr;
    // Read as the fixture is constructed, before Make() overwrites the counter.
    int wasExperienced = Common::experiencedNum;

    // Without this a test that ends with the counter at 4 would hand that 4 to whichever test runs
    // next in the same program.
    void TearDown() override {
        Common::experiencedNum = wasExperienced;
        CharacterTest::TearDown();
    }

    void Make(int experienced = 0) {
        WithSound({"pombo_hit_soft", "supo"});
        // Set before the stage exists, because its Start reads the value: 0 becomes 1 there, while
        // 4 stays 4.
        Common::experiencedNum = experienced;
        eng::GameObject* root = scene->CreateObject("StageRoot");
        root->AddComponent<ItemController>();
        root->AddComponent<HintController>();
        stage = root->AddComponent<ScStageA1>();

        eng::GameObject* gymnastObject = scene->CreateObject("Gymnast2", &root->transform());
        auto* anim = gymnastObject->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("gymnast2", &error)) << error;
        stage->gymnast = gymnastObject->AddComponent<CharaGymnast2>();
        back = scene->CreateObject("backCollider", &gymnastObject->transform());

        stage->dish = scene->CreateObject("Dish", &root->transform());
        // Neither collider is switched on or off here. Start has to leave the outline on and the
        // box off, which the progress test checks first.
        dishOutline = stage->dish->AddComponent<eng::PolygonCollider2D>();
        dishOutline->points = {{-70, 0}, {70, 0}, {0, 25}};
        dishBox = stage->dish->AddComponent<eng::BoxCollider2D>();
        stage->sodaOnDish = scene->CreateObject("SodaOnDish", &stage->dish->transform());
        for (eng::GameObject** note : {&stage->tutorialNote1, &stage->tutorialNote2, &stage->tutorialNote3})
            *note = scene->CreateObject("Note", &root->transform());
        soda = scene->CreateObject("Soda", &root->transform())->AddComponent<ItemObject>();
        soda->itemType = ItemType::Soda;
        Step(1.0 / 60);  // Start
    }
};

TEST_F(StageA1Test, TheBackIsBumpedOnce) {
    Make();
    eng::GameObject* wall = scene->CreateObject("Wall");
    stage->CollisionEnterPombo(wall);
    EXPECT_EQ(Count("sound pombo_hit_soft"), 0) << "only her back startles her";
    stage->CollisionEnterPombo(back);
    // The startle plays on track 1, apart from the body animation such as "drink" on track 0.
    eng::TrackEntry* hit = stage->gymnast->anim->state()->GetCurrent(1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->animationName(), "hit");
    // The exit run rolls over the sunk collider again.
    Step(0.5);
    stage->CollisionEnterPombo(back);
    EXPECT_EQ(Count("sound pombo_hit_soft"), 1);
    // Compares the entry itself, since a second startle would also be named "hit" and its name
    // would give nothing away.
    EXPECT_EQ(stage->gymnast->anim->state()->GetCurrent(1), hit) << "the startle started over";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StageA1Test, ProgressRisesWithEachLessonAndReplaysKeepIt) {
    Make();
    EXPECT_EQ(Common::experiencedNum, 1) << "the stage started";
    EXPECT_TRUE(dishOutline->enabled());
    EXPECT_FALSE(dishBox->enabled());
    stage->ShowTutorialNote2();  // the overlay has gone
    EXPECT_EQ(Common::experiencedNum, 2);
    EXPECT_TRUE(stage->tutorialNote2->activeSelf());
    stage->TouchItem(soda);
    EXPECT_EQ(Common::experiencedNum, 3);
    EXPECT_FALSE(stage->tutorialNote2->activeSelf());
    EXPECT_TRUE(dishBox->enabled()) << "once the soda is in the box the dish is a wide target";
    EXPECT_FALSE(dishOutline->enabled());
    stage->DropSoda();
    EXPECT_EQ(Common::experiencedNum, 4);
    EXPECT_TRUE(stage->sodaOnDish->activeSelf());
    EXPECT_EQ(stage->gymnast->anim->state()->CurrentName(0), "drink");
    Step(1.4);
    EXPECT_FALSE(dishBox->enabled()) << "the clear switches the dish off";

    Common::experiencedNum = 4;
    // Builds a second stage in the same scene and points the fixture's fields at it. If Start
    // assigned 1 instead of raising the counter to at least 1, the 4 would be lost.
    Make(4);
    EXPECT_EQ(Common::experiencedNum, 4) << "a replay lowered the progress";
}

// The stage opens as the second OK is touched, the overlay's end comes 0.2 s later.
TEST_F(StageA1Test, NoTouchDemonstrationOnceTheSodaIsTaken) {
    Make();
    // The two calls come in the reverse of the lesson order. Taking the soda sets 3, so the late
    // note must neither appear nor pull the counter back to 2.
    stage->TouchItem(soda);
    stage->ShowTutorialNote2();
    Step(0.5);
    EXPECT_FALSE(stage->tutorialNote2->activeSelf());
    EXPECT_EQ(Common::experiencedNum, 3);
}

TEST_F(StageA1Test, ClosingTheSodaPanelAgainKeepsTheOneDemonstration) {
    Make();
    stage->tutorialNote3_drag1 = scene->CreateObject("Drag1", &stage->tutorialNote3->transform());
    stage->tutorialNote3_drag2 = scene->CreateObject("Drag2", &stage->tutorialNote3->transform());
    stage->ClosedItemPanel(soda);
    Step(1.0);  // 0.4 s before it shows, then 0.6 s into the first carry
    ASSERT_TRUE(stage->tutorialNote3->activeSelf());
    stage->ClosedItemPanel(soda);
    // Lands at 1.8 s, 0.2 s after the first carry ends. A carry takes 1.2 s, so one started over
    // at 1.0 s would last until 2.2 s at least.
    Step(0.8);
    // The first carry ends at 1.6 s and the hand lets go; started over, it would still carry.
    EXPECT_TRUE(stage->tutorialNote3_drag2->activeSelf());
    EXPECT_FALSE(stage->tutorialNote3_drag1->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StageA1Test, LeavesNothingInTheNotesOverlayWhenItGoes) {
    auto* notes = scene->CreateObject("ScopeBase")->AddComponent<ScopeBase>();
    // Has to be set before Make(), because the stage hangs its callbacks on this object as it
    // starts. The object is no child of the stage root, so it survives the stage's destruction
    // below.
    index.scopeBase = notes;
    Make();
    ASSERT_TRUE(notes->startedNote1Action && notes->endedNote1Action && notes->endedScope);
    notes->startedNote1Action();
    EXPECT_TRUE(stage->tutorialNote1->activeSelf());
    notes->endedNote1Action();
    EXPECT_FALSE(stage->tutorialNote1->activeSelf());
    EXPECT_FALSE(notes->startedNote1Action) << "the name label belongs to note 1 only";
    EXPECT_TRUE(notes->endedScope);
    eng::Destroy(&stage->gameObject());
    Step(1.0 / 60);
    EXPECT_FALSE(notes->endedScope) << "the overlay outlives the stage and would call into it";
}

}  // namespace
