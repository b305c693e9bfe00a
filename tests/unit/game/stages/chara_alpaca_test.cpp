#include <cmath>

#include "character_fixture.h"
#include "engine/anim/skeleton.h"
#include "game/stages/cave/ScStageC6.h"

namespace {

// The alpaca of stage C6 on its real skeleton, placed as the stage places it: a box in stage
// units (scaled 0.01) holding the skeleton at scale 100 and the three wool boxes.
struct AlpacaTest : CharacterTest {
    eng::Audio audio{runtime};
    eng::GameObject* box = nullptr;
    eng::SkeletonAnimation* anim = nullptr;
    CharaAlpaca* alpaca = nullptr;
    eng::GameObject* strawberry = nullptr;

    void Make(float scaleX = 1) {
        box = scene->CreateObject("AlpacaBox");
        box->transform().SetLocalScale({0.01f, 0.01f, 1});
        eng::GameObject* o = scene->CreateObject("Alpaca");
        o->transform().SetParent(&box->transform(), false);
        o->transform().SetLocalScale({100 * scaleX, 100, 1});
        anim = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        ASSERT_TRUE(anim->SetSkeleton("alpaca", &error)) << error;
        strawberry = scene->CreateObject("Strawberry");
        alpaca = o->AddComponent<CharaAlpaca>();
        alpaca->strawberry = strawberry;
        for (const char* name : {"WoolBox0", "WoolBox1", "WoolBox2"}) {
            eng::GameObject* wool = scene->CreateObject(name);
            wool->transform().SetParent(&box->transform(), false);
            alpaca->woolBoxes.push_back(wool);
        }
        alpaca->woolBoxes[0]->transform().SetLocalPosition({0, 175, -2});
        Step(1.0 / 60);
    }
    // Stage units from the alpaca's root.
    eng::Vec2 Mouth() const {
        const eng::Vec2 w = anim->FindBone("head")->LocalToWorld({120, -20});
        return {w.x * 100, w.y * 100};
    }
};

float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360 - d);
}

// The wool on the neck rides its bones at rest and through the meal, the way the alpaca faces.
TEST_F(AlpacaTest, NeckWoolRidesItsBonesEvenMirrored) {
    for (float scaleX : {1.0f, -1.0f}) {
        SCOPED_TRACE(scaleX);
        Make(scaleX);
        alpaca->AnimationEat(nullptr);
        for (double t : {0.1, 0.5, 0.4, 0.6}) {
            Step(t);
            const struct { int box; const char* bone; float z; } cases[] = {{1, "body2", -1.9f}, {2, "body3", -1.8f}};
            for (const auto& c : cases) {
                const eng::Transform& wool = alpaca->woolBoxes[size_t(c.box)]->transform();
                const eng::Bone* bone = anim->FindBone(c.bone);
                const eng::Vec3 at = wool.position();
                EXPECT_NEAR(at.x, bone->worldPosition().x, 1e-3f) << c.bone << " at " << t;
                EXPECT_NEAR(at.y, bone->worldPosition().y, 1e-3f) << c.bone << " at " << t;
                EXPECT_NEAR(wool.localPosition().z, c.z, 1e-4f) << c.bone;
                EXPECT_LT(AngleGap(wool.rotation(), bone->worldRotation()), 0.01f) << c.bone << " at " << t;
            }
        }
        eng::Destroy(box);
        Step(1.0 / 60);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One bite at the dish the scene sets 500 right of the root on the floor 265 above it, the
// strawberry shrunk away, and the stage told once, only when the meal ends, with the neck back
// where it stood (the back is the hero's bridge, the neck stays out of his way).
TEST_F(AlpacaTest, EatsOnceAtTheDishAndTellsOnlyAtTheMealsEnd) {
    WithSound({"eat"});
    Make();
    Step(1.7);
    const float restNeck = anim->FindBone("body3")->worldRotation();
    const eng::Vec2 restHead = anim->FindBone("head")->worldPosition();
    int told = 0;
    alpaca->AnimationEat([&] { ++told; });
    Step(0.7);
    EXPECT_EQ(Count("sound eat"), 0);
    Step(0.06);
    EXPECT_EQ(Count("sound eat"), 1);
    const eng::Vec2 mouth = Mouth();
    EXPECT_NEAR(mouth.x, 500, 30);
    EXPECT_NEAR(mouth.y, 296, 30);
    Step(0.35);
    EXPECT_NEAR(strawberry->transform().localScale().x, 0, 1e-4f);
    Step(0.7);
    EXPECT_EQ(told, 0);
    Step(0.3);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Count("sound eat"), 1);
    EXPECT_LT(AngleGap(anim->FindBone("body3")->worldRotation(), restNeck), 0.5f);
    EXPECT_NEAR(anim->FindBone("head")->worldPosition().x, restHead.x, 0.02f);
    EXPECT_NEAR(anim->FindBone("head")->worldPosition().y, restHead.y, 0.02f);
    alpaca->AnimationIdle();
    Step(1.8);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
