/*
 * Tests one of three brothers who wince when struck and pass collisions on to the stage. Each test
 * creates him from the prefab with Make, then mostly feeds him hand-made collisions through Bump;
 * the last test lets a falling body hit him through the physics world. What he passes on collects
 * in relayed, while the face sprite and the sign of its x scale show the state of the wince.
 */
#include "character_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/stages/cave/CharaAbcBros4.h"

namespace {

struct AbcBrosTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::PhysicsWorld physics{runtime};
    eng::GameObject* stageBox = nullptr;
    CharaAbcBros4* bros = nullptr;
    std::vector<std::string> relayed;

    // Brother n from the prefab, in a stage box scaled 0.01 like a stage's.
    void Make(int charaN) {
        stageBox = scene->CreateObject("StageBox");
        stageBox->transform().SetLocalScale({0.01f, 0.01f, 1});
        std::string error;
        eng::GameObject* o = eng::SceneLoader::Instantiate("AbcBros4", &stageBox->transform(), scene, &error);
        ASSERT_TRUE(o) << error;
        bros = o->GetComponent<CharaAbcBros4>();
        ASSERT_TRUE(bros);
        // The number and the action are set before the frame below, so his first frame already
        // finds them.
        bros->charaN = charaN;
        bros->collisionEnterAction = [this](eng::GameObject* other) { relayed.push_back(other->name()); };
        runtime.Frame(1.0 / 60);
    }
    // What the physics world hands over, reduced to what the brother reads.
    void Bump(const char* name) {
        // Each bump makes a new object, so two bumps with one name can be recognised as repeats by
        // the name alone.
        eng::GameObject* other = scene->CreateObject(name);
        eng::Collision2D c;
        c.gameObject = other;
        bros->OnCollisionEnter2D(c);
    }
    const eng::Sprite* Face() const { return bros->faceImg->sprite.get(); }
    float FaceScaleX() const { return bros->faceImg->transform().localScale().x; }
};

TEST_F(AbcBrosTest, EachBrotherWearsHisOwnHairAndLetter) {
    // Each pass adds another brother to the same scene, and bros points to the newest.
    for (int n : {0, 1, 2}) {
        Make(n);
        EXPECT_EQ(bros->hearImg->sprite, bros->hearSps[size_t(n)]) << n;
        EXPECT_EQ(bros->markImg->sprite, bros->markSps[size_t(n)]) << n;
        EXPECT_EQ(bros->faceImg->sprite, bros->faceSps[0]) << n;
    }
    EXPECT_NE(bros->hearSps[0], bros->hearSps[2]);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AbcBrosTest, HitShowsTheHitFaceShakesItAndComesBack) {
    WithSound({"pombo_hit_soft"});
    Make(0);
    Bump("watermelon");
    EXPECT_EQ(Count("sound pombo_hit_soft"), 1);
    EXPECT_EQ(bros->faceImg->sprite, bros->faceSps[1]);
    // The samples fall at 0, 0.3, 0.6 and 0.9 s, and the face is mirrored in the first and third.
    // After 1.2 s the wince must be over, with the plain face at scale 1.
    std::vector<float> sides;
    for (int i = 0; i < 4; ++i) {
        sides.push_back(FaceScaleX());
        Step(0.3);
    }
    EXPECT_EQ(sides, (std::vector<float>{-1, 1, -1, 1}));
    EXPECT_EQ(bros->faceImg->sprite, bros->faceSps[0]);
    EXPECT_EQ(FaceScaleX(), 1);
}

TEST_F(AbcBrosTest, EachKindOfStrikeReactsOnce) {
    WithSound({"pombo_hit_soft"});
    Make(1);
    Bump("watermelon");
    // 1.5 s outlasts the 1.2 s wince, so the second strike is ignored because of its kind and not
    // because a wince is still running.
    Step(1.5);
    Bump("watermelon");
    EXPECT_EQ(Count("sound pombo_hit_soft"), 1) << "a second watermelon hit";
    EXPECT_EQ(bros->faceImg->sprite, bros->faceSps[0]);
    Bump("pombo");
    Step(1.5);
    Bump("pombo");
    EXPECT_EQ(Count("sound pombo_hit_soft"), 2) << "one watermelon and one hero";
    EXPECT_TRUE(bros->hasHitWatermelon && bros->hasHitPombo);
}

TEST_F(AbcBrosTest, StrikeDuringTheWinceRestartsItWithTheFaceTheRightWayRound) {
    Make(2);
    Bump("watermelon");
    Step(0.05);
    ASSERT_EQ(FaceScaleX(), -1);
    // The face is mirrored at this moment. If the new wince took -1 as its resting side, it would
    // show 1 now and end at -1.
    Bump("pombo");
    Step(0.05);
    EXPECT_EQ(FaceScaleX(), -1) << "the new wince starts from the face's own side";
    Step(1.2);
    EXPECT_EQ(FaceScaleX(), 1);
    EXPECT_EQ(bros->faceImg->sprite, bros->faceSps[0]);
}

TEST_F(AbcBrosTest, ConsecutiveCollisionsWithOneNameReachTheStageOnce) {
    Make(0);
    // Only the directly preceding name is compared: the second "holeB_0" is dropped, but the one
    // after "rope" goes through again, so six bumps give four calls.
    for (const char* name : {"holeB_0", "holeB_0", "rope", "holeB_0", "watermelon", "watermelon"}) Bump(name);
    EXPECT_EQ(relayed, (std::vector<std::string>{"holeB_0", "rope", "holeB_0", "watermelon"}));
    EXPECT_EQ(bros->prevCollisionEnteredName, "watermelon");
    bros->collisionEnterAction = nullptr;
    Bump("pombo");  // no action set: nothing to call, and no harm
    EXPECT_EQ(bros->prevCollisionEnteredName, "pombo");
}

TEST_F(AbcBrosTest, AFallingWatermelonReachesHimThroughPhysics) {
    Make(0);
    // Static keeps him in place, so the melon is the one that moves. In the 0.01 box it starts 2.6
    // world units up with a radius of 0.4, and repeated contacts while it bounces still relay one
    // name.
    bros->GetComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
    eng::GameObject* melon = scene->CreateObject("watermelon", &stageBox->transform());
    melon->transform().SetLocalPosition({0, 260, 0});
    melon->AddComponent<eng::Rigidbody2D>();
    melon->AddComponent<eng::CircleCollider2D>()->radius = 40;
    Step(1.0);
    EXPECT_EQ(relayed, (std::vector<std::string>{"watermelon"}));
    EXPECT_TRUE(bros->hasHitWatermelon);
}

}  // namespace
