// Joints stepped in a real world.
#include <cmath>

#include "physics_fixture.h"

namespace {

using namespace phys;
using eng::Vec2;

/// Counts the joint breaks its object hears.
class BreakListener : public eng::Component, public eng::IJointBreakHandler {
public:
    int breaks = 0;
    void OnJointBreak2D(eng::Joint2D&) override { ++breaks; }
};

struct JointTest : PhysicsTest {
    // Tests that want another body type, gravity or box size change the components afterwards,
    // before the first frame is run.
    eng::GameObject* Weight(const std::string& name, Vec2 at, float mass = 1) {
        eng::GameObject* o = Make(name, at);
        Box(o, {0.4f, 0.4f});
        Body(o)->mass = mass;
        return o;
    }
};

TEST_F(JointTest, RopeNeverStretchesPastItsLengthButGoesSlack) {
    // The crate starts about 2.24 from the origin, so a rope of 3 has some 0.76 of slack.
    eng::GameObject* crate = Weight("Crate", {2, -1});
    auto* rope = crate->AddComponent<eng::DistanceJoint2D>();
    rope->connectedAnchor = {0, 0};
    // With both automatic settings off, the anchor and the length given here stand instead of
    // being worked out from where the crate is.
    rope->autoConfigureConnectedAnchor = false;
    rope->autoConfigureDistance = false;
    rope->distance = 3;
    rope->maxDistanceOnly = true;
    auto* rb = crate->GetComponent<eng::Rigidbody2D>();
    // Thrown outward, so that it runs into the end of the rope instead of merely dropping onto it.
    rb->SetVelocity({3, 2});
    // Each starts on the wrong side of its bound, so the loop has to bring in real distances for
    // the checks to pass.
    float longest = 0, shortest = 10;
    for (int i = 0; i < 300; ++i) {
        runtime.Frame(1.0 / 60);
        float d = Vec2::Distance(crate->transform().position().xy(), {0, 0});
        longest = std::max(longest, d);
        shortest = std::min(shortest, d);
    }
    // The extra hundredth allows for the solver, which lets a joint give a little before it pulls
    // back.
    EXPECT_LT(longest, 3.03f);
    EXPECT_LT(shortest, 2.6f);  // it started slack: a rope, not a rod
    EXPECT_NEAR(rope->currentDistance(), 3.0f, 0.03f);
    // A crate of 1 kg weighs about 9.8 N, while a slack rope would carry nothing.
    EXPECT_GT(rope->reactionForce().Length(), 5.0f);  // holding the crate up
}

TEST_F(JointTest, DistanceJointBetweenTwoBodiesKeepsTheirDistance) {
    eng::GameObject* a = Weight("A", {0, 5});
    a->GetComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
    eng::GameObject* b = Weight("B", {1.5f, 5});
    auto* rod = b->AddComponent<eng::DistanceJoint2D>();
    rod->connectedBody = a->GetComponent<eng::Rigidbody2D>();
    // From B's centre at 1.5 this adds 0.2, so the length measured from A is 1.7.
    rod->anchor = {0.2f, 0};  // the far edge of B
    for (int i = 0; i < 120; ++i) {
        runtime.Frame(1.0 / 60);
        // The first three frames are left out of the check.
        if (i > 2) {
            EXPECT_NEAR(rod->currentDistance(), 1.7f, 0.03f);
        }
    }
    // The length is measured once, when the joint is made, and the flag then drops; otherwise the
    // rod would take a new length whenever it was joined again.
    EXPECT_FALSE(rod->autoConfigureDistance);
    EXPECT_NEAR(rod->distance, 1.7f, 1e-4f);
    EXPECT_LT(b->transform().position().y, 4.5f);  // swung down
}

TEST_F(JointTest, HingeMotorTurnsAtItsSpeedWithinItsLimits) {
    eng::GameObject* wheel = Make("Wheel", {0, 0});
    Circle(wheel, 0.5f);
    // Without gravity the motor alone moves the wheel.
    Body(wheel)->gravityScale = 0;
    auto* hinge = wheel->AddComponent<eng::HingeJoint2D>();
    hinge->useMotor = true;
    // The speed is in degrees per second, so one second brings the angle to about 90.
    hinge->motor = {90, 1000};
    Run(1);
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 0.5f);
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 5.0f);
    EXPECT_NEAR(wheel->transform().position().x, 0.0f, 1e-3f);

    // Limits are switched on while the hinge turns, at about 90 and so inside them. Two more
    // seconds would reach 270 without them; it has to stop at 120.
    hinge->useLimits = true;
    hinge->limits = {-20, 120};
    Run(2);
    EXPECT_NEAR(hinge->jointAngle(), 120.0f, 1.0f);
    hinge->motor.motorSpeed = -90;
    // The way back from 120 to -20 is 140 degrees, about 1.6 s at this speed, so it has time to
    // reach the lower limit and rest there.
    Run(3);
    EXPECT_NEAR(hinge->jointAngle(), -20.0f, 1.0f);
}

TEST_F(JointTest, HingedFlapHangsFromItsAnchor) {
    eng::GameObject* flap = Weight("Flap", {1, 0});
    // Replaces Weight's small box by a plank two units long, whose left end is then at -1 in its
    // own space.
    flap->GetComponent<eng::BoxCollider2D>()->size = {2, 0.2f};
    auto* hinge = flap->AddComponent<eng::HingeJoint2D>();
    hinge->anchor = {-1, 0};  // its left end, pinned to the world at (0, 0)
    float lowest = 0;
    for (int i = 0; i < 120; ++i) {
        runtime.Frame(1.0 / 60);
        // It swings about the pin: its middle stays one unit from it, along the flap.
        Vec2 at = flap->transform().position().xy();
        lowest = std::min(lowest, at.y);
        EXPECT_NEAR(at.Length(), 1.0f, 0.01f);
        EXPECT_NEAR(Vec2::Distance(flap->transform().TransformPoint({-1, 0}), {0, 0}), 0.0f, 0.01f);
    }
    EXPECT_LT(lowest, -0.99f);
    EXPECT_NEAR(hinge->worldAnchor().Length(), 0.0f, 0.01f);
    // This anchor was not set above: the joint took it from where the flap's end was at the start,
    // (1, 0) plus (-1, 0).
    EXPECT_NEAR(hinge->connectedAnchor.Length(), 0.0f, 1e-5f);
}

TEST_F(JointTest, SpringPullsBackTowardsItsRestLength) {
    eng::GameObject* bob = Weight("Bob", {0, -1});
    // With gravity the bob would come to rest below the spring's own length, and the -2 checked at
    // the end would not hold.
    bob->GetComponent<eng::Rigidbody2D>()->gravityScale = 0;
    auto* spring = bob->AddComponent<eng::SpringJoint2D>();
    spring->connectedAnchor = {0, 0};
    spring->autoConfigureConnectedAnchor = false;
    spring->autoConfigureDistance = false;
    spring->distance = 2;
    spring->frequency = 2;
    // Below 1 the spring overshoots. An ideal one at 0.5 passes its rest length by about 16
    // percent of the 1 unit it was off, to about -2.16, and has settled well within the 3 s.
    spring->dampingRatio = 0.5f;
    float lowest = 0;
    for (int i = 0; i < 180; ++i) {
        runtime.Frame(1.0 / 60);
        lowest = std::min(lowest, bob->transform().position().y);
    }
    EXPECT_LT(lowest, -2.05f);  // overshot the rest length: a spring, not a rod
    EXPECT_NEAR(bob->transform().position().y, -2.0f, 0.05f);
}

TEST_F(JointTest, FixedJointCarriesTheWeldedBody) {
    eng::GameObject* cart = Weight("Cart", {0, 3});
    eng::GameObject* load = Weight("Load", {0.5f, 3.5f});
    auto* weld = load->AddComponent<eng::FixedJoint2D>();
    weld->connectedBody = cart->GetComponent<eng::Rigidbody2D>();
    cart->GetComponent<eng::Rigidbody2D>()->gravityScale = 0;
    load->GetComponent<eng::Rigidbody2D>()->gravityScale = 0;
    // Gives the weld time to form while both bodies are still, so it holds them at their starting
    // offset of (0.5, 0.5).
    Run(0.1);
    // Only the cart is pushed; the load can move along only through the weld. The equal masses
    // share the speed, so the pair's centre travels at about 1 unit per second.
    cart->GetComponent<eng::Rigidbody2D>()->SetVelocity({2, 0});
    Run(1);
    // Pushed off centre the pair spins, but the load keeps its place on the cart.
    Vec2 onCart = cart->transform().InverseTransformPoint(load->transform().position().xy());
    EXPECT_NEAR(onCart.x, 0.5f, 0.02f);
    EXPECT_NEAR(onCart.y, 0.5f, 0.02f);
    EXPECT_NEAR(eng::DeltaAngle(cart->transform().rotation(), load->transform().rotation()), 0.0f, 0.5f);
    EXPECT_GT(cart->transform().position().x, 0.5f);
}

TEST_F(JointTest, SliderKeepsTheBodyOnItsLineWhilePulledAcross) {
    // A weight on a vertical slider, pushed sideways and pulled aslant by a rope, only goes
    // up and down; one on a tilted slider slides down its slope.
    struct Case {
        float angle;
        Vec2 push;
        bool rope;
    };
    // At 90 the push (4, 0) is wholly across the line, and so is (1, 1) at -45, where the axis is
    // about (0.71, -0.71): the slider has to take all of it.
    const Case cases[] = {{90, {4, 0}, true}, {90, {-3, 2}, true}, {45, {0, 0}, false}, {-45, {1, 1}, false}};
    float x0 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        x0 += 20;  // far enough apart that the weights never meet
        eng::GameObject* weight = Weight("Weight", {x0, 2});
        auto* slider = weight->AddComponent<eng::SliderJoint2D>();
        slider->angle = c.angle;
        slider->connectedAnchor = {x0, 2};
        slider->autoConfigureConnectedAnchor = false;
        if (c.rope) {
            auto* rope = weight->AddComponent<eng::DistanceJoint2D>();
            rope->connectedAnchor = {x0 + 2, 5};
            rope->maxDistanceOnly = true;
        }
        weight->GetComponent<eng::Rigidbody2D>()->SetVelocity(c.push);
        Run(1.5);
        const Vec2 at = weight->transform().position().xy();
        const float rad = c.angle * 3.14159265f / 180;
        // How far it is from the line through where it started, along the slider's axis.
        EXPECT_NEAR((at.x - x0) * std::sin(rad) - (at.y - 2) * std::cos(rad), 0.0f, 0.02f);
        // The slider must hold the weight's rotation as well as its line.
        EXPECT_NEAR(weight->transform().rotation(), 0.0f, 0.5f);
        // The translation is signed along the axis, so its size is compared with the distance.
        EXPECT_NEAR(std::fabs(slider->jointTranslation()), Vec2::Distance(at, {x0, 2}), 0.02f);
        EXPECT_LT(at.y, c.rope ? 2.1f : 0.0f);  // it slid down its line
        if (c.rope) {
            EXPECT_LT(Vec2::Distance(at, {x0 + 2, 5}), Vec2::Distance({x0, 2}, {x0 + 2, 5}) + 0.03f);
        }
    }
}

TEST_F(JointTest, JointPulledHarderThanItsBreakForceBreaksOnce) {
    eng::GameObject* crate = Weight("Crate", {0, -2}, 5);  // 5 kg: about 49 N on the rope
    auto* rope = crate->AddComponent<eng::DistanceJoint2D>();
    rope->connectedAnchor = {0, 0};
    rope->autoConfigureConnectedAnchor = false;
    // Under the 49 N the hanging crate needs, so the rope gives way under the weight alone.
    rope->breakForce = 30;
    auto* listener = crate->AddComponent<BreakListener>();
    int actions = 0;
    rope->breakAction = [&](eng::Joint2D& j) {
        EXPECT_EQ(&j, rope);
        ++actions;
    };
    Run(1);
    // The run goes on well after the break, so a joint that reported it on each further frame
    // would be counted more than once.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(listener->breaks, 1);
    EXPECT_FALSE(rope->enabled());
    EXPECT_FALSE(rope->isJoined());
    // A free fall of 1 s covers about 4.9 units, so -4 is passed even if the break takes a few
    // frames.
    EXPECT_LT(crate->transform().position().y, -4.0f);  // fell once free

    // A rope strong enough holds.
    eng::GameObject* other = Weight("Other", {5, -2}, 5);
    auto* strong = other->AddComponent<eng::DistanceJoint2D>();
    strong->connectedAnchor = {5, 0};
    strong->autoConfigureConnectedAnchor = false;
    // Above the same 49 N, with room for the jolt as the rope first takes the load.
    strong->breakForce = 80;
    Run(1);
    EXPECT_TRUE(strong->isJoined());
    EXPECT_NEAR(other->transform().position().y, -2.0f, 0.05f);
}

TEST_F(JointTest, JointsRejoinAfterTheirObjectsComeBackAndSurviveALostBody) {
    eng::GameObject* anchor = Weight("Anchor", {0, 0});
    anchor->GetComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Static;
    eng::GameObject* crate = Weight("Crate", {0, -2});
    auto* rope = crate->AddComponent<eng::DistanceJoint2D>();
    rope->connectedBody = anchor->GetComponent<eng::Rigidbody2D>();
    Run(0.5);
    ASSERT_TRUE(rope->isJoined());
    // The rope's own object stays active; losing the body at the other end is enough to undo the
    // joint and let the crate fall.
    anchor->SetActive(false);
    Run(0.5);
    EXPECT_FALSE(rope->isJoined());
    EXPECT_LT(crate->transform().position().y, -2.5f);
    // Nothing is called on the rope: it has to notice by itself that its body is back.
    anchor->SetActive(true);
    Run(0.1);
    EXPECT_TRUE(rope->isJoined());

    eng::Destroy(anchor);
    Run(0.5);
    EXPECT_FALSE(rope->isJoined());
    // The rope still names a body that was destroyed, so this lookup has to answer null instead of
    // handing out the old pointer.
    EXPECT_EQ(rope->liveConnectedBody(), nullptr);
}

}  // namespace
