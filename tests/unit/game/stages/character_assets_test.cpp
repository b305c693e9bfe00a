/*
 * Checks that the real skeleton and prefabs of two characters contain what the stage code relies
 * on, and that the gymnast works as an obstacle. Prefabs are placed in a box scaled by 0.01, so
 * positions and sizes are in canvas units while forces and velocities are in world units. Most
 * tests only look up parts by name; one runs the physics with a pushed ball that she must first
 * stop and then let through.
 */
#include "character_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/stages/cave/CharaAbcBros4.h"
#include "game/stages/street/CharaGymnast2.h"

namespace {

struct CharacterAssetsTest : CharacterTest {
    eng::PhysicsWorld physics{runtime};
    eng::GameObject* stageBox = nullptr;

    void SetUp() override {
        // Has to come first, because the box is created in the base fixture's scene.
        CharacterTest::SetUp();
        stageBox = scene->CreateObject("StageBox");
        stageBox->transform().SetLocalScale({0.01f, 0.01f, 1});
    }
    eng::GameObject* Place(const char* prefab, eng::Vec2 at) {
        std::string error;
        eng::GameObject* o = eng::SceneLoader::Instantiate(prefab, &stageBox->transform(), scene, &error);
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported here and null is returned. Callers must check the result before using it.
        EXPECT_TRUE(o) << error;
        if (o) o->transform().SetLocalPosition({at.x, at.y, 0});
        return o;
    }
};

TEST_F(CharacterAssetsTest, GymnastSkeletonHasWhatTheStagesAskFor) {
    std::string error;
    auto data = eng::SkeletonData::Load("gymnast2", &error);
    ASSERT_TRUE(data) << error;
    for (const char* name : {"idle", "drink", "drink_revers", "hit", "hit_limited", "sting1", "sting2", "drink_hold"})
        EXPECT_TRUE(data->FindAnimation(name)) << name;
    EXPECT_TRUE(data->FindSkin("normal"));
    int sips = 0;
    for (const eng::Event& e : data->FindAnimation("drink")->events) sips += e.stringValue == "sip";
    // A lower bound, so the drink can gain sips without breaking the test.
    EXPECT_GE(sips, 2);
    // Bones the prefab's colliders ride on.
    EXPECT_GE(data->FindBone("hip"), 0);
    EXPECT_GE(data->FindBone("head"), 0);
    // The loop runs over anything on track 0, so it keys only her effect parts.
    for (const eng::BoneTimeline& t : data->FindAnimation("hit")->bones) {
        const std::string& bone = data->bones[size_t(t.bone)].name;
        EXPECT_TRUE(bone == "sweat" || bone == "shock" || bone == "ponytail") << bone;
    }
}

TEST_F(CharacterAssetsTest, GymnastPrefabCarriesTheStageObjects) {
    eng::GameObject* g = Place("Gymnast2", {0, 0});
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->GetComponent<CharaGymnast2>());
    EXPECT_TRUE(g->GetComponent<eng::SkeletonAnimation>());
    eng::Transform* back = g->transform().Find("backCollider");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->gameObject().GetComponent<eng::BoxCollider2D>());
    ASSERT_TRUE(g->transform().Find("headArea"));
    eng::Transform* drinkPose = g->transform().Find("gymnastBack");
    ASSERT_TRUE(drinkPose);
    EXPECT_FALSE(drinkPose->gameObject().activeSelf()) << "the stage shows it at the clear";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Pushes like the hero's runs: a steady force while it is slow.
class Pusher : public eng::Component {
public:
    void FixedUpdate() override {
        // Needs a Rigidbody2D on the same object, as the result is not checked. The push stops at
        // 9 * 0.2 = 1.8 units per second, which is 180 canvas units, and resumes when the body
        // gets slower.
        auto* body = GetComponent<eng::Rigidbody2D>();
        if (std::abs(body->velocity().x) < 9 * 0.2f) body->AddForce({9, 0});
    }
};

TEST_F(CharacterAssetsTest, GymnastStopsTheHeroUntilHerDrinkOpensTheWay) {
    eng::GameObject* floor = scene->CreateObject("floor", &stageBox->transform());
    auto* ground = floor->AddComponent<eng::BoxCollider2D>();
    // Half the height is 50 and the offset is -50, so the top of the floor lies at y 0. The hero's
    // circle, radius 38 at y 38, starts out just touching it.
    ground->size = {3000, 100};
    ground->offset = {0, -50};
    eng::GameObject* g = Place("Gymnast2", {0, 0});
    ASSERT_TRUE(g);
    eng::GameObject* hero = scene->CreateObject("pombo", &stageBox->transform());
    hero->transform().SetLocalPosition({-300, 38, 0});
    hero->AddComponent<eng::Rigidbody2D>()->mass = 1.7f;  // the hero prefab's
    hero->AddComponent<eng::CircleCollider2D>()->radius = 38;
    hero->AddComponent<Pusher>();

    Step(2.5);
    const float stopped = hero->transform().localPosition().x;
    // Her back is at -56 and the hero's radius is 38, so his centre should rest near -94; anything
    // from -104 to -91 is accepted.
    EXPECT_LT(stopped, -56 - 38 + 3) << "rolled into her";
    EXPECT_GT(stopped, -56 - 38 - 10) << "stopped at her back";

    g->GetComponent<CharaGymnast2>()->AnimationDrink();
    // From -94 to 500 is 594 canvas units, about 3.3 s at 180 per second. That leaves roughly 0.7
    // s for the split to clear the way.
    Step(4);
    EXPECT_GT(hero->transform().localPosition().x, 500) << "the split leaves the way open";
    // Rolling on the floor his centre is at 38. A value under 60 rules out that he climbed over
    // her.
    EXPECT_LT(hero->transform().localPosition().y, 60) << "on the floor, under her";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CharacterAssetsTest, BrothersPrefabHasThreeOfEverything) {
    eng::GameObject* b = Place("AbcBros4", {0, 0});
    ASSERT_TRUE(b);
    auto* bros = b->GetComponent<CharaAbcBros4>();
    ASSERT_TRUE(bros);
    EXPECT_EQ(bros->hearSps.size(), 3u);
    EXPECT_EQ(bros->markSps.size(), 3u);
    // Two faces, the resting one at 0 and the hit one at 1, shared by the three brothers; hair and
    // letter have one sprite for each.
    EXPECT_EQ(bros->faceSps.size(), 2u);
    for (auto* sprites : {&bros->hearSps, &bros->markSps, &bros->faceSps})
        for (const eng::SpriteRef& s : *sprites) EXPECT_TRUE(s);
    EXPECT_TRUE(bros->hearImg && bros->markImg && bros->faceImg);
    EXPECT_EQ(bros->faceImg->transform().localScale().x, 1) << "the wince mirrors a face of unit scale";
    EXPECT_TRUE(b->GetComponent<eng::Rigidbody2D>());
    EXPECT_FALSE(b->GetComponents<eng::Collider2D>().empty());
}

}  // namespace
