// Bodies and their objects: scales, moves made by code, type switches, forces, scene fields.
#include <cmath>

#include "engine/core/scene_loader.h"
#include "engine/motion/tween.h"
#include "engine/physics/convex.h"
#include "physics_fixture.h"

namespace {

using namespace phys;
using eng::Vec2;

TEST_F(PhysicsTest, CollidersUnderAScaledContainerHaveWorldSize) {
    eng::GameObject* stage = Make("StageBox", {0, 0});
    // Children are laid out in hundredths of a unit: the lamp's (150, 300) becomes (1.5, 3) and
    // its 80 x 300 box 0.8 x 3.
    stage->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::GameObject* lamp = Make("Lamp", {150, 300}, stage);
    eng::BoxCollider2D* box = Box(lamp, {80, 300});
    eng::GameObject* ball = Make("Ball", {-200, 100}, stage);
    eng::CircleCollider2D* circle = Circle(ball, 50);

    eng::Rect b = box->bounds();
    EXPECT_NEAR(b.w, 0.8f, 1e-5f);
    EXPECT_NEAR(b.h, 3.0f, 1e-5f);
    EXPECT_NEAR(b.center().x, 1.5f, 1e-5f);
    EXPECT_NEAR(b.center().y, 3.0f, 1e-5f);
    // The width is a diameter: 2 * 50 * 0.01 = 1.
    EXPECT_NEAR(circle->bounds().w, 1.0f, 1e-5f);
    // The shapes in the world have that size too.
    struct Probe {
        Vec2 at;
        eng::Collider2D* expected;
    };
    // Each pair of points lies 0.01 to either side of an edge: the box's right side at 1.5 + 0.4 =
    // 1.9, its top at 3 + 1.5 = 4.5, and the circle's top at 1 + 0.5 = 1.5.
    const Probe probes[] = {{{1.89f, 3}, box},   {{1.91f, 3}, nullptr}, {{1.5f, 4.49f}, box},
                            {{1.5f, 4.51f}, nullptr}, {{-2, 1.49f}, circle}, {{-2, 1.51f}, nullptr}};
    for (const Probe& p : probes)
        EXPECT_EQ(eng::Physics2D::OverlapPoint(p.at), p.expected) << p.at.x << ", " << p.at.y;
}

TEST_F(PhysicsTest, TurnedMirroredAndStretchedParentsKeepShapesRight) {
    struct Case {
        eng::Vec3 scale;
        float rotation;
        // Points relative to the parent. Where a parent mirrors or turns, the outside point lies
        // in the untransformed triangle, so a lost transform fails both checks. For the stretched
        // one the corners are (4, 0) and (0, 0.5): (3, 0.1) gives 3/4 + 0.1/0.5 = 0.95, just
        // inside, while y = 0.6 is above the top corner.
        Vec2 inside, outside;
    };
    // A right triangle (0,0) (2,0) (0,1) under each parent.
    const Case cases[] = {{{1, 1, 1}, 0, {0.3f, 0.3f}, {1.5f, 0.5f}},
                          {{-1, 1, 1}, 0, {-0.3f, 0.3f}, {0.3f, 0.3f}},
                          {{2, 0.5f, 1}, 0, {3.0f, 0.1f}, {0.5f, 0.6f}},
                          {{1, 1, 1}, 90, {-0.3f, 0.3f}, {0.3f, 0.3f}}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The triangles stay in the world for the whole loop, so each case gets its own place 10
        // units higher.
        eng::GameObject* parent = Make("P" + std::to_string(i), {0, 10.0f * float(i)}, nullptr, c.rotation);
        parent->transform().SetLocalScale(c.scale);
        eng::GameObject* o = Make("Tri", {0, 0}, parent);
        auto* poly = o->AddComponent<eng::PolygonCollider2D>();
        // Listed counter-clockwise. The mirrored parent turns that order round, and the shape
        // still has to be found.
        poly->points = {{0, 0}, {2, 0}, {0, 1}};
        const Vec2 base{0, 10.0f * float(i)};
        EXPECT_EQ(eng::Physics2D::OverlapPoint(base + c.inside), poly) << "case " << i;
        EXPECT_EQ(eng::Physics2D::OverlapPoint(base + c.outside), nullptr) << "case " << i;
    }
}

TEST_F(PhysicsTest, ConcaveOutlinesSplitIntoConvexPieces) {
    const std::vector<Vec2> ell = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<std::vector<Vec2>> pieces;
    // The 8 is the most corners a single piece may have.
    ASSERT_TRUE(eng::SplitConvex(ell, 8, pieces));
    float area = 0;
    for (const auto& p : pieces) {
        EXPECT_TRUE(eng::IsConvex(p));
        EXPECT_LE(p.size(), 8u);
        // A positive area means the corners run counter-clockwise, which each piece must do.
        EXPECT_GT(eng::SignedArea2(p), 0.0f);
        // SignedArea2 gives twice the area, hence the half. The pieces must add up to 3 * 1 + 1 *
        // 2 = 5, so a lost or doubled part would show.
        area += eng::SignedArea2(p) * 0.5f;
    }
    EXPECT_NEAR(area, 5.0f, 1e-4f);
    // A 12-point circle is convex but has too many points for one piece.
    std::vector<Vec2> round;
    // Counting down makes the outline clockwise, with corners 30 degrees apart, so input in that
    // order must be accepted too.
    for (int i = 11; i >= 0; --i) round.push_back({std::cos(float(i) * 0.5236f), std::sin(float(i) * 0.5236f)});
    pieces.clear();
    ASSERT_TRUE(eng::SplitConvex(round, 8, pieces));
    // One cut is enough: its two corners belong to both pieces, so 12 + 2 = 14 corners are shared
    // out, at most 8 to each.
    EXPECT_EQ(pieces.size(), 2u);
    // A bow tie crosses itself: refused, with its hull offered instead.
    pieces.clear();
    EXPECT_FALSE(eng::SplitConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    // The hull of the crossing outline is the 2 x 2 square, area 4, and twice that is 8.
    EXPECT_NEAR(eng::SignedArea2(pieces[0]), 8.0f, 1e-4f);

    eng::GameObject* o = Make("Ell", {0, 0});
    auto* poly = o->AddComponent<eng::PolygonCollider2D>();
    poly->points = ell;
    // One point in each arm and one in the notch: a collider that used the hull would wrongly
    // cover some of the notch, and one that lost a piece would miss an arm.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({2.5f, 0.5f}), poly);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.5f, 2.5f}), poly);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({2, 2}), nullptr);  // the notch
}

TEST_F(PhysicsTest, DynamicBodyDrivesItsObject) {
    Ground(0);
    // Turned counter-clockwise, so its right end is the high one and the ball at x = 2 rolls to
    // the left.
    eng::GameObject* slope = Make("Slope", {0, 0.5f}, nullptr, 15);
    Box(slope, {8, 0.2f});
    eng::GameObject* stage = Make("Stage", {0, 0});
    stage->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::GameObject* ball = Make("Ball", {200, 300}, stage);
    // Sets the depth as well, which Make leaves at 0. The stage does not scale z, so the world
    // depth is -2 too.
    ball->transform().SetLocalPosition({200, 300, -2});
    Circle(ball, 30);
    Body(ball);
    float lowest = 10, turned = 0;
    for (int i = 0; i < 120; ++i) {
        runtime.Frame(1.0 / 60);
        lowest = std::min(lowest, ball->transform().position().y);
        float r = ball->transform().rotation();
        // The object's rotation must stay wrapped in this range, however far the body has turned.
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
        // DeltaAngle measures the turn from 0 the short way round, so 350 counts as 10 degrees and
        // a tiny backward turn is not taken for a full one.
        turned = std::max(turned, std::fabs(eng::DeltaAngle(0, r)));
    }
    EXPECT_LT(lowest, 2.0f);
    EXPECT_GT(turned, 10.0f);  // it rolls down the slope, turning
    // Physics works in x and y only: writing the pose back must leave depth and local scale
    // exactly as they were, even under a scaled parent.
    EXPECT_EQ(ball->transform().position().z, -2.0f);
    EXPECT_EQ(ball->transform().localScale().x, 1.0f);
    EXPECT_LT(ball->transform().position().x, 2.0f);  // rolled left, down the slope
}

TEST_F(PhysicsTest, BodyTypeSwitchKeepsPositionAndZeroesVelocityWhereAsked) {
    eng::GameObject* ball = Make("Ball", {0, 5});
    Circle(ball, 0.3f);
    eng::Rigidbody2D* rb = Body(ball);
    Run(0.5);
    const float falling = rb->velocity().y;
    // Half a second of free fall gives about -4.9. Without real speed here, the zeroing below
    // would prove nothing.
    ASSERT_LT(falling, -3.0f);

    const Vec2 at = ball->transform().position().xy();
    // The second argument asks for zero velocity, and both checks that follow run before the next
    // frame, so the switch has to act at once.
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
    EXPECT_EQ(rb->velocity(), Vec2{});
    EXPECT_EQ(ball->transform().position().xy(), at);
    Run(0.5);
    EXPECT_NEAR(ball->transform().position().y, at.y, 1e-5f);  // no gravity, no drift

    // Gravity takes hold again from rest: 0.2 s give about -2.
    rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    Run(0.2);
    EXPECT_LT(rb->velocity().y, -1.0f);

    // Without zeroing, a kinematic body keeps going at the speed it had.
    const Vec2 v = rb->velocity();
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
    const float y0 = ball->transform().position().y;
    Run(0.5);
    EXPECT_NEAR(rb->velocity().y, v.y, 1e-4f);
    // Gravity no longer acts on the kept speed, so the way covered is simply speed times time.
    EXPECT_NEAR(ball->transform().position().y, y0 + v.y * 0.5f, 0.03f);

    // The field works as well as the call.
    rb->bodyType = eng::RigidbodyType2D::Static;
    Run(0.1);
    EXPECT_EQ(rb->velocity(), Vec2{});
}

/// Moves a kinematic body with MovePosition, from Update or from FixedUpdate.
class Slider : public eng::Component {
public:
    float speed = 3, until = 3;
    bool inFixedUpdate = false;
    void Update() override {
        if (!inFixedUpdate) Slide();
    }
    void FixedUpdate() override {
        if (inFixedUpdate) Slide();
    }

private:
    // The path is counted in m_x rather than read back from the body, whose position need not have
    // caught up with the last request. Only the requested x is held at until, and y is taken from
    // the body as it is.
    void Slide() {
        auto* rb = GetComponent<eng::Rigidbody2D>();
        eng::Vec2 p = rb->position();
        // In FixedUpdate deltaTime is the step of 0.02 s, so speed 3 gives 0.06 a step. In Update
        // it is the frame's time.
        p.x = std::min(until, m_x += speed * eng::Time::deltaTime());
        rb->MovePosition(p);
    }
    // The path starts here whatever the object's place, so users of Slider have to start at x =
    // -3.
    float m_x = -3;
};

TEST_F(PhysicsTest, BodyMovedByCodePushesADynamicBoxSmoothly) {
    enum class Driver { KinematicTween, PlainColliderTween, MovePositionEachFrame };
    for (Driver driver : {Driver::KinematicTween, Driver::PlainColliderTween, Driver::MovePositionEachFrame}) {
        SCOPED_TRACE(int(driver));
        // Earlier rounds stay in the world, so each driver plays in its own row, 10 units above
        // the last.
        const float row = 10.0f * float(int(driver));
        Ground(row, "Ground");
        eng::GameObject* paddle = Make("Paddle", {-3, row + 0.5f});
        Box(paddle, {0.5f, 1});
        // The plain collider has no body at all, only its object is moved, and it must push just
        // as well.
        if (driver != Driver::PlainColliderTween) Body(paddle, eng::RigidbodyType2D::Kinematic);
        eng::GameObject* crate = Make("Crate", {0, row + 0.5f});
        Box(crate, {1, 1});
        eng::Rigidbody2D* crateBody = Body(crate);
        auto* seen = crate->AddComponent<Recorder>();
        Run(0.2);
        // Both ways give the same speed: Slider's 3 units a second, and a tween over 6 units in 2
        // s.
        if (driver == Driver::MovePositionEachFrame) paddle->AddComponent<Slider>();
        else eng::TweenPositionX(paddle, 3, 2.0f, eng::Ease::Linear);
        float worstOverlap = 0, fastest = 0, slowestPushed = 10;
        for (int i = 0; i < 150; ++i) {
            runtime.Frame(1.0 / 60);
            float paddleRight = paddle->transform().position().x + 0.25f;
            float crateLeft = crate->transform().position().x - 0.5f;
            // Positive when the paddle's right side has gone into the crate's left side.
            worstOverlap = std::max(worstOverlap, paddleRight - crateLeft);
            fastest = std::max(fastest, crateBody->velocity().x);
            // The gap of 2.25 closes after 0.75 s, about frame 45, and the drive ends at frame
            // 120. Frames 60 to 114 therefore see only steady pushing, without the first hit or
            // the stop.
            if (i >= 60 && i < 115) slowestPushed = std::min(slowestPushed, crateBody->velocity().x);
        }
        // Pushed ahead of the paddle all the way, at the paddle's steady 3 units a second although
        // frames (60 a second) and steps (50) do not line up: never run through, never flung.
        EXPECT_GT(crate->transform().position().x, 3.7f);
        EXPECT_LT(worstOverlap, 0.12f);
        EXPECT_LT(fastest, 3.3f);
        EXPECT_GT(slowestPushed, 2.7f);
        EXPECT_NEAR(paddle->transform().position().x, 3.0f, 1e-5f);
        // A single enter means that contact held all along: a crate knocked ahead and caught up
        // again would log a second one.
        EXPECT_EQ(seen->Count("enter Paddle"), 1);
        if (driver != Driver::PlainColliderTween) {
            // Once its target stands still, the body must report no speed left over from following
            // it.
            EXPECT_EQ(paddle->GetComponent<eng::Rigidbody2D>()->velocity(), Vec2{});
        }
    }
}

TEST_F(PhysicsTest, MovePositionFromFixedUpdateArrivesEveryStep) {
    eng::GameObject* lift = Make("Lift", {-3, 0});
    Box(lift, {1, 0.2f});
    eng::Rigidbody2D* rb = Body(lift, eng::RigidbodyType2D::Kinematic);
    auto* slider = lift->AddComponent<Slider>();
    slider->inFixedUpdate = true;
    // Out of reach: the lift covers only 1.5 units in these 30 frames.
    slider->until = 100;
    float expected = -3;
    for (int i = 0; i < 30; ++i) {
        // Counts the 0.02 s steps that fall within this frame: none in the first, which ends at
        // 0.0167, and one in the second, which ends at 0.0333. The 1e-9 keeps a time such as 0.1,
        // exactly five steps, from being rounded down to four.
        const int steps = int(std::floor((double(i + 1) / 60 + 1e-9) / 0.02)) - int(std::floor((double(i) / 60 + 1e-9) / 0.02));
        runtime.Frame(1.0 / 60);
        expected += 3 * 0.02f * float(steps);
        EXPECT_NEAR(lift->transform().position().x, expected, 1e-4f) << "frame " << i;
        // Object and body must both have arrived in the same frame, neither one a step behind.
        EXPECT_NEAR(rb->position().x, expected, 1e-4f);
    }
}

TEST_F(PhysicsTest, TypeSwitchForgetsThePlaceABodyWasStillFollowing) {
    // A car put on rails (kinematic, tweened), let go before the tween is done, driven off,
    // and put on rails again: its body stays with it and is not pulled back.
    Ground(0);
    eng::GameObject* car = Make("Car", {0, 0.5f});
    Box(car, {2, 1});
    eng::Rigidbody2D* rb = Body(car);
    Run(0.5);
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
    eng::Tween rails = eng::TweenLocalPositionX(car, 1.5f, 0.5f, eng::Ease::Linear);
    // Stops the tween at about 0.3 / 0.5 * 1.5 = 0.9, with the body still following it.
    Run(0.3);
    rails.Kill();
    rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    rb->SetVelocity({-3, 0});
    Run(1);
    const float parked = car->transform().position().x;
    // The car must be well away from where the tween left it, or being pulled back there could not
    // be told from staying put.
    ASSERT_LT(parked, 0.5f);
    // The second switch to kinematic is the one under test: a target kept from the first ride
    // would draw the body back towards x = 0.9.
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
    Run(0.5);
    EXPECT_NEAR(rb->position().x, parked, 1e-4f);
    EXPECT_NEAR(car->transform().position().x, parked, 1e-4f);
}

/// Asks for the collider under a point just inside its target's right edge, from Update
/// (before this frame's tweens) and, with `lateToo`, once more from LateUpdate.
class EdgeProbe : public eng::Component {
public:
    eng::GameObject* target = nullptr;
    float halfWidth = 0;
    bool lateToo = false;
    int asked = 0, missed = 0;
    void Update() override {
        // Only 0.01 inside the edge, while the paddle below moves 6 units a second, 0.1 a frame. A
        // shape even one frame behind would therefore be missed.
        const Vec2 p = target->transform().position().xy() + Vec2{halfWidth - 0.01f, 0};
        ++asked;
        if (!eng::Physics2D::OverlapPoint(p)) ++missed;
    }
    void LateUpdate() override {
        // The answer does not matter, as nothing lies there. The call makes the world answer a
        // query after this frame's tweens, and the next frame's probe must still find the target.
        if (lateToo) eng::Physics2D::OverlapPoint({100, 100});
    }
};

TEST_F(PhysicsTest, QueriesFindATweenedColliderWhereItIsDrawn) {
    // The body trails its tweened object by a frame or so; a query must not.
    for (bool lateToo : {false, true}) {
        SCOPED_TRACE(lateToo ? "also asked in LateUpdate" : "asked in Update");
        const float row = lateToo ? 5.0f : 0.0f;
        eng::GameObject* paddle = Make("Paddle", {-3, row});
        Box(paddle, {0.5f, 1});
        Body(paddle, eng::RigidbodyType2D::Kinematic);
        auto* probe = Make("Probe", {0, 0})->AddComponent<EdgeProbe>();
        // Set before the first frame, because Update follows the pointer without a check.
        probe->target = paddle;
        probe->halfWidth = 0.25f;
        probe->lateToo = lateToo;
        Run(0.1);
        eng::TweenPositionX(paddle, 3, 1.0f, eng::Ease::Linear);
        Run(1.2);
        // Guards against a probe that hardly ran: Run(0.1) and Run(1.2) make 78 frames.
        EXPECT_GT(probe->asked, 60);
        EXPECT_EQ(probe->missed, 0);
        eng::Destroy(paddle);
        // The probe holds a plain pointer to the paddle, so the two go together, and the short run
        // afterwards clears both away before the next round.
        eng::Destroy(&probe->gameObject());
        Run(0.05);
    }
}

TEST_F(PhysicsTest, MoveRotationOnEveryTweenUpdateSwingsAFlipper) {
    // A flipper pivoting on its object's origin, flipped by 50 degrees in 0.08 s (four
    // steps) from a tween's updates, launches the ball lying on it and ends exactly there.
    eng::GameObject* flipper = Make("Flipper", {0, 0});
    // The offset puts the box from x = 0 to 2, so the object's origin is the hinge end.
    Box(flipper, {2, 0.2f})->offset = {1, 0};
    eng::Rigidbody2D* rb = Body(flipper, eng::RigidbodyType2D::Kinematic);
    // Placed to touch: the flipper's top is at 0.1 and the ball's radius is 0.25, together 0.35.
    eng::GameObject* ball = Make("Ball", {1.6f, 0.35f});
    Circle(ball, 0.25f);
    eng::Rigidbody2D* ballBody = Body(ball);
    Run(0.3);
    float angle = 0, fastest = 0;
    // Both lambdas refer to locals of this test, so the tween has to end before the test does. It
    // takes 0.08 s and the loop below runs 20 frames, about 0.33 s.
    eng::TweenFloat([&] { return angle; }, [&](float a) { rb->MoveRotation(angle = a); }, 50, 0.08f, eng::Ease::Linear);
    for (int i = 0; i < 20; ++i) {
        runtime.Frame(1.0 / 60);
        fastest = std::max(fastest, ballBody->velocity().y);
    }
    EXPECT_NEAR(rb->rotation(), 50, 1e-3f);
    EXPECT_NEAR(flipper->transform().rotation(), 50, 1e-3f);
    EXPECT_NEAR(rb->position().x, 0, 1e-5f);  // turned about the origin, not the box's centre
    EXPECT_EQ(rb->angularVelocity(), 0);
    // 50 degrees in 0.08 s is about 10.9 radians a second, or some 17 units a second at x = 1.6,
    // so 5 is a low bar that a flipper merely jumping to its end angle would still miss.
    EXPECT_GT(fastest, 5.0f);
    EXPECT_GT(ball->transform().position().y, 1.0f);
}

TEST_F(PhysicsTest, TorqueTurnsABodyUnlessItsRotationIsFrozen) {
    struct Case {
        eng::ForceMode2D mode;
        bool frozen;
        float expected;  // degrees per second after one step
    };
    // A 1 x 1 box of mass 1 has I = 1/6: a torque of 1 for one 0.02 s step turns it 0.12 rad/s,
    // an angular impulse of 1, 6 rad/s.
    const Case cases[] = {{eng::ForceMode2D::Force, false, 0.12f * eng::kRadToDeg},
                          {eng::ForceMode2D::Impulse, false, 6 * eng::kRadToDeg},
                          {eng::ForceMode2D::Impulse, true, 0}};
    for (const Case& c : cases) {
        eng::GameObject* o = Make("Crate", {0, 0});
        Box(o, {1, 1});
        eng::Rigidbody2D* rb = Body(o);
        rb->gravityScale = 0;
        // No gravity and no damping, so the torque alone decides the speed.
        rb->angularDrag = 0;
        rb->freezeRotation = c.frozen;
        // Brings the body into the world with its fields applied. The torque then acts in the
        // single step of the next frame.
        runtime.Frame(0.02);
        rb->AddTorque(1, c.mode);
        // Pushed off its centre as well: a frozen body slides but does not turn.
        if (c.frozen) rb->AddForceAtPosition({0, 5}, {0.5f, 0}, eng::ForceMode2D::Impulse);
        runtime.Frame(0.02);
        EXPECT_NEAR(rb->angularVelocity(), c.expected, 1e-2f) << "frozen " << c.frozen;
        if (c.frozen) {
            EXPECT_NEAR(rb->velocity().y, 5, 1e-4f);
            EXPECT_EQ(o->transform().rotation(), 0);
        }
        // The next crate is made at the same spot, so this one has to be gone first, or the two
        // would push each other.
        eng::Destroy(o);
        runtime.Frame(0.02);
    }
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeIsFoundWhereItIsNow) {
    eng::GameObject* sign = Make("Sign", {0, 0});
    eng::BoxCollider2D* box = Box(sign, {1, 1});
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0}), box);
    sign->transform().SetPosition({5, 5, 0});
    // No frame has run since the move, so the query itself must bring the shape up to date, and
    // the old place must be empty at once.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({5, 5}), box);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // Later steps must not put the shape or the object back.
    Run(0.1);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({5, 5}), box);
    EXPECT_EQ(sign->transform().position().xy(), (Vec2{5, 5}));
}

TEST_F(PhysicsTest, ReparentedBodyRidesOnItsNewParent) {
    for (bool tweened : {false, true}) {
        SCOPED_TRACE(tweened ? "car moved by a tween" : "car moved by its velocity");
        const float row = tweened ? 10.0f : 0.0f;
        eng::GameObject* car = Make("Car", {0, row});
        Box(car, {2, 0.5f});
        eng::Rigidbody2D* carBody = Body(car, eng::RigidbodyType2D::Kinematic);
        eng::GameObject* hero = Make("Hero", {0, row + 3});
        Circle(hero, 0.4f);
        eng::Rigidbody2D* heroBody = Body(hero);
        Run(0.3);
        // Stopped first, so the hero brings none of its falling speed along when it becomes a
        // child.
        heroBody->SetBodyType(eng::RigidbodyType2D::Kinematic, true);
        hero->transform().SetParent(&car->transform());
        // Read after the reparenting, when the local position is relative to the car.
        const Vec2 offset = hero->transform().localPosition().xy();
        // Both ways move the car 2 units: the tween is over after 0.8 s, the velocity covers them
        // in the whole second.
        if (tweened) eng::TweenPositionX(car, 2, 0.8f, eng::Ease::InOutQuad);
        else carBody->SetVelocity({2, 0});
        Run(1);
        EXPECT_NEAR(car->transform().position().x, 2.0f, 0.02f);
        EXPECT_NEAR(hero->transform().localPosition().x, offset.x, 1e-4f);
        // With the tween long finished, body and object must agree closely. With velocity the car
        // is still moving, at 2 * 0.02 = 0.04 units a step, so they may be about one step apart.
        EXPECT_NEAR(heroBody->position().x, car->transform().position().x + offset.x, tweened ? 1e-4f : 0.05f);
        EXPECT_NEAR(heroBody->position().y, hero->transform().position().y, 1e-4f);
    }
}

TEST_F(PhysicsTest, ChildCollidersJoinTheNearestBodyEvenWhenItComesLater) {
    eng::GameObject* cart = Make("Cart", {0, 5});
    eng::GameObject* side = Make("Side", {1, 0}, cart);
    eng::BoxCollider2D* box = Box(side, {0.5f, 0.5f});
    EXPECT_EQ(eng::Physics2D::OverlapPoint({1, 5}), box);
    // With no body above it the collider stands in the world by itself, as a static one.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    // Added to the parent after the child's shape is already in use, so that shape has to move
    // over to the new body.
    eng::Rigidbody2D* rb = Body(cart);
    Run(0.5);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    const float y = cart->transform().position().y;
    EXPECT_LT(y, 4.0f);  // the child's collider falls with the body
    // Gravity alone does not turn the cart, so its child is still straight beside it, one unit to
    // the right.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({1, y}), box);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({1, 5}), nullptr);

    // Taken off the cart, the collider is static again where it is.
    side->transform().SetParent(nullptr);
    // Taken before the run, to be compared exactly: a collider still tied to the falling cart
    // would move on.
    const Vec2 left = side->transform().position().xy();
    Run(0.5);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(side->transform().position().xy(), left);
    EXPECT_EQ(eng::Physics2D::OverlapPoint(left), box);
}

TEST_F(PhysicsTest, ForcesAndImpulsesChangeVelocityByTheirRule) {
    struct Case {
        eng::ForceMode2D mode;
        float mass, expected;
    };
    // Force acts for one 0.02 s step: dv = F / m * 0.02. Impulse: dv = F / m.
    const Case cases[] = {{eng::ForceMode2D::Force, 1, 0.2f}, {eng::ForceMode2D::Force, 2, 0.1f},
                          {eng::ForceMode2D::Impulse, 1, 10}, {eng::ForceMode2D::Impulse, 4, 2.5f}};
    for (const Case& c : cases) {
        eng::GameObject* o = Make("Puck", {0, 0});
        Circle(o, 0.5f);
        eng::Rigidbody2D* rb = Body(o);
        rb->mass = c.mass;
        rb->gravityScale = 0;
        // One frame of 0.02 s is one physics step. It applies mass and gravity scale before the
        // force is given, so the force meets the mass of its case.
        runtime.Frame(0.02);
        rb->AddForce({10, 0}, c.mode);
        runtime.Frame(0.02);
        // Traced for a force of 10: 10 / 2 * 0.02 = 0.1 at mass 2, and as an impulse 10 / 4 = 2.5
        // at mass 4.
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << "mass " << c.mass;
        eng::Destroy(o);
        runtime.Frame(0.02);
    }
}

TEST_F(PhysicsTest, FieldChangesFromCodeTakeEffect) {
    Ground(0);
    eng::GameObject* ball = Make("Ball", {0, 5});
    Circle(ball, 0.3f);
    eng::Rigidbody2D* rb = Body(ball);
    rb->gravityScale = 0;
    Run(0.5);
    EXPECT_NEAR(ball->transform().position().y, 5.0f, 1e-5f);
    rb->gravityScale = 1;
    rb->linearDrag = 5;
    Run(0.5);
    EXPECT_LT(ball->transform().position().y, 5.0f);
    // Falling freely for half a second would give about -4.9. With a drag of 5 the speed cannot
    // pass about 9.8 / 5 = 1.96.
    EXPECT_GT(rb->velocity().y, -2.0f);  // drag holds it back

    // Takes the body out of the world together with its collider, so queries miss it as well. Both
    // components stay on the object and return with the flag.
    rb->simulated = false;
    Run(0.1);
    EXPECT_FALSE(rb->isInWorld());
    EXPECT_EQ(eng::Physics2D::OverlapPoint(ball->transform().position().xy()), nullptr);
    rb->simulated = true;
    Run(0.1);
    EXPECT_EQ(eng::Physics2D::OverlapPoint(ball->transform().position().xy()), ball->GetComponent<eng::Collider2D>());
}

TEST_F(PhysicsTest, RestingBodiesSleepAndWakeWhenAsked) {
    Ground(0);
    // Placed exactly on the floor, half its height above 0, so there is no drop to settle from
    // before it can sleep.
    eng::GameObject* crate = Make("Crate", {0, 0.5f});
    Box(crate, {1, 1});
    eng::Rigidbody2D* rb = Body(crate);
    EXPECT_TRUE(RunUntil(3, [&] { return rb->IsSleeping(); }));
    rb->WakeUp();
    // Waking must show at once, without a frame in between.
    EXPECT_FALSE(rb->IsSleeping());
    rb->AddForce({0, 50}, eng::ForceMode2D::Impulse);
    Run(0.1);
    // An impulse of 50 on mass 1 gives 50 units a second, about 5 units in 0.1 s.
    EXPECT_GT(crate->transform().position().y, 1.0f);
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    eng::GameObject* ground = Ground(0);
    ground->SetLayer(9);
    eng::GameObject* ghost = Make("Ghost", {0, 1});
    ghost->SetLayer(8);
    Circle(ghost, 0.3f);
    Body(ghost);
    eng::GameObject* ball = Make("Ball", {3, 1});
    Circle(ball, 0.3f);
    Body(ball);
    eng::Physics2D::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(9, 8));
    Run(1.5);
    EXPECT_LT(ghost->transform().position().y, -2.0f);
    // The ball on the default layer is the control: it rests at its radius, so the floor is still
    // solid for others.
    EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f);
}

// A pair told to ignore each other stays ignored: the ghost falls through this ground only,
// and comes to rest on the other one beside it.
TEST_F(PhysicsTest, IgnoredPairPassesThroughOnlyEachOther) {
    eng::GameObject* ground = Ground(0);
    eng::GameObject* ghost = Make("Ghost", {0, 1});
    eng::CircleCollider2D* ghostCircle = Circle(ghost, 0.3f);
    Body(ghost);
    // Lies below the ground, with its top at -3 + 0.1 = -2.9, so the ghost comes to rest 0.3
    // higher, at -2.6.
    eng::GameObject* shelf = Make("Shelf", {0, -3});
    Box(shelf, {4, 0.2f});
    eng::Physics2D::IgnoreCollision(*ghostCircle, *ground->GetComponent<eng::Collider2D>());
    // Asked with the two swapped, since the pair has no order.
    EXPECT_TRUE(physics.GetIgnoreCollision(*ground->GetComponent<eng::Collider2D>(), *ghostCircle));
    Run(2);
    EXPECT_NEAR(ghost->transform().position().y, -2.6f, 0.03f);
}

TEST_F(PhysicsTest, WorldMadeAfterTheSceneTakesItsComponentsIn) {
    // A second runtime beside the fixture's. Run would step the fixture's one, so the loop below
    // calls Frame on this one itself.
    eng::Runtime other;
    eng::Scene* s = other.scenes.CreateScene("Late");
    eng::GameObject* o = s->CreateObject("Ball");
    o->transform().SetLocalPosition({0, 3, 0});
    o->AddComponent<eng::CircleCollider2D>();
    o->AddComponent<eng::Rigidbody2D>();
    // Made last on purpose: no world was there when the components were added, so it has to find
    // them in the scene.
    eng::PhysicsWorld world(other);
    for (int i = 0; i < 30; ++i) other.Frame(1.0 / 60);
    EXPECT_LT(o->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, PlaygroundSceneRunsAsLaidOut) {
    // Must be set before LoadScene, which looks for the scene under these roots.
    runtime.assetRoots = {ROLLWICK_TEST_ASSETS};
    std::string error;
    eng::Scene* s = runtime.scenes.LoadScene("PhysicsPlayground", &error);
    ASSERT_NE(s, nullptr) << error;
    eng::GameObject* ball = s->FindName("Ball");
    eng::GameObject* crate = s->FindName("Crate");
    eng::GameObject* flap = s->FindName("Flap");
    eng::GameObject* load = s->FindName("Load");
    eng::GameObject* cart = s->FindName("Cart");
    // Added before the first frame, so it hears the ball come as well as go.
    auto* zone = s->FindName("Zone")->AddComponent<Recorder>();
    const Vec2 hook{2.5f, 5};
    // The rope's length is taken from the scene's start pose, so the check follows the scene if
    // its layout changes.
    const float rope = Vec2::Distance(crate->transform().position().xy(), hook);
    float longest = 0;
    for (int i = 0; i < 480; ++i) {
        runtime.Frame(1.0 / 60);
        longest = std::max(longest, Vec2::Distance(crate->transform().position().xy(), hook));
        // The flap's pinned end, in its own local units, must stay on the hinge at (-3, 3) in each
        // of the 480 frames, not just at the end.
        EXPECT_NEAR(Vec2::Distance(flap->transform().TransformPoint({-100, 0}), {-3, 3}), 0.0f, 0.02f);
    }
    // The ball rolled down the ramp, through the zone, and rests against the wall.
    EXPECT_NEAR(ball->transform().position().x, 4.0f - 0.3f, 0.03f);
    EXPECT_NEAR(ball->transform().position().y, -6.0f + 0.3f, 0.03f);
    // The whole log is compared, so a second pass or any other object in the zone would fail too.
    EXPECT_EQ(zone->log, (Log{"trigger-enter Ball", "trigger-exit Ball"}));
    EXPECT_LT(longest, rope + 0.03f);
    // Well beyond any small swing, so it takes the motor to get there.
    EXPECT_GT(flap->GetComponent<eng::HingeJoint2D>()->jointAngle(), 100.0f);  // the motor keeps it turning
    // The load rides its cart where it was welded.
    Vec2 onCart = cart->transform().InverseTransformPoint(load->transform().position().xy());
    // Measured in the cart's local units, where the load sits 50 above its centre, so the
    // tolerance of 1 is small.
    EXPECT_NEAR(onCart.x, 0.0f, 1.0f);
    EXPECT_NEAR(onCart.y, 50.0f, 1.0f);
}

TEST_F(PhysicsTest, SceneFilesSetEveryPhysicsField) {
    const char* text = R"({ "name": "Root", "children": [
      { "name": "Anchor", "components": [ { "type": "Rigidbody2D", "bodyType": "Static" } ] },
      { "name": "Crate", "position": [0, -2], "layer": 8, "components": [
        { "type": "Rigidbody2D", "mass": 3, "gravityScale": 0.5, "linearDrag": 0.2, "angularDrag": 1,
          "freezeRotation": true, "collisionDetection": "Continuous" },
        { "type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "friction": 0.1, "bounciness": 0.3 },
        { "type": "DistanceJoint2D", "connectedBody": "Anchor", "maxDistanceOnly": true, "breakForce": 500 },
        { "type": "HingeJoint2D", "enabled": false, "useLimits": true, "limits": { "min": -30, "max": 45 },
          "useMotor": true, "motor": { "motorSpeed": 90, "maxMotorTorque": 20 } } ] },
      { "name": "Ground", "components": [
        { "type": "EdgeCollider2D", "points": [[-5, -4], [5, -4]] },
        { "type": "PolygonCollider2D", "isTrigger": true, "points": [[0, 0], [1, 0], [0, 1]] },
        { "type": "CircleCollider2D", "radius": 2, "density": 4 } ] } ] })";
    std::string error;
    // Only parses: the result is owned by this test until AddScene takes it over, and error is
    // filled when parsing fails.
    auto loaded = eng::SceneLoader::ParseScene("PhysicsFields", text, "PhysicsFields.json", &error);
    ASSERT_TRUE(loaded) << error;
    eng::Scene* s = runtime.scenes.AddScene(std::move(loaded));
    eng::GameObject* crate = s->FindPath("Root/Crate");
    auto* rb = crate->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(rb->mass, 3);
    EXPECT_EQ(rb->gravityScale, 0.5f);
    EXPECT_TRUE(rb->freezeRotation);
    EXPECT_EQ(rb->collisionDetection, eng::CollisionDetectionMode2D::Continuous);
    auto* box = crate->GetComponent<eng::BoxCollider2D>();
    EXPECT_EQ(box->size, (Vec2{2, 1}));
    EXPECT_EQ(box->bounciness, 0.3f);
    auto* rope = crate->GetComponent<eng::DistanceJoint2D>();
    // The file names the object, and loading must turn that name into the body on it.
    EXPECT_EQ(rope->connectedBody, s->FindPath("Root/Anchor")->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(rope->breakForce, 500);
    auto* hinge = crate->GetComponent<eng::HingeJoint2D>();
    EXPECT_EQ(hinge->limits.max, 45);
    EXPECT_EQ(hinge->motor.motorSpeed, 90);
    EXPECT_FALSE(hinge->enabled());
    eng::GameObject* ground = s->FindPath("Root/Ground");
    EXPECT_EQ(ground->GetComponent<eng::EdgeCollider2D>()->points.size(), 2u);
    EXPECT_TRUE(ground->GetComponent<eng::PolygonCollider2D>()->isTrigger);
    // Joints join while the world is stepped, so the two checks below need some frames first.
    Run(0.2);
    EXPECT_TRUE(rope->isJoined());
    // The file gives no distance. Anchor is at the origin and the crate at (0, -2), which makes 2.
    EXPECT_NEAR(rope->distance, 2.0f, 1e-4f);  // configured from where the bodies were

    // Each entry breaks one thing: an unknown field, an unknown name for a value, and a value of
    // the wrong type. The expected text gives the file, the object, the component with its field,
    // and then the trouble.
    const struct {
        const char* json;
        const char* message;
    } broken[] = {
        {R"({ "name": "R", "components": [ { "type": "Rigidbody2D", "bodyTyp": "Static" } ] })",
         "PhysicsBad.json: R: Rigidbody2D.bodyTyp: unknown field"},
        {R"({ "name": "R", "components": [ { "type": "Rigidbody2D", "bodyType": "Floating" } ] })",
         "PhysicsBad.json: R: Rigidbody2D.bodyType: unknown value \"Floating\""},
        {R"({ "name": "R", "components": [ { "type": "BoxCollider2D", "size": 3 } ] })",
         "PhysicsBad.json: R: BoxCollider2D.size: expected [x, y], got a whole number"},
    };
    for (const auto& b : broken) {
        std::string message;
        EXPECT_FALSE(eng::SceneLoader::ParseScene("PhysicsBad", b.json, "PhysicsBad.json", &message));
        // Compared whole, so a change in wording or in the path has to be made here as well.
        EXPECT_EQ(message, b.message);
    }
}

}  // namespace

// Stands outside the unnamed namespace but still finds PhysicsTest, because the using directive in
// there reaches the rest of the file.
TEST_F(PhysicsTest, ACarriedSubtreeTravelsAsOnePieceAndDragsNothing) {
    // A stage slides in: its floor (a plain collider) and a crate resting on it move with
    // their parent, 15 units in 0.8 s. Swept, the floor would drag the crate along by
    // friction and leave it sliding when the stage stops; carried, the crate stays put on it.
    for (bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carried" : "swept");
        // The two rounds run in rows 10 units apart, as the first stage is not removed.
        eng::GameObject* stage = Make(carried ? "CarriedStage" : "SweptStage", {15, carried ? 10.0f : 0.0f});
        eng::GameObject* floor = Make("Floor", {0, -0.5f}, stage);
        Box(floor, {6, 1})->friction = 1;
        // Rests on the floor, whose top is at the stage's own height: half the crate's height is
        // 0.5.
        eng::GameObject* crate = Make("Crate", {-1, 0.5f}, stage);
        Box(crate, {1, 1})->friction = 1;
        eng::Rigidbody2D* body = Body(crate);
        Run(0.5);
        // Switched on after the crate has settled and before the tween starts, so the whole slide
        // is carried.
        if (carried) physics.SetCarried(stage, true);
        // OutQuad is fastest at the start, 2 * 15 / 0.8 = 37.5 units a second, so the floor pulls
        // hard at once and then slows to a stop.
        eng::TweenLocalPositionX(stage, 0, 0.8f, eng::Ease::OutQuad);
        Run(0.8);
        // Called in both rounds. In the swept one nothing was switched on, so it changes nothing
        // there.
        physics.SetCarried(stage, false);
        // Time for a crate that is still sliding to show it after the stage has stopped.
        Run(1.0);
        // Local to the stage, so the stage's own 15 units drop out and only slipping on the floor
        // is left.
        const float drift = crate->transform().localPosition().x - -1.0f;
        if (carried) {
            EXPECT_NEAR(drift, 0, 0.05f);
            EXPECT_NEAR(body->velocity().x, 0, 0.05f);
        } else {
            // The swept round is the control: it must show the drag that carrying is there to
            // prevent.
            EXPECT_GT(std::fabs(drift), 0.05f) << "the swept floor no longer drags: the carried case proves nothing";
        }
    }
}
