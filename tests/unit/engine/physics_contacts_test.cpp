// Collision and trigger callbacks, stepped in a real world.
#include <cmath>

#include "engine/core/scene.h"
#include "physics_fixture.h"

namespace {

using namespace phys;
using eng::Vec2;

/// Moves its object by code every frame, like a projectile script.
class Mover : public eng::Component {
public:
    // In world units per second; Update multiplies it by the frame time.
    Vec2 velocity;
    void Update() override {
        eng::Vec3 p = transform().position();
        float dt = eng::Time::deltaTime();
        // Writes the transform directly and leaves the body's velocity alone, so the physics world
        // has to work out the movement from the change of position. Keeps z.
        transform().SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
};

/// Takes whatever hits it out of the scene, by destroying or hiding it.
class Smasher : public eng::Component {
public:
    // Chooses between two kinds of removal: deactivation takes effect at once, while Destroy waits
    // for the end of the frame.
    bool hide = false;
    void OnCollisionEnter2D(const eng::Collision2D& c) override {
        if (hide) c.gameObject->SetActive(false);
        else eng::Destroy(c.gameObject);
    }
};

/// Nudges its box collider's size every frame, so the world rebuilds it while it rests.
class Breather : public eng::Component {
public:
    void Update() override {
        auto* box = GetComponent<eng::BoxCollider2D>();
        // Alternates between 1 and 1.001, so the size differs in every frame while the box hardly
        // moves.
        box->size.x = box->size.x > 1.0f ? 1.0f : 1.001f;
    }
};

TEST_F(PhysicsTest, BallRollsDownASlopeAndStopsAgainstTheWall) {
    // Tilted by -20 degrees, so it falls away to the right, towards the wall.
    eng::GameObject* slope = Make("Slope", {-3, 0.85f}, nullptr, -20);
    Box(slope, {6, 0.4f});
    Ground(0);
    eng::GameObject* wall = Make("Wall", {4.25f, 1});
    // Slippery, so the spinning ball cannot climb it.
    Box(wall, {0.5f, 2})->friction = 0;
    eng::GameObject* ball = Make("Ball", {-5, 3});
    Circle(ball, 0.3f);
    eng::Rigidbody2D* rb = Body(ball);
    auto* seen = ball->AddComponent<Recorder>();

    Run(8);

    // The wall is 0.5 wide around x 4.25, so its left face is at 4 and the ball's centre stops one
    // radius short of it.
    EXPECT_NEAR(ball->transform().position().x, 4.0f - 0.3f, 0.03f);
    EXPECT_LT(rb->velocity().Length(), 0.05f);
    // The ball may bounce on the slope, so more than one enter is allowed; the wall must be met
    // exactly once.
    EXPECT_GE(seen->Count("enter Slope"), 1);
    ASSERT_EQ(seen->Count("enter Wall"), 1);
    EXPECT_EQ(seen->Count("exit Wall"), 0);
    const eng::Collision2D* hit = nullptr;
    for (const auto& c : seen->enters)
        if (c.gameObject == wall) hit = &c;
    // Stops the test here, since the checks below read through the pointer.
    ASSERT_NE(hit, nullptr);
    // Came down 2.7 units: at most sqrt(2 g h) = 7.3, less what went into spin.
    EXPECT_GT(hit->relativeVelocity.Length(), 3.0f);
    EXPECT_LT(hit->relativeVelocity.Length(), 7.3f);
    EXPECT_LT(hit->relativeVelocity.x, 0.0f);  // the wall, seen from the ball, comes at it from the right
    ASSERT_FALSE(hit->contacts.empty());
    EXPECT_LT(hit->contacts[0].normal.x, -0.9f);  // out of the wall, towards the ball
}

TEST_F(PhysicsTest, LandingTellsEachSideTheNormalTowardsItAndTheImpactSpeed) {
    eng::GameObject* ground = Ground(0);
    auto* groundSeen = ground->AddComponent<Recorder>();
    eng::GameObject* ball = Make("Ball", {1, 2.5f});
    Circle(ball, 0.3f);
    eng::Rigidbody2D* rb = Body(ball);
    auto* ballSeen = ball->AddComponent<Recorder>();

    // Stops at the first contact, before a bounce or the rest position can change the numbers.
    ASSERT_TRUE(RunUntil(2, [&] { return !ballSeen->enters.empty(); }));
    // The ball's lowest point starts 2.5 - 0.3 = 2.2 above the ground, so it lands at about 6.57
    // units a second. The 5% tolerance below leaves room for the simulation moving in steps.
    const float impact = std::sqrt(2 * 9.81f * 2.2f);
    const eng::Collision2D& b = ballSeen->enters[0];
    EXPECT_EQ(b.collider->gameObject().name(), "Ground");
    // In a report the plain fields describe the other side and the "other" fields the receiver.
    // The ground has no body, so the ball sees null for it.
    EXPECT_EQ(b.otherRigidbody, rb);
    EXPECT_EQ(b.rigidbody, nullptr);
    // The velocity is the other side's minus the receiver's own: the ball falls at -6.57 and the
    // ground is still, so the ball reads +6.57 and the ground -6.57.
    EXPECT_NEAR(b.relativeVelocity.y, impact, 0.05f * impact);
    ASSERT_EQ(b.contactCount(), 1);
    EXPECT_NEAR(b.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(b.contacts[0].point.x, 1.0f, 0.01f);
    EXPECT_NEAR(b.contacts[0].point.y, 0.0f, 0.05f);
    ASSERT_EQ(groundSeen->enters.size(), 1u);
    EXPECT_NEAR(groundSeen->enters[0].relativeVelocity.y, -impact, 0.05f * impact);
    EXPECT_NEAR(groundSeen->enters[0].contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundSeen->enters[0].rigidbody, rb);
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitOnceToBothSides) {
    eng::GameObject* ground = Ground(0);
    eng::GameObject* zone = Make("Zone", {0, 3});
    // A trigger does not block, so the ball falls through the zone and still reaches the ground.
    Box(zone, {2, 1})->isTrigger = true;
    auto* zoneSeen = zone->AddComponent<Recorder>();
    // A static trigger lying in the static ground hears nothing of it: neither has a body.
    eng::GameObject* puddle = Make("Puddle", {3, 0});
    Box(puddle, {1, 0.5f})->isTrigger = true;
    auto* puddleSeen = puddle->AddComponent<Recorder>();
    eng::GameObject* ball = Make("Ball", {0, 6});
    Circle(ball, 0.25f);
    Body(ball);
    auto* ballSeen = ball->AddComponent<Recorder>();

    Run(3);

    // The zone spans y 2.5 to 3.5, so the ball has left it well before it lands.
    EXPECT_EQ(ballSeen->log, (Log{"trigger-enter Zone", "trigger-exit Zone", "enter Ground"}));
    EXPECT_EQ(zoneSeen->log, (Log{"trigger-enter Ball", "trigger-exit Ball"}));
    EXPECT_TRUE(puddleSeen->log.empty());
    EXPECT_EQ(ground->GetComponent<eng::BoxCollider2D>()->isTrigger, false);
}

TEST_F(PhysicsTest, CompoundBodyNamesTheColliderObjectAndBubblesToTheBody) {
    eng::GameObject* road = Ground(0, "Road");
    auto* roadSeen = road->AddComponent<Recorder>();
    eng::GameObject* car = Make("Car", {0, 1.2f});
    eng::Rigidbody2D* rb = Body(car);
    Box(car, {2, 0.4f});
    auto* carSeen = car->AddComponent<Recorder>();
    // The wheels are children without a body of their own, so their colliders belong to the car's
    // body.
    eng::GameObject* front = Make("Wheel", {0.7f, -0.4f}, car);
    eng::CircleCollider2D* frontCollider = Circle(front, 0.25f);
    auto* frontSeen = front->AddComponent<Recorder>();
    eng::GameObject* back = Make("WheelB", {-0.7f, -0.4f}, car);
    Circle(back, 0.25f);

    Run(2);

    EXPECT_EQ(frontCollider->attachedRigidbody(), rb);
    // A wheel hears its own contact only, not that of the other wheel.
    EXPECT_EQ(frontSeen->log, (Log{"enter Road"}));
    // The body's object hears each of its colliders' contacts once, not twice for its own.
    EXPECT_EQ(carSeen->Count("enter Road"), 2);
    EXPECT_EQ(carSeen->log.size(), 2u);
    for (const auto& c : carSeen->enters) {
        EXPECT_EQ(c.otherRigidbody, rb);
        EXPECT_NE(c.otherCollider->gameObject().name(), "Car");  // the wheels touched, not the body box
    }
    // The road hears the wheel objects, with the car reachable as the body.
    EXPECT_EQ(roadSeen->Count("enter Wheel"), 1);
    EXPECT_EQ(roadSeen->Count("enter WheelB"), 1);
    for (const auto& c : roadSeen->enters) {
        EXPECT_EQ(c.rigidbody, rb);
        EXPECT_EQ(c.bodyObject(), car);
    }
    // The wheels reach 0.4 + 0.25 = 0.65 below the car's centre and the box only 0.2, so the car
    // rests on its wheels at that height.
    EXPECT_NEAR(car->transform().position().y, 0.65f, 0.02f);
}

TEST_F(PhysicsTest, DeactivatedObjectLeavesTheWorldAndHearsNothing) {
    eng::GameObject* ground = Ground(0);
    auto* groundSeen = ground->AddComponent<Recorder>();
    eng::GameObject* ball = Make("Ball", {0, 1});
    Circle(ball, 0.5f);
    Body(ball);
    auto* ballSeen = ball->AddComponent<Recorder>();
    Run(1.5);
    ASSERT_EQ(ballSeen->log, (Log{"enter Ground"}));

    // No step runs between this call and the checks, so the exit has to be sent from inside
    // SetActive.
    ball->SetActive(false);
    // The side still in the world is told at once; the hidden side hears nothing.
    EXPECT_EQ(groundSeen->log, (Log{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ballSeen->log, (Log{"enter Ground"}));
    Run(1);
    EXPECT_EQ(ballSeen->log, (Log{"enter Ground"}));
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0.5f}), nullptr);
    // Cast straight down through the place where the ball was resting, so a collider left behind
    // would be hit before the ground.
    eng::RaycastHit2D hit = eng::Physics2D::Raycast({0, 3}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->gameObject(), ground);

    ball->SetActive(true);
    Run(0.5);
    // Coming back counts as a new contact, so a second enter arrives without an exit in between on
    // the ball's side.
    EXPECT_EQ(ballSeen->log, (Log{"enter Ground", "enter Ground"}));
    EXPECT_EQ(groundSeen->Count("enter Ball"), 2);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0.5f}), ball->GetComponent<eng::Collider2D>());
}

TEST_F(PhysicsTest, DisablingAColliderSendsExitsToBothActiveSides) {
    eng::GameObject* ground = Ground(0);
    auto* groundSeen = ground->AddComponent<Recorder>();
    eng::GameObject* box = Make("Crate", {0, 0.5f});
    eng::BoxCollider2D* collider = Box(box, {1, 1});
    Body(box);
    auto* boxSeen = box->AddComponent<Recorder>();
    Run(0.5);
    // Only the collider goes and its object stays active, so the crate hears the exit too, unlike
    // a deactivated object.
    collider->SetEnabled(false);
    EXPECT_EQ(groundSeen->log, (Log{"enter Crate", "exit Crate"}));
    EXPECT_EQ(boxSeen->log, (Log{"enter Ground", "exit Ground"}));
    Run(0.5);
    EXPECT_LT(box->transform().position().y, 0.0f);  // nothing holds it up any more
}

TEST_F(PhysicsTest, DestroyingOrHidingInsideACallbackIsSafe) {
    // The destroy pass has to come first: the hide pass leaves its inactive balls in the scene
    // under the same names, and the search for Ball0 expects to find nothing.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hide" : "destroy");
        // The two floors are 40 units apart, so what is left of one pass cannot touch the other.
        eng::GameObject* floor = Make(hide ? "HideFloor" : "DestroyFloor", {hide ? 20.0f : -20.0f, -0.5f});
        Box(floor, {6, 1});
        floor->AddComponent<Smasher>()->hide = hide;
        // Sits on the same object as the Smasher, so it must still be told of the enter although
        // the ball is removed during that very callback.
        auto* floorSeen = floor->AddComponent<Recorder>();
        std::vector<eng::GameObject*> balls;
        for (int i = 0; i < 3; ++i) {
            // The balls land 2 units apart on a floor 6 wide, all dropped from the same height, so
            // several are removed around the same time.
            eng::GameObject* b = Make("Ball" + std::to_string(i), {floor->transform().position().x - 2 + 2.0f * i, 2});
            Circle(b, 0.3f);
            Body(b);
            balls.push_back(b);
        }
        Run(2);
        // Each ball met the floor once and was gone at once: no exit twice, nothing after.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(floorSeen->Count("enter Ball" + std::to_string(i)), 1);
            EXPECT_EQ(floorSeen->Count("exit Ball" + std::to_string(i)), 1);
        }
        // Three enters and three exits, with nothing else in between.
        EXPECT_EQ(floorSeen->log.size(), 6u);
        if (hide)
            for (eng::GameObject* b : balls) EXPECT_FALSE(b->activeInHierarchy());
        else
            EXPECT_EQ(scene->FindName("Ball0"), nullptr);
    }
}

TEST_F(PhysicsTest, CollidersRebuiltWhileTouchingKeepTheirContact) {
    eng::GameObject* ground = Ground(0);
    auto* groundSeen = ground->AddComponent<Recorder>();
    eng::GameObject* crate = Make("Crate", {0, 0.5f});
    Box(crate, {1, 1});
    Body(crate);
    // The crate's collider is rebuilt while it rests, which must not show up as an exit followed
    // by another enter.
    crate->AddComponent<Breather>();
    auto* seen = crate->AddComponent<Recorder>();
    Run(2);
    EXPECT_EQ(seen->log, (Log{"enter Ground"}));
    EXPECT_EQ(groundSeen->log, (Log{"enter Crate"}));
}

TEST_F(PhysicsTest, RollingAcrossTheSeamsOfAConcaveGroundIsOneContact) {
    // A comb: a flat top over teeth, so the outline splits into several convex pieces.
    eng::GameObject* comb = Make("Comb", {0, 0});
    auto* poly = comb->AddComponent<eng::PolygonCollider2D>();
    poly->points = {{-6, 0}, {-6, -2}, {-4, -2}, {-4, -1}, {-2, -1}, {-2, -2}, {0, -2}, {0, -1},
                    {2, -1},  {2, -2},  {4, -2},  {4, -1},  {6, -1},  {6, -2}, {8, -2}, {8, 0}};
    eng::GameObject* ball = Make("Ball", {-5, 0.3f});
    Circle(ball, 0.3f);
    eng::Rigidbody2D* rb = Body(ball);
    // Fast enough to cross several pieces within the two seconds.
    rb->SetVelocity({6, 0});
    auto* seen = ball->AddComponent<Recorder>();
    Run(2);
    // If the outline had stayed in one piece there would be no seams, and the test would prove
    // nothing.
    ASSERT_GT(poly->fixtures().size(), 1u);
    EXPECT_GT(ball->transform().position().x, 1.5f);  // over at least three seams
    // Passing from one piece to the next stays within the same collider, so no further enter or
    // exit may be reported.
    EXPECT_EQ(seen->log, (Log{"enter Comb"}));
}

TEST_F(PhysicsTest, FastSmallTriggerMovedByCodeNeverCrossesAThinColliderUnseen) {
    struct Case {
        float thickness, startX;
        bool targetIsTrigger;
    };
    // In a step of 0.02 s a seed moves 15 * 0.02 = 0.3, three times its own width of 0.1, so
    // checking positions alone could miss the wall. The different starts shift where the steps
    // fall around it.
    const Case cases[] = {{0.02f, -3.0f, true}, {0.02f, -3.13f, true}, {0.02f, -2.91f, false},
                          {0.05f, -3.07f, true}, {0.01f, -3.2f, false}};
    std::vector<Recorder*> seen;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The walls are 1 high and the rows 3 apart, so each seed meets only its own wall.
        const float row = 3.0f * float(i);
        eng::GameObject* wall = Make("Wall" + std::to_string(i), {0, row});
        Box(wall, {c.thickness, 1})->isTrigger = c.targetIsTrigger;
        eng::GameObject* seed = Make("Seed" + std::to_string(i), {c.startX, row});
        // The seed is a trigger itself, so the solid walls also report trigger callbacks instead
        // of collisions.
        Circle(seed, 0.05f)->isTrigger = true;
        // A kinematic body is not pulled down by gravity, and it provides the body that a pair
        // needs before it reports anything.
        Body(seed, eng::RigidbodyType2D::Kinematic);
        seed->AddComponent<Mover>()->velocity = {15, 0};
        seen.push_back(seed->AddComponent<Recorder>());
    }
    // Half a second covers 7.5 units, so even the start at -3.2 ends near 4.3, well past the wall,
    // and the exit is due as well.
    Run(0.5);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const std::string wall = "Wall" + std::to_string(i);
        EXPECT_EQ(seen[i]->log, (Log{"trigger-enter " + wall, "trigger-exit " + wall}));
    }
}

}  // namespace
