// Ray casts, overlaps and the world's pointer targets.
#include "engine/physics/physics_debug.h"
#include "engine/render/camera.h"
#include "engine/render/render_hooks.h"
#include "engine/render/screen.h"
#include "engine/physics/world_pointer.h"
#include "physics_fixture.h"

namespace {

using namespace phys;
using eng::Vec2;

// Three colliders in a row on the x axis, with gaps between them, so a ray from the origin meets
// them at 2, 5 and 7.5. They have no bodies and the tests here run no frames, so the queries
// themselves must take in new colliders, moves and layer changes. Creation order also counts: at
// equal depth the later object is in front.
struct QueryTest : PhysicsTest {
    eng::BoxCollider2D* near = nullptr;  // x 2..3, layer 0
    eng::BoxCollider2D* far = nullptr;   // x 5..6, layer 8
    eng::CircleCollider2D* zone = nullptr;  // trigger around (8, 0), layer 0
    void SetUp() override {
        eng::GameObject* a = Make("Near", {2.5f, 0});
        near = Box(a, {1, 1});
        eng::GameObject* b = Make("Far", {5.5f, 0});
        b->SetLayer(8);
        far = Box(b, {1, 1});
        eng::GameObject* c = Make("Zone", {8, 0});
        zone = Circle(c, 0.5f);
        zone->isTrigger = true;
    }
};

TEST_F(QueryTest, RaycastFindsTheFirstColliderItsMaskAllows) {
    struct Case {
        unsigned mask;
        float distance;
        const char* expected;  // object name, or null for no hit
        float hitDistance;
    };
    // The mask ~1u clears bit 0, which removes Near and leaves Far on layer 8. A length of 1.5
    // ends before Near's left face at x = 2, so nothing is hit. The mask made from the name
    // "Default" must act like 1u.
    const Case cases[] = {{eng::Layers::kAll, 100, "Near", 2},
                          {~1u, 100, "Far", 5},
                          {1u, 100, "Near", 2},
                          {eng::Layers::kAll, 1.5f, nullptr, 0},
                          {eng::LayerMask::GetMask({"Default"}), 100, "Near", 2}};
    for (const Case& c : cases) {
        eng::RaycastHit2D hit = eng::Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
        // A miss has no collider to look at, so this case ends here.
        if (!c.expected) {
            EXPECT_FALSE(hit) << "mask " << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << c.mask;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.hitDistance, 0.02f);
        // The ray starts at x = 0 and runs along x, so the hit point's x equals the distance.
        EXPECT_NEAR(hit.point.x, c.hitDistance, 0.02f);
        // The normal points back towards the ray's start, out of the left face.
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    }
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirstTriggersIncluded) {
    // The direction is two units long on purpose: distances must still come out in world units, so
    // the circle's edge is at 8 - 0.5 = 7.5 and not at half of that.
    std::vector<eng::RaycastHit2D> hits = eng::Physics2D::RaycastAll({0, 0}, {2, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_EQ(hits[2].collider, zone);
    EXPECT_NEAR(hits[2].distance, 7.5f, 0.02f);

    // The setting belongs to this test's own world, so it need not be put back.
    physics.queriesHitTriggers = false;
    hits = eng::Physics2D::RaycastAll({0, 0}, {1, 0});
    EXPECT_EQ(hits.size(), 2u);
    // Only the trigger lies ahead of x = 7, so this ray now finds nothing.
    EXPECT_FALSE(eng::Physics2D::Raycast({7, 0}, {1, 0}));
}

TEST_F(QueryTest, ZeroLengthRayIsAPointTestAndAStartInsideHitsAtOnce) {
    // With no direction the length of 10 has no meaning: the query only asks what lies at the
    // start point, which is inside Near.
    eng::RaycastHit2D hit = eng::Physics2D::Raycast({2.7f, 0.2f}, {0, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(eng::Physics2D::Raycast({1, 3}, {0, 0}, 10));
    // A real direction with zero length, started in empty space, reaches nothing.
    EXPECT_FALSE(eng::Physics2D::Raycast({1, 0}, {1, 0}, 0));

    hit = eng::Physics2D::Raycast({2.7f, 0.2f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.distance, 0.0f);
    // A ray that starts inside reports its own start as the hit point, not the face where it would
    // leave.
    EXPECT_EQ(hit.point, (Vec2{2.7f, 0.2f}));
}

TEST_F(QueryTest, OverlapsHonourMasksAndTriggers) {
    // Both at depth 0: the one later in the tree is in front.
    EXPECT_EQ(eng::Physics2D::OverlapCircle({4, 0}, 1.05f), far);
    EXPECT_EQ(eng::Physics2D::OverlapCircle({4, 0}, 1.05f, 1u), near);
    // The list runs from front to back, so Far comes before Near although both are equally
    // distant.
    EXPECT_EQ(eng::Physics2D::OverlapCircleAll({4, 0}, 1.05f), (std::vector<eng::Collider2D*>{far, near}));
    EXPECT_EQ(eng::Physics2D::OverlapCircleAll({4, 0}, 0.95f).size(), 0u);
    EXPECT_EQ(eng::Physics2D::OverlapCircle({4, 0}, 1.05f, 1u << 8), far);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({8.2f, 0}), zone);
    physics.queriesHitTriggers = false;
    EXPECT_EQ(eng::Physics2D::OverlapPoint({8.2f, 0}), nullptr);
    physics.queriesHitTriggers = true;
    EXPECT_EQ(eng::Physics2D::OverlapPoint({5.5f, 0}, ~(1u << 8)), nullptr);
    EXPECT_TRUE(near->OverlapPoint({2.1f, -0.4f}));
    EXPECT_FALSE(near->OverlapPoint({1.9f, 0}));
    // "Ignore Raycast" is left out unless asked for.
    near->gameObject().SetLayer(2);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({2.5f, 0}), nullptr);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({2.5f, 0}, eng::Layers::kAll), near);
}

TEST_F(QueryTest, OverlapPointPicksTheFrontMostCollider) {
    // Stacked at one spot: the nearer depth wins, then the later in the tree.
    eng::GameObject* back = Make("Back", {0, 5});
    eng::GameObject* front = Make("Front", {0, 5});
    // Make puts objects at z = 0, so the depth is set afterwards. A smaller z is nearer.
    front->transform().SetLocalPosition({0, 5, -1});
    eng::GameObject* later = Make("Later", {0, 5});
    eng::BoxCollider2D* backBox = Box(back, {2, 2});
    eng::BoxCollider2D* frontBox = Box(front, {2, 2});
    eng::BoxCollider2D* laterBox = Box(later, {2, 2});
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 5}), frontBox);
    EXPECT_EQ(eng::Physics2D::OverlapPointAll({0, 5}),
              (std::vector<eng::Collider2D*>{frontBox, laterBox, backBox}));
    // With all three at one depth, only tree order decides, and Later was made last.
    front->transform().SetLocalPosition({0, 5, 0});
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 5}), laterBox);
    // A ray without direction must pick the same collider as OverlapPoint.
    EXPECT_EQ(eng::Physics2D::Raycast({0, 5}, {0, 0}).collider, laterBox);
}

TEST_F(QueryTest, RayIntersectionMeetsCollidersAtTheirDepth) {
    eng::GameObject* card = Make("Card", {0, 5});
    card->transform().SetLocalPosition({0, 5, -3});
    eng::BoxCollider2D* box = Box(card, {1, 1});
    eng::Camera::Ray ray;
    ray.origin = {0, 5, -10};
    ray.direction = {0, 0, 1};
    eng::RaycastHit2D hit = eng::Physics2D::GetRayIntersection(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    // The distance runs along z, from -10 to the card at -3.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_FALSE(eng::Physics2D::GetRayIntersection(ray, 5));  // ends before the card
    ray.origin = {0, 5, -2};
    EXPECT_FALSE(eng::Physics2D::GetRayIntersection(ray));  // starts behind it
}

TEST_F(QueryTest, WorldPointerTargetsAreTheCollidersUnderTheScreenPoint) {
    eng::Screen::Set(1080, 1920);
    eng::GameObject* cam = Make("Camera", {0, 0});
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();  // 10.8 x 19.2 units: 100 pixels per unit
    eng::GameObject* lamp = Make("Lamp", {1, 2});
    Box(lamp, {1, 1})->isTrigger = true;

    std::vector<eng::PointerHit> hits;
    // Interface providers are passed over, so the hits come from the world's colliders only. The
    // point follows from the screen centre (540, 960) plus 100 pixels for each unit: 540 + 100 =
    // 640 and 960 + 200 = 1160.
    for (eng::PointerHitProvider* p : eng::PointerHitProvider::All())
        if (!p->IsUi()) p->Raycast({640, 1160}, hits);  // world (1, 2)
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, lamp);

    // Written by ScreenCenterOf, whose result says whether the provider could place the object.
    Vec2 center;
    bool found = false;
    for (eng::PointerHitProvider* p : eng::PointerHitProvider::All())
        if (!p->IsUi() && p->ScreenCenterOf(*lamp, center)) found = true;
    ASSERT_TRUE(found);
    EXPECT_NEAR(center.x, 640, 0.01f);
    EXPECT_NEAR(center.y, 1160, 0.01f);

    // An L-shaped collider's box centre lies outside it: the centre offered is inside.
    eng::GameObject* ell = Make("Ell", {-3, -3});
    auto* poly = ell->AddComponent<eng::PolygonCollider2D>();
    // Both arms are one unit wide inside a 3 x 3 box, so the box's centre (1.5, 1.5) falls in the
    // notch.
    poly->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (eng::PointerHitProvider* p : eng::PointerHitProvider::All())
        if (!p->IsUi()) p->ScreenCenterOf(*ell, center);
    // Should no provider answer, center would still hold the lamp's point, world (1, 2), which is
    // outside this shape, and the check would fail.
    EXPECT_TRUE(poly->OverlapPoint(cam->GetComponent<eng::Camera>()->ScreenToWorldPoint(center)));
}

/// Keeps the outlines it is asked to draw, in the world pass's units.
class LineRecorder : public eng::RenderContext {
public:
    struct Lines {
        std::vector<Vec2> points;
        bool closed;
    };
    std::vector<Lines> lines;
    // Sprites and fills are dropped, so lines holds nothing but DrawLines calls.
    void DrawSprite(const eng::Sprite&, const eng::Affine2&, eng::Color, bool, bool) override {}
    void DrawSlicedSprite(const eng::Sprite&, const eng::Affine2&, Vec2, eng::Color) override {}
    void FillPolygon(const std::vector<Vec2>&, eng::Color) override {}
    void DrawLines(const std::vector<Vec2>& points, bool closed, eng::Color, float) override {
        lines.push_back({points, closed});
    }
    float unitScale() const override { return eng::kWorldUnitsPerCanvasUnit; }
    void SetBlend(eng::BlendMode) override {}
    float PixelsPerUnit() const override { return 100; }
};

TEST_F(PhysicsTest, DebugDrawingOutlinesCollidersAndJointsInWorldUnits) {
    eng::GameObject* stage = Make("Stage", {0, 0});
    stage->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::GameObject* crate = Make("Crate", {100, 200}, stage);
    Box(crate, {80, 40});
    // Kinematic, so the crate does not fall in the one frame that runs before drawing.
    Body(crate, eng::RigidbodyType2D::Kinematic);
    auto* rope = crate->AddComponent<eng::DistanceJoint2D>();
    rope->connectedAnchor = {1, 5};
    eng::GameObject* ball = Make("Ball", {-3, 0});
    Circle(ball, 0.5f);
    // One whole physics step, which sets up the joint before anything is drawn.
    runtime.Frame(0.02);

    LineRecorder context;
    eng::DrawPhysicsDebug(context);
    // The box: one closed outline round (0.6..1.4, 1.8..2.2).
    int boxes = 0, circles = 0, joints = 0;
    for (const auto& l : context.lines) {
        // Outlines are told apart by form: four closed corners are the box, more than eight points
        // a circle, and an open pair that starts at the connected anchor the joint.
        if (l.closed && l.points.size() == 4) {
            ++boxes;
            for (Vec2 p : l.points) {
                // Corners lie on both sides of the centre, so the distance from it is compared: 80
                // * 0.01 / 2 = 0.4 across and 40 * 0.01 / 2 = 0.2 up.
                EXPECT_NEAR(std::fabs(p.x - 1.0f), 0.4f, 1e-4f);
                EXPECT_NEAR(std::fabs(p.y - 2.0f), 0.2f, 1e-4f);
            }
        }
        if (l.closed && l.points.size() > 8) {
            ++circles;
            for (Vec2 p : l.points) EXPECT_NEAR(Vec2::Distance(p, {-3, 0}), 0.5f, 1e-4f);
        }
        if (!l.closed && l.points.size() == 2 && l.points[0] == (Vec2{1, 5})) ++joints;
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(joints, 1);

    // Switched on, the world draws itself with every frame's debug pass.
    physics.SetDebugDraw(true);
    LineRecorder frame;
    eng::RenderHooks::RunDebugDraws(frame);
    // The hook must draw as many outlines as the direct call did for the same world.
    EXPECT_EQ(frame.lines.size(), context.lines.size());
    physics.SetDebugDraw(false);
    LineRecorder off;
    eng::RenderHooks::RunDebugDraws(off);
    EXPECT_TRUE(off.lines.empty());
}

}  // namespace
