/*
 * Checks skeleton parsing, animation, skins, inverse kinematics and the scene component against
 * poses worked out by hand. Two inline skeletons without sprites give exact numbers, and the
 * "buddy" asset covers what needs cooked sprites. Low-level tests drive a Skeleton and an
 * AnimationState themselves: choose an animation, Update the time, Apply the pose, and call
 * UpdateWorldTransform where world positions matter. Component tests get the same through Advance
 * or a whole runtime Frame. The fixture empties the shared skeleton cache around each test and
 * collects logged errors, which many tests then search.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"

namespace {

using eng::Vec2;

// Bones only: an arm of two bones and a slot showing bounding boxes, so no sprite is needed.
const char* kArm = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 10, "length": 50 },
             { "name": "hand", "parent": "arm", "x": 50 } ],
  "slots": [ { "name": "box", "bone": "hand", "attachment": "box" } ],
  "skins": { "default": { "box": {
      "box": { "type": "boundingbox", "vertices": [0, 0, 10, 0, 10, 10] },
      "tri": { "type": "boundingbox", "vertices": [0, 0, 5, 0, 0, 5] } } } },
  "animations": {
    "swing": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
    "ease": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0, "curve": [0.42, 0, 0.58, 1] },
                                              { "time": 1, "angle": 90 } ] } } },
    "skewed": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0, "curve": [0.1, 0.6, 0.3, 1] },
                                                { "time": 1, "angle": 100 } ] } } },
    "steps": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" },
                                                  { "time": 0.5, "x": 20 }, { "time": 1, "x": 40 } ] } } },
    "grow": { "bones": { "arm": { "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 3, "y": 0.5 } ] } } },
    "tint": { "duration": 1, "slots": { "box": {
        "color": [ { "time": 0, "color": "#ffffff" }, { "time": 1, "color": "#000000" } ],
        "attachment": [ { "time": 0, "name": "box" }, { "time": 0.5, "name": "tri" } ] } } }
  } })";

// Two bones reaching for a target bone.
const char* kReach = R"({
  "bones": [ { "name": "root" }, { "name": "upper", "parent": "root", "length": 50 },
             { "name": "lower", "parent": "upper", "x": 50, "length": 50 },
             { "name": "goal", "parent": "root", "x": 60, "y": 30 } ],
  "ik": [ { "name": "reach", "bones": ["upper", "lower"], "target": "goal" } ] })";

std::string CookedTestAssets() {
    // The cooked test sprites lie in a folder beside the build assets. The build path must not end
    // in a slash, since parent_path would then remove only the slash.
    return (std::filesystem::path(ROLLWICK_BUILD_ASSETS).parent_path() / "test-assets").string();
}

/// Records what a skeleton draws.
class RecordingContext : public eng::RenderContext {
public:
    struct Draw {
        std::string sprite;
        eng::Affine2 transform;
        eng::Color tint;
    };
    // Grows in draw order over successive Draw calls, so a test clears it before drawing again.
    std::vector<Draw> draws;
    // Keeps the sprite's name, transform and tint. The two flags are ignored, so no test can check
    // them through this class.
    void DrawSprite(const eng::Sprite& s, const eng::Affine2& m, eng::Color tint, bool, bool) override {
        draws.push_back({s.name, m, tint});
    }
    void DrawSlicedSprite(const eng::Sprite&, const eng::Affine2&, Vec2, eng::Color) override {}
    void FillPolygon(const std::vector<Vec2>&, eng::Color) override {}
    void DrawLines(const std::vector<Vec2>&, bool, eng::Color, float) override {}
    float unitScale() const override { return eng::kWorldUnitsPerCanvasUnit; }
    void SetBlend(eng::BlendMode) override {}
    float PixelsPerUnit() const override { return 100; }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // Keeps the part after '#': "anim_test/buddy.svg#head" becomes "head". A name without '#'
        // stays whole, because npos + 1 wraps to 0.
        for (auto& d : draws) out.push_back(d.sprite.substr(d.sprite.find('#') + 1));
        return out;
    }
};

struct SkeletonTest : ::testing::Test {
    eng::Runtime runtime;
    // Must stay below runtime, since members are initialised in declaration order and this one
    // uses it.
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    std::vector<std::string> errors;

    void SetUp() override {
        // The roots have to be set before anything is loaded, as both skeleton files and sprites
        // are looked up through them.
        runtime.assetRoots = {ROLLWICK_TEST_ASSETS, CookedTestAssets()};
        // Data loaded by an earlier test would otherwise be shared with this one, and its load
        // would not be exercised.
        eng::SkeletonData::ClearCache();
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override {
        // The listener must go before the members do: errors is destroyed ahead of runtime, so an
        // error logged while runtime shuts down would be written to a dead vector.
        eng::Log::SetErrorListener(nullptr);
        eng::SkeletonData::ClearCache();
    }
    std::shared_ptr<const eng::SkeletonData> Parse(const char* text) {
        std::string error;
        // "inline" is the skeleton name that logged errors carry, and "inline.json" is the file
        // name that parse errors start with.
        auto data = eng::SkeletonData::Parse("inline", text, "inline.json", &error);
        // Not fatal, because ASSERT cannot be used in a function that returns a value. After a
        // failure the caller goes on with null data.
        EXPECT_TRUE(data) << error;
        return data;
    }
    eng::SkeletonAnimation* Add(eng::GameObject* o, const char* text) {
        auto* a = o->AddComponent<eng::SkeletonAnimation>();
        a->SetSkeletonData(Parse(text));
        return a;
    }
    eng::SkeletonAnimation* AddBuddy(eng::GameObject* o) {
        auto* a = o->AddComponent<eng::SkeletonAnimation>();
        std::string error;
        // Not fatal either, so a test that depends on the skeleton still has to assert that it is
        // there.
        EXPECT_TRUE(a->SetSkeleton("buddy", &error))
            << error << "\n(the test sprites are cooked by the test_sprites target)";
        return a;
    }
    bool HasError(const std::string& a, const std::string& b) const {
        // Both fragments must occur in the same message, in either order; two separate messages
        // with one each do not count.
        for (auto& e : errors)
            if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
        return false;
    }
};

// Compares each axis on its own. A failure is reported at these lines and not at the caller's, so
// look at the values to tell which call it was.
void ExpectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

// The curve's y at x, by bisection in double precision: a second opinion on the runtime's solver.
double ReferenceBezier(double cx1, double cy1, double cx2, double cy2, double x) {
    // One coordinate of a cubic curve from 0 to 1. The start point is 0, so its term vanishes, and
    // the end point is 1, which leaves the bare s * s * s.
    auto at = [](double s, double p1, double p2) { return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s; };
    double lo = 0, hi = 1;
    // Bisection needs x to rise with s, which holds while cx1 and cx2 lie in 0..1. Eighty halvings
    // are more than a double can resolve.
    for (int i = 0; i < 80; ++i) {
        double mid = (lo + hi) / 2;
        (at(mid, cx1, cx2) < x ? lo : hi) = mid;
    }
    return at((lo + hi) / 2, cy1, cy2);
}

TEST_F(SkeletonTest, TimelinesPoseAtKnownTimes) {
    auto data = Parse(kArm);
    struct Case { const char* animation; bool loop; float time; float rotation, x, scaleX; };
    // The two keys are 0 and 100 degrees one second apart, so the angle at 0.3 s is 100 times the
    // curve's height at x = 0.3.
    const float skewed = float(100 * ReferenceBezier(0.1, 0.6, 0.3, 1, 0.3));
    // Keys are relative to the setup pose, where the arm's x is 10. In "steps" the first key holds
    // its 0 until 0.5 s, giving 10, then 10 + 20 = 30, and at 0.75 s 10 + 30 = 40. "swing" at 3 s
    // stays at its last key without looping, while 1.25 s looped equals 0.25 s: 90 * 0.25 = 22.5.
    const Case cases[] = {
        {"swing", false, 0.25f, 22.5f, 10, 1},   {"swing", false, 0.5f, 45, 10, 1},
        {"swing", false, 3, 90, 10, 1},          {"swing", true, 1.25f, 22.5f, 10, 1},
        {"ease", false, 0.5f, 45, 10, 1},        {"skewed", false, 0.3f, skewed, 10, 1},
        {"steps", false, 0.25f, 0, 10, 1},       {"steps", false, 0.5f, 0, 30, 1},
        {"steps", false, 0.75f, 0, 40, 1},       {"grow", false, 0.5f, 0, 10, 2},
    };
    for (const Case& c : cases) {
        // A new skeleton and state for each case, so neither pose nor track time carries over.
        eng::Skeleton skeleton(data);
        eng::AnimationState state(data);
        state.SetAnimation(0, c.animation, c.loop);
        // Update only moves the track time on; the bones change in Apply. World transforms are not
        // computed, as the checks read local values.
        state.Update(c.time);
        state.Apply(skeleton);
        const eng::Bone& arm = *skeleton.FindBone("arm");
        std::string label = std::string(c.animation) + " at " + std::to_string(c.time);
        EXPECT_NEAR(arm.rotation, c.rotation, 1e-3f) << label;
        EXPECT_NEAR(arm.x, c.x, 1e-4f) << label;
        EXPECT_NEAR(arm.scaleX, c.scaleX, 1e-4f) << label;
    }
    EXPECT_GT(skewed, 60.0f);  // the curve really bends: linear would give 30
}

TEST_F(SkeletonTest, SlotColourBlendsAndAttachmentSwitches) {
    auto data = Parse(kArm);
    eng::Skeleton skeleton(data);
    eng::AnimationState state(data);
    state.SetAnimation(0, "tint", false);
    // A quarter of the way from white to black leaves 0.75 in each channel, and the attachment key
    // at 0.5 s is not reached yet.
    state.Update(0.25f);
    state.Apply(skeleton);
    eng::Slot& box = *skeleton.FindSlot("box");
    EXPECT_NEAR(box.color.r, 0.75f, 1e-4f);
    EXPECT_EQ(box.attachmentName(), "box");
    // Update takes a step and not an absolute time: 0.25 + 0.5 = 0.75 s, which leaves 0.25 of
    // white and is past the attachment key.
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(box.color.g, 0.25f, 1e-4f);
    EXPECT_EQ(box.attachmentName(), "tri");
    ASSERT_NE(box.attachment(), nullptr);
    // The six numbers in the data are three x, y pairs.
    EXPECT_EQ(box.attachment()->vertices.size(), 3u);

    // At half weight a layer's colour lies half-way from what is below it.
    eng::Skeleton layered(data);
    eng::AnimationState layers(data);
    // Track 0 is empty, so what lies below this layer is the white setup colour. At 1 s the key is
    // black, and half of each gives 0.5.
    layers.SetAnimation(1, "tint", false)->alpha = 0.5f;
    layers.Update(1);
    layers.Apply(layered);
    EXPECT_NEAR(layered.FindSlot("box")->color.b, 0.5f, 1e-4f);
    // Attachments cannot be blended: even at half weight the layer switches to its own.
    EXPECT_EQ(layered.FindSlot("box")->attachmentName(), "tri");
}

TEST_F(SkeletonTest, BuddyLoadsWithItsCookedSprites) {
    std::string error;
    auto data = eng::SkeletonData::Load("buddy", &error);
    ASSERT_TRUE(data) << error << "\n(the test sprites are cooked by the test_sprites target)";
    EXPECT_EQ(data->file, "buddy.json");
    int regions = 0;
    for (const eng::Skin& skin : data->skins)
        for (auto& slot : skin.slots)
            for (auto& [name, a] : slot)
                if (a.type == eng::Attachment::Type::Region) {
                    ++regions;
                    // Fatal, because the next check reads through the pointer.
                    ASSERT_NE(a.sprite, nullptr) << name;
                    EXPECT_EQ(a.sprite->name, a.spriteName);
                    EXPECT_TRUE(a.spriteName.starts_with("anim_test/buddy.svg#")) << a.spriteName;
                }
    // Counts the region attachments of all skins together, so it has to change when the buddy file
    // gains or loses a sprite part.
    EXPECT_EQ(regions, 10);
    for (const char* name : {"idle", "wave", "surprise", "hop"}) EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    // Compares shared pointers, so this passes only if the second load returns the same object and
    // not an equal copy.
    EXPECT_EQ(data->Load("buddy", &error), data) << "loaded once, then shared";
}

TEST_F(SkeletonTest, SkinChangeSwapsAttachmentsAndKeepsTheRestFromDefault) {
    auto* anim = AddBuddy(scene->CreateObject("Buddy"));
    ASSERT_TRUE(anim->skeleton());
    RecordingContext drawn;
    anim->Draw(drawn);
    using Names = std::vector<std::string>;
    // Slots are drawn in a fixed order, body first. The forearm and upper arm appear twice, once
    // for each arm.
    EXPECT_EQ(drawn.Names(), (Names{"body", "head", "forearm", "upper_arm", "forearm", "upper_arm"}));

    EXPECT_TRUE(anim->SetSkin("red"));  // slots keep their attachment names, now from the new skin
    drawn.draws.clear();
    anim->Draw(drawn);
    // The red skin has its own body and upper arms only. The head and forearms are not in it and
    // come from the default skin.
    EXPECT_EQ(drawn.Names(), (Names{"body_red", "head", "forearm", "upper_arm_red", "forearm", "upper_arm_red"}));

    EXPECT_FALSE(anim->SetSkin("blue"));
    EXPECT_TRUE(HasError("buddy", "\"blue\""));
    // A failed skin change leaves the current skin in place.
    EXPECT_EQ(anim->skin, "red");
}

TEST_F(SkeletonTest, SetupPoseUndoesAnimatedSlotsAndDrawsTintedInObjectSpace) {
    eng::GameObject* o = scene->CreateObject("Buddy");
    o->transform().SetPosition({2, 1, 0});
    auto* anim = AddBuddy(o);
    // The component's colour multiplies the slot colours, so its alpha of 0.5 must show up in each
    // checked tint next to the animated green.
    anim->color = {1, 1, 1, 0.5f};
    anim->SetAnimation(0, "surprise", false);
    anim->Advance(0.1f);
    RecordingContext drawn;
    anim->Draw(drawn);
    // Fatal, because the checks below pick draws by index: 0 is the body and 1 the head.
    ASSERT_EQ(drawn.draws.size(), 6u);
    EXPECT_NE(drawn.draws[1].sprite.find("head_oh"), std::string::npos);
    EXPECT_NEAR(drawn.draws[1].tint.g, 0xd0 / 255.0f, 1e-3f);  // the head blushes at 0.1 s
    EXPECT_NEAR(drawn.draws[1].tint.a, 0.5f, 1e-4f);

    // The tracks are dropped first, so the animation no longer drives the slots once they go back
    // to their setup colour and attachment.
    anim->state()->ClearTracks();
    anim->SetSlotsToSetupPose();
    drawn.draws.clear();
    anim->Draw(drawn);
    EXPECT_EQ(drawn.Names()[1], "head");
    EXPECT_NEAR(drawn.draws[1].tint.g, 1, 1e-4f);
    // The hip bone sits 10 canvas units above the object: 0.1 world units.
    const eng::Affine2& body = drawn.draws[0].transform;
    // The object stands at (2, 1), so the body is expected at (2, 1 + 0.1).
    ExpectNear({body.tx, body.ty}, {2, 1.1f});
}

TEST_F(SkeletonTest, BoundsCoverTheDrawnParts) {
    eng::GameObject* o = scene->CreateObject("Buddy");
    o->transform().SetPosition({2, 1, 0});
    auto* anim = AddBuddy(o);
    // Aiming a pointer at Buddy: feet on the object, elbows out, about 2 wide and 2.7 tall.
    eng::Rect bounds;
    ASSERT_TRUE(anim->WorldBounds(bounds));
    // Buddy's parts lie evenly to both sides of the object, so the centre's x matches the
    // object's.
    EXPECT_NEAR(bounds.center().x, 2, 0.01f);
    EXPECT_NEAR(bounds.y, 1, 0.1f);
    EXPECT_NEAR(bounds.w, 1.9f, 0.2f);
    EXPECT_NEAR(bounds.h, 2.7f, 0.2f);
    RecordingContext drawn;
    anim->Draw(drawn);
    // Checks the origin of each drawn sprite against the bounds, not its corners.
    for (auto& d : drawn.draws) EXPECT_TRUE(bounds.Contains({d.transform.tx, d.transform.ty})) << d.sprite;
    anim->SetAnimation(0, "hop", false);
    anim->Advance(0.3f);  // in the air: the bounds rise with the body
    // The bounds are asked for again without drawing in between, so they must follow the new pose
    // by themselves. The lower edge goes from about 1 to about 1.4.
    ASSERT_TRUE(anim->WorldBounds(bounds));
    EXPECT_NEAR(bounds.y, 1.4f, 0.1f);
}

TEST_F(SkeletonTest, BoneWorldPositionsFollowAScaledRotatedParent) {
    eng::GameObject* parent = scene->CreateObject("Parent");
    parent->transform().SetPosition({1, 0.5f, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    eng::GameObject* child = scene->CreateObject("Arm", &parent->transform());
    child->transform().SetLocalPosition({0.1f, 0, 0});
    auto* anim = Add(child, kArm);
    eng::GameObject* follower = scene->CreateObject("Follower");
    auto* follow = follower->AddComponent<eng::BoneFollower>();
    follow->skeletonAnimation = anim;
    follow->bone = "hand";

    // Hand at (60, 0) canvas units = 0.6 object units; (0.7, 0) in the parent, turned 90 and doubled.
    eng::Bone* hand = anim->FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // Doubled, 0.7 becomes 1.4. The quarter turn points it upwards, so the hand is at (1, 0.5 +
    // 1.4).
    ExpectNear(hand->worldPosition(), {1, 1.9f});
    EXPECT_NEAR(hand->worldRotation(), 90, 1e-3f);

    anim->SetAnimation(0, "swing", false);
    anim->Advance(1);
    // With the arm at 90 degrees the hand is at (10, 50) canvas units, or (0.2, 0.5) in the
    // parent. Turned and doubled that is (-1, 0.4), and adding (1, 0.5) gives (0, 0.9).
    ExpectNear(hand->worldPosition(), {0, 0.9f});
    // The parent's 90 and the arm's 90 add up to a half turn, which may be reported as 180 or
    // -180.
    EXPECT_NEAR(std::fabs(hand->worldRotation()), 180, 1e-3f);

    // The follower is updated by the frame. The swing does not loop and has ended, so the extra
    // time leaves the hand where it was.
    runtime.Frame(1.0 / 60);
    ExpectNear(follower->transform().position().xy(), hand->worldPosition());
    // DeltaAngle takes the shortest way round, so 180 and -180 count as the same direction.
    EXPECT_NEAR(std::fabs(eng::DeltaAngle(follower->transform().rotation(), hand->worldRotation())), 0, 1e-3f);

    std::vector<Vec2> box;
    // Looks up the slot and returns its bounding box in world space, moved by the hand bone that
    // carries the slot.
    ASSERT_TRUE(anim->BoundingPolygon("box", box));
    ASSERT_EQ(box.size(), 3u);
    ExpectNear(box[0], hand->worldPosition());
    ExpectNear(box[1], hand->LocalToWorld({10, 0}));
}

TEST_F(SkeletonTest, IkReachesTheTargetAndFlipsWithTheBend) {
    auto data = Parse(kReach);
    struct Case { Vec2 goal; bool bendPositive; };
    // All goals are within the 50 + 50 units the two bones can reach; the farthest, (-20, 70), is
    // about 73 away.
    const Case cases[] = {{{60, 30}, true}, {{60, 30}, false}, {{-20, 70}, true}, {{-20, 70}, false}, {{10, -40}, true}};
    for (const Case& c : cases) {
        eng::Skeleton skeleton(data);
        // The goal bone hangs from an untouched root, so its local position is also its position
        // in skeleton space.
        skeleton.FindBone("goal")->x = c.goal.x;
        skeleton.FindBone("goal")->y = c.goal.y;
        skeleton.FindIkConstraint("reach")->bendPositive = c.bendPositive;
        // The constraint is solved here, so the goal and the bend have to be set before.
        skeleton.UpdateWorldTransform();
        const eng::Bone& upper = *skeleton.FindBone("upper");
        const eng::Bone& lower = *skeleton.FindBone("lower");
        // The lower bone is 50 long, so (50, 0) in its own space is the tip that must touch the
        // goal.
        ExpectNear(lower.LocalToWorld({50, 0}), c.goal, 1e-2f);
        // The elbow lies clockwise of the line to the goal for a positive bend.
        Vec2 elbow = lower.worldPosition() - upper.worldPosition();
        // The cross product of goal and elbow, negative when the elbow is clockwise of the goal.
        // For (60, 30) with a positive bend the elbow is near (46.6, -18.2), which gives about
        // -2487.
        float side = c.goal.x * elbow.y - c.goal.y * elbow.x;
        EXPECT_EQ(side < 0, c.bendPositive) << c.goal.x << ", " << c.goal.y;
        // The solved angle is kept apart from the local rotation. DeltaAngle folds it into a half
        // turn either way, so that its sign tells the direction of the bend.
        EXPECT_EQ(eng::DeltaAngle(0, lower.appliedRotation()) > 0, c.bendPositive);
        EXPECT_EQ(lower.rotation, 0) << "the local pose stays as animations left it";
    }
}

TEST_F(SkeletonTest, IkOutOfReachPointsStraightOrStretches) {
    auto data = Parse(kReach);
    eng::Skeleton skeleton(data);
    skeleton.FindBone("goal")->x = 0;
    skeleton.FindBone("goal")->y = 200;
    skeleton.UpdateWorldTransform();
    // The goal is 200 away but the bones reach only 100, so they point straight at it and stop at
    // (0, 100).
    ExpectNear(skeleton.FindBone("lower")->LocalToWorld({50, 0}), {0, 100}, 1e-2f);
    skeleton.FindIkConstraint("reach")->stretch = true;
    skeleton.UpdateWorldTransform();
    // Stretching lengthens the chain up to the goal. The tolerance is wider here than in the other
    // checks.
    ExpectNear(skeleton.FindBone("lower")->LocalToWorld({50, 0}), {0, 200}, 0.5f);
    skeleton.FindIkConstraint("reach")->mix = 0;
    skeleton.UpdateWorldTransform();
    // At zero mix the constraint has no effect, even with stretch still on. The bones lie along x
    // as in the setup pose, and the tip is at 50 + 50.
    ExpectNear(skeleton.FindBone("lower")->LocalToWorld({50, 0}), {100, 0}, 1e-3f);
}

TEST_F(SkeletonTest, IkTargetBoneFollowsASceneObject) {
    eng::GameObject* o = scene->CreateObject("Gymnast");
    o->transform().SetPosition({3, 2, 0});
    o->transform().SetLocalScale({-1, 1, 1});  // mirrored: the arm reaches to the left
    auto* anim = Add(o, kReach);
    eng::GameObject* towel = scene->CreateObject("Towel");
    towel->transform().SetPosition({2.3f, 2.4f, 0});
    // From now on the scene object's position decides where the goal bone is, in place of the
    // position in the data.
    anim->SetBoneTarget("goal", towel);
    for (bool bend : {true, false}) {
        anim->FindIkConstraint("reach")->bendPositive = bend;
        runtime.Frame(1.0 / 60);
        // The towel is 0.7 to the left and 0.4 up, which mirrored is (70, 40) in canvas units.
        // That is about 81 away and within reach, so either bend must touch it.
        ExpectNear(anim->FindBone("lower")->LocalToWorld({50, 0}), {2.3f, 2.4f}, 1e-3f);
    }
    towel->transform().SetPosition({3.1f, 1.5f, 0});
    // The target is read again in each frame, so moving the object is enough and SetBoneTarget
    // need not be repeated.
    runtime.Frame(1.0 / 60);
    ExpectNear(anim->FindBone("lower")->LocalToWorld({50, 0}), {3.1f, 1.5f}, 1e-3f);
}

TEST_F(SkeletonTest, CodeOverridesBonesAfterTheAnimation) {
    auto* anim = Add(scene->CreateObject("Arm"), kArm);
    anim->SetAnimation(0, "swing", true);
    // The callback runs after the animation has posed the bones, so its 5 degrees are added to the
    // animated angle. The returned number is what Remove needs.
    int calls = anim->onUpdateLocal.Add([](eng::SkeletonAnimation& a) { a.skeleton()->FindBone("arm")->rotation += 5; });
    anim->Advance(0.5f);
    // Half a second of 90 degrees per second is 45, plus 5 from the callback.
    EXPECT_NEAR(anim->skeleton()->FindBone("arm")->rotation, 50, 1e-3f);
    anim->Advance(1.0f / 90);  // the animation writes the keyed bone afresh each frame: no creep
    // One ninetieth of a second adds one degree: 46 + 5 = 51. If the earlier 5 had stayed in the
    // bone, this would be 56.
    EXPECT_NEAR(anim->skeleton()->FindBone("arm")->rotation, 51, 1e-3f);
    anim->onUpdateLocal.Remove(calls);
    // A step of zero still applies the animation, which wipes out the last callback's change and
    // leaves the bare 46.
    anim->Advance(0);
    EXPECT_NEAR(anim->skeleton()->FindBone("arm")->rotation, 46, 1e-3f);
}

TEST_F(SkeletonTest, SceneFieldsSetUpTheSkeleton) {
    const char* text = R"({ "name": "Stage", "children": [
        { "name": "Ball", "position": [-0.9, 1.2] },
        { "name": "Buddy", "components": [ { "type": "SkeletonAnimation", "skeleton": "buddy", "skin": "red",
            "animation": "wave", "timeScale": 2, "sortingOrder": 3, "maskInteraction": "VisibleInsideMask",
            "boneTargets": [ { "bone": "handTargetL", "target": "Ball" } ] } ] } ] })";
    std::string error;
    auto loaded = eng::SceneLoader::ParseScene("S", text, "S.json", &error);
    ASSERT_TRUE(loaded) << error;
    // The scene is handed over to the runtime here, so only the returned pointer may be used from
    // now on.
    eng::Scene* s = runtime.scenes.AddScene(std::move(loaded));
    auto* anim = s->FindPath("Stage/Buddy")->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(anim && anim->skeleton());
    EXPECT_EQ(anim->CurrentAnimationName(0), "wave");
    EXPECT_EQ(anim->skeleton()->skin()->name, "red");
    EXPECT_EQ(anim->sortingOrder, 3);
    EXPECT_EQ(anim->maskInteraction, eng::MaskInteraction::VisibleInsideMask);
    runtime.Frame(0.1);
    // A frame of 0.1 s at a time scale of 2 moves the track by 0.2 s.
    EXPECT_NEAR(anim->GetCurrent(0)->trackTime, 0.2f, 1e-4f);
    // The target was given by name in the scene text. The left forearm's point at (44, 0) must
    // land on the ball although the wave animation is playing.
    ExpectNear(anim->FindBone("forearmL")->LocalToWorld({44, 0}), {-0.9f, 1.2f}, 1e-3f);
    anim->maskInteraction = eng::MaskInteraction::None;  // switched at run time, as any renderer's
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SkeletonTest, SceneErrorsNameTheSceneAndTheSkeletonFile) {
    std::string error;
    auto loaded = eng::SceneLoader::ParseScene("S", R"({ "name": "Root", "components": [
        { "type": "SkeletonAnimation", "skeleton": "ghost" } ] })", "S.json", &error);
    // An unknown skeleton fails the whole scene. The message has to lead from the scene file
    // through the component's field to the file that was not found.
    EXPECT_FALSE(loaded);
    EXPECT_NE(error.find("S.json"), std::string::npos) << error;
    EXPECT_NE(error.find("SkeletonAnimation.skeleton"), std::string::npos) << error;
    EXPECT_NE(error.find("ghost.json: skeleton file not found"), std::string::npos) << error;

    // A name that only the whole component can check is logged when it wakes.
    loaded = eng::SceneLoader::ParseScene("S", R"({ "name": "Root", "components": [
        { "type": "SkeletonAnimation", "skeleton": "buddy", "animation": "wiggle" } ] })", "S.json", &error);
    ASSERT_TRUE(loaded) << error;
    // Parsing accepts the unknown animation, and the error is logged once the scene is added and
    // its components wake.
    runtime.scenes.AddScene(std::move(loaded));
    EXPECT_TRUE(HasError("buddy", "\"wiggle\""));
}

TEST_F(SkeletonTest, UnknownNamesLogErrorsAndReturnNull) {
    auto* anim = Add(scene->CreateObject("Arm"), kArm);
    EXPECT_EQ(anim->SetAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(HasError("inline", "\"dance\""));
    // "hop" belongs to the buddy skeleton, and names are looked up only in the component's own
    // data.
    EXPECT_EQ(anim->AddAnimation(1, "hop", true, 0), nullptr);
    EXPECT_TRUE(HasError("inline", "\"hop\""));
    EXPECT_EQ(anim->FindBone("leg"), nullptr);
    EXPECT_TRUE(HasError("inline", "\"leg\""));
    EXPECT_EQ(anim->FindIkConstraint("reach"), nullptr);
    EXPECT_FALSE(anim->SetSkin("fancy"));
    EXPECT_TRUE(HasError("inline", "\"fancy\""));
    // The animation exists this time, so the track number alone is the reason for the refusal.
    EXPECT_EQ(anim->SetAnimation(99, "swing", false), nullptr);
    EXPECT_TRUE(HasError("track 99", "inline"));
    anim->Advance(0.1f);  // nothing set, nothing breaks
    EXPECT_EQ(anim->CurrentAnimationName(0), "");

    auto* bare = scene->CreateObject("Bare")->AddComponent<eng::SkeletonAnimation>();
    // Earlier messages are dropped, so the next check can only match what this component logs.
    // Without data there is no skeleton name to report, and the object's name is used.
    errors.clear();
    EXPECT_EQ(bare->SetAnimation(0, "swing", true), nullptr);
    EXPECT_TRUE(HasError("Bare", "no skeleton data"));
    RecordingContext drawn;
    bare->Draw(drawn);
    EXPECT_TRUE(drawn.draws.empty());
}

TEST_F(SkeletonTest, DataErrorsNameTheFileAndThePlace) {
    struct Case { const char* text; const char* message; };
    // Each message gives the path to the faulty entry, with the index and name for list items. The
    // first text is broken JSON, so it is located by line instead. Where a text has two faults, as
    // in the mix whose "from" and "to" are both unknown, the first one is expected.
    const Case cases[] = {
        {R"({ "bones": [ { "name": "root" } )", "inline.json:1:"},
        {R"({ "bones": [] })", "inline.json: bones: a skeleton needs at least one bone"},
        {R"({ "bones": [ { "name": "a", "parent": "ghost" } ] })", "bones[0] (a).parent: unknown bone \"ghost\""},
        {R"({ "bones": [ { "name": "a", "rotaton": 3 } ] })", "bones[0] (a).rotaton: unknown key"},
        {R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })", "a second bone named \"a\""},
        {R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "b" } ] })", "slots[0] (s).bone: unknown bone \"b\""},
        {R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a", "attachment": "x" } ] })",
         "slots[0] (s).attachment: no skin has an attachment \"x\""},
        {R"({ "bones": [ { "name": "a" } ], "skins": { "default": { "nope": {} } } })", "skins.default.nope: unknown slot \"nope\""},
        {R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
             "skins": { "default": { "s": { "pic": "anim_test/buddy.svg#nose" } } } })",
         "skins.default.s.pic: missing sprite \"anim_test/buddy.svg#nose\""},
        {R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
             "skins": { "default": { "s": { "pic": "#head" } } } })", "needs \"spriteFile\""},
        {R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "leg": {} } } } })",
         "animations.x.bones.leg: unknown bone \"leg\""},
        {R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": [
             { "time": 0, "angle": 1, "curve": "bouncy" } ] } } } } })",
         "animations.x.bones.a.rotate[0].curve: expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]"},
        {R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "rotate": [
             { "time": 0, "angle": 1, "curve": [1.5, 0, 0.5, 1] } ] } } } } })", "rotate[0].curve: cx1 and cx2 must lie in 0..1"},
        {R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "bones": { "a": { "translate": [
             { "time": 0.5 }, { "time": 0.2 } ] } } } } })", "translate[1].time: keys must be in time order"},
        {R"({ "bones": [ { "name": "a" } ], "animations": { "x": { "events": [ { "time": 0, "name": "sip" } ] } } })",
         "animations.x.events[0].name: unknown event \"sip\""},
        {R"({ "bones": [ { "name": "a" } ], "slots": [ { "name": "s", "bone": "a" } ],
             "animations": { "x": { "slots": { "s": { "attachment": [ { "time": 0, "name": "hat" } ] } } } } })",
         "animations.x.slots.s.attachment[0].name: no skin has an attachment \"hat\""},
        {R"({ "bones": [ { "name": "a" }, { "name": "b" } ], "ik": [ { "name": "k", "bones": ["a", "b"], "target": "a" } ] })",
         "ik[0] (k).bones: \"b\" is not a child of \"a\""},
        {R"({ "bones": [ { "name": "a" } ], "mixes": [ { "from": "x", "to": "y", "duration": 1 } ] })",
         "mixes[0].from: unknown animation \"x\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::SkeletonData::Parse("inline", c.text, "inline.json", &error)) << c.message;
        // Only a part of the message is compared, while the check after it makes sure that the
        // file name comes first.
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_TRUE(error.starts_with("inline.json")) << error;
    }
    std::string error;
    EXPECT_FALSE(eng::SkeletonData::Load("nobody", &error));
    // Compared as a whole, so any change to the wording of this message has to be made here too.
    EXPECT_EQ(error, "nobody.json: skeleton file not found (looked for skeletons/nobody.json in the asset folders)");
}

}  // namespace
