/*
 * Checks how TweenAssistance carries a prop's scale, position, rotation and colour between a start
 * look (value 0) and an end look (value 1), and when it shows or hides the object. A typical test
 * makes a prop that is still switched off, sets its public fields, calls Animate and steps the
 * runtime, then compares the transform or the colour with a value worked out by hand. Durations
 * are whole numbers of 1/60 s frames, so 0.3 s is 18 frames, and a tween can be caught one frame
 * before it lands. Logged errors are collected by the fixture and fail a test just where it checks
 * them.
 */
#include "game/motion/TweenAssistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "game/motion/GraphicColor.h"

namespace {

using eng::Color;
using eng::Ease;
using eng::Vec3;
using Varnel::TweenAssistance::GraphicColor;
using ColorType = TweenAssistance::ColorType;

constexpr double kFrame = 1.0 / 60;

// Something drawn with a colour, standing in for the renderers the assistant fades.
class TintProbe : public eng::Component {
public:
    // The three colours differ and the probe is opaque, so a swapped channel or a lost opacity
    // shows in a comparison.
    Color color{0.2f, 0.4f, 0.6f, 1};
};
// Lets scene files name this type and set its colour, which the scene file test does.
ENG_REGISTER(TintProbe, [](auto& t) { t.Field("color", &TintProbe::color); });
// The constant exists for its initialiser, which runs before the tests and tells GraphicColor
// where a TintProbe keeps its colour.
const bool kTintProbeColor = GraphicColor::Register(&TintProbe::color);

std::string Text(Vec3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}
std::string Text(Color c) {
    std::ostringstream out;
    out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return out.str();
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    // The tolerance applies to each component on its own and absorbs float rounding part-way
    // through a tween. Resting values are mostly compared with EXPECT_EQ instead, because a
    // finished tween has to sit exactly on its end.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}
::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

class TweenAssistanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener captures this fixture, so TearDown has to take it off again before the
        // fixture goes.
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override { eng::Log::SetErrorListener(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }

    // As most scene props start: an object not yet active, so not yet created.
    TweenAssistance* MakeProp(const char* name = "Prop") {
        eng::GameObject* o = scene->CreateObject(name);
        // The object is switched off before the component is added, so the fields a test sets
        // afterwards are in place when the prop is first created.
        o->SetActive(false);
        return o->AddComponent<TweenAssistance>();
    }
    // A prop that pops in by scale and slides in by position.
    TweenAssistance* MakeSlider() {
        TweenAssistance* ta = MakeProp();
        ta->useScale = true;
        ta->startScale = {0.2f, 0.2f, 1};
        ta->endScale = {1, 1, 1};
        ta->usePosition = true;
        // A value v puts y at -100 + 100v and the scale at 0.2 + 0.8v, which is where the numbers
        // in the tests below come from: v = 0.5 gives y = -50, and v = -1 gives y = -200.
        // autoInactiveOnComplete keeps its default, under which landing on 0 hides the prop.
        ta->startPosition = {0, -100, 0};
        ta->endPosition = {0, 0, 0};
        return ta;
    }
    Vec3 Scale(TweenAssistance* ta) { return ta->transform().localScale(); }
    Vec3 Position(TweenAssistance* ta) { return ta->transform().localPosition(); }
    bool Active(TweenAssistance* ta) { return ta->gameObject().activeSelf(); }

    std::vector<std::string> errors;
    eng::Runtime runtime;
    // Declared after the runtime because its initialiser uses it.
    eng::Scene* scene = runtime.scenes.CreateScene("T");
};

TEST_F(TweenAssistanceTest, LeapsClampColourButOvershootPoses) {
    TweenAssistance* ta = MakeProp();
    ta->startAlpha = 0.2f;
    ta->endAlpha = 0.6f;
    ta->startColor = {1, 0, 0, 1};
    ta->endColor = {0, 0, 1, 0};
    ta->startPosition = {0, 0, 0};
    ta->endPosition = {10, -20, 4};
    ta->startScale = {1, 1, 1};
    ta->endScale = {3, 3, 1};
    ta->startEulerAngles = {0, 0, 10};
    ta->endEulerAngles = {0, 0, 50};

    struct AlphaCase { float v, expected; };
    // 0.5 gives 0.2 + 0.5 * 0.4 = 0.4, while 1.5 and -1 are held at the ends, 0.6 and 0.2.
    for (const AlphaCase& c : {AlphaCase{0, 0.2f}, AlphaCase{0.5f, 0.4f}, AlphaCase{1.5f, 0.6f}, AlphaCase{-1, 0.2f}})
        EXPECT_NEAR(ta->GetAlphaLeap(c.v), c.expected, 1e-6f) << "v = " << c.v;
    EXPECT_TRUE(Near(ta->GetColorLeap(0.25f), {0.75f, 0, 0.25f, 0.75f}));
    EXPECT_TRUE(Near(ta->GetColorLeap(2), ta->endColor));
    EXPECT_TRUE(Near(ta->GetColorLeap(-3), ta->startColor));

    // Poses carry on in a straight line past both ends, so a value above 1 can serve as an
    // overshoot. Angles at -0.5 give 10 - 0.5 * 40 = -10, and scale at 1.2 gives 1 + 1.2 * 2 =
    // 3.4.
    struct PoseCase { const char* what; Vec3 (TweenAssistance::*leap)(float); float v; Vec3 expected; };
    const PoseCase cases[] = {
        {"position at 1.5", &TweenAssistance::GetPositionLeap, 1.5f, {15, -30, 6}},
        {"position at -1", &TweenAssistance::GetPositionLeap, -1, {-10, 20, -4}},
        {"position at 1", &TweenAssistance::GetPositionLeap, 1, {10, -20, 4}},
        {"scale at 1.2", &TweenAssistance::GetScaleLeap, 1.2f, {3.4f, 3.4f, 1}},
        {"scale at 0", &TweenAssistance::GetScaleLeap, 0, {1, 1, 1}},
        {"angles at 0.25", &TweenAssistance::GetEulerAnglesLeap, 0.25f, {0, 0, 20}},
        {"angles at -0.5", &TweenAssistance::GetEulerAnglesLeap, -0.5f, {0, 0, -10}},
    };
    for (const PoseCase& c : cases) EXPECT_TRUE(Near((ta->*c.leap)(c.v), c.expected)) << c.what;
}

TEST_F(TweenAssistanceTest, ScaleOnlyPropIsCreatedAtItsStartAndGrowsInItsDuration) {
    TweenAssistance* ta = MakeProp();
    ta->transform().SetLocalPosition({7, 8, 0});
    ta->transform().SetLocalRotation(15);
    ta->useScale = true;
    ta->startScale = {0.2f, 0.2f, 1};
    ta->endScale = {1, 1, 1};
    ta->startPosition = {100, 100, 0};  // configured, but the channel is off
    ta->startEulerAngles = {0, 0, 90};

    // The flag asks for every channel, but only the enabled one takes part. This first use also
    // creates the prop, so it must stand at its start scale by the time it is shown.
    ta->Animate(1, 0.3f, Ease::OutQuad, 0, TweenFlag::All);
    EXPECT_TRUE(Active(ta)) << "shown at once";
    EXPECT_FALSE(ta->inactiveOnAwake);
    EXPECT_TRUE(Near(Scale(ta), {0.2f, 0.2f, 1}));

    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so the scale is 0.2 + 0.75 * 0.8 = 0.8.
    Frames(9);  // half the time; out-quad is three quarters of the way
    EXPECT_TRUE(Near(Scale(ta), {0.8f, 0.8f, 1}));
    // Now 17 of the 18 frames are done and the tween must still be running; the next one lands it.
    Frames(8);
    EXPECT_TRUE(ta->scaleTween.IsActive());
    Frames(1);
    EXPECT_EQ(Scale(ta), Vec3(1, 1, 1));
    EXPECT_FALSE(ta->scaleTween.IsActive());
    EXPECT_TRUE(Active(ta));

    // Still the pose set by hand above, although creation had other start values at hand for both
    // disabled channels.
    EXPECT_EQ(Position(ta), Vec3(7, 8, 0));
    EXPECT_FLOAT_EQ(ta->transform().localRotation(), 15);
    for (const eng::Tween* t : {&ta->colorTween, &ta->positionTween, &ta->rotationTween})
        EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenAssistanceTest, TweenToZeroHidesOnArrivalOnlyWhenAutoInactive) {
    for (bool autoInactive : {true, false}) {
        SCOPED_TRACE(autoInactive ? "autoInactiveOnComplete on" : "autoInactiveOnComplete off");
        TweenAssistance* ta = MakeSlider();
        TintProbe* tint = ta->gameObject().AddComponent<TintProbe>();
        ta->useColor = ColorType::Alpha;
        ta->autoInactiveOnComplete = autoInactive;
        ta->Animate(1, 0, Ease::Linear);  // at the end look at once
        Frames(1);
        ASSERT_EQ(Scale(ta), Vec3(1, 1, 1));

        ta->Animate(0, 0.2f, Ease::InQuad, 0, TweenFlag::All);
        // 0.2 s is 12 frames. After 11 the prop is still shown and partly opaque; the 12th both
        // lands the tweens and hides it.
        Frames(11);
        EXPECT_TRUE(Active(ta));
        EXPECT_GT(tint->color.a, 0);
        Frames(1);
        EXPECT_EQ(Active(ta), !autoInactive);
        // Every channel rests at the start look, not where hiding happened to catch it.
        EXPECT_EQ(Scale(ta), ta->startScale);
        EXPECT_EQ(Position(ta), ta->startPosition);
        EXPECT_EQ(tint->color, Color(0.2f, 0.4f, 0.6f, 0));
        // The frame lets the destruction take effect before the next pass makes its own prop.
        Destroy(&ta->gameObject());
        Frames(1);
    }
}

TEST_F(TweenAssistanceTest, DisabledChannelIgnoresItsFlagAndFlagsLimitTheChannels) {
    TweenAssistance* ta = MakeProp();
    ta->usePosition = true;
    ta->startPosition = {0, -100, 0};
    ta->endPosition = {0, 0, 0};
    ta->Animate(1, 0.3f, Ease::Linear, 0, TweenFlag::Scale);
    // The flag names scale and only position is enabled. The two have nothing in common, so no
    // tween is made and the prop stays off.
    EXPECT_FALSE(Active(ta)) << "nothing enabled was asked for, so nothing is shown";
    EXPECT_EQ(runtime.tweens->count(), 0u);

    ta->useScale = true;
    ta->startScale = {0, 0, 0};
    ta->endScale = {1, 1, 1};
    // Brings the prop to life first, so that creation cannot put the position written next back to
    // its start.
    ta->ForceActive();
    ta->transform().SetLocalPosition({5, 5, 0});
    // Rotation is in the flag but disabled, and position is enabled but not in the flag, which
    // leaves scale alone to run.
    ta->Animate(1, 0.3f, Ease::Linear, 0, TweenFlag::Scale_Rotation);
    Frames(18);
    EXPECT_EQ(Scale(ta), Vec3(1, 1, 1));
    EXPECT_EQ(Position(ta), Vec3(5, 5, 0));
    EXPECT_FALSE(ta->positionTween.IsActive());
}

TEST_F(TweenAssistanceTest, DelayHoldsTheStartLookThenPlaysTheFullDuration) {
    TweenAssistance* ta = MakeSlider();
    // The delay comes on top of the duration: 6 frames of waiting and 12 of movement, so frame 12
    // is half-way and frame 18 lands.
    ta->Animate(1, 0.2f, Ease::Linear, 0.1f, TweenFlag::Position);
    EXPECT_TRUE(Active(ta));
    EXPECT_EQ(Position(ta), Vec3(0, -100, 0));
    Frames(6);
    EXPECT_TRUE(Near(Position(ta), {0, -100, 0}));
    Frames(6);
    EXPECT_TRUE(Near(Position(ta), {0, -50, 0}));
    Frames(5);
    EXPECT_TRUE(ta->positionTween.IsActive());
    Frames(1);
    EXPECT_EQ(Position(ta), Vec3(0, 0, 0));
}

TEST_F(TweenAssistanceTest, TwoValueFormJumpsToTheStartValueFirst) {
    TweenAssistance* ta = MakeSlider();
    // Puts the prop at its end look first, so that the jump back to the start value can be seen.
    ta->Animate(1, 0, Ease::Linear);
    Frames(1);
    ta->Animate(-1, 1, 0.5f, Ease::Linear, 0, TweenFlag::Position);
    EXPECT_EQ(Position(ta), Vec3(0, -200, 0)) << "as far before the start as the end is after it";
    // Half of the way from -1 to 1 is value 0, the ordinary start position.
    Frames(15);
    EXPECT_TRUE(Near(Position(ta), {0, -100, 0}));
    Frames(15);
    EXPECT_EQ(Position(ta), Vec3(0, 0, 0));
    EXPECT_EQ(Scale(ta), Vec3(1, 1, 1)) << "the scale channel was not in the flag";
}

TEST_F(TweenAssistanceTest, NewTweenOfAChannelStopsTheRunningOneWhereItStands) {
    TweenAssistance* ta = MakeSlider();
    ta->Animate(1, 1.0f, Ease::Linear);
    Frames(30);
    ASSERT_TRUE(Near(Position(ta), {0, -50, 0}));
    // A copy of the handle, taken before the field is given the new tween, so the old one can
    // still be asked how it ended.
    eng::Tween earlier = ta->positionTween;

    ta->AnimatePosition(0, 1.0f, Ease::Linear);
    EXPECT_FALSE(earlier.IsActive());
    // Neither active nor complete means it was stopped on the way and did not jump to its end.
    EXPECT_FALSE(earlier.IsComplete());
    EXPECT_TRUE(ta->scaleTween.IsActive()) << "other channels keep running";
    // The new tween starts from y = -50, where the old one stopped, and has its own full second to
    // reach -100. Half of that time gives -75, while the untouched scale tween finishes its 60
    // frames.
    Frames(30);
    EXPECT_TRUE(Near(Position(ta), {0, -75, 0}));
    EXPECT_EQ(Scale(ta), Vec3(1, 1, 1));
    EXPECT_TRUE(Active(ta));
    Frames(30);
    EXPECT_EQ(Position(ta), Vec3(0, -100, 0));
    // Hidden although the scale still rests at 1: one channel landing on 0 is enough.
    EXPECT_FALSE(Active(ta));
}

TEST_F(TweenAssistanceTest, KillStopsEveryChannelWithoutCompletingOrHiding) {
    TweenAssistance* ta = MakeSlider();
    ta->Animate(1, 0, 0.5f, Ease::Linear);
    Frames(12);
    Vec3 scale = Scale(ta), position = Position(ta);
    ta->Kill();
    // Far more than the 18 frames that were left, so a surviving tween would have moved the prop
    // or hidden it by now.
    Frames(60);
    EXPECT_TRUE(Active(ta));
    EXPECT_EQ(Scale(ta), scale);
    EXPECT_EQ(Position(ta), position);
    EXPECT_FALSE(ta->scaleTween.IsComplete());
    EXPECT_FALSE(ta->positionTween.IsComplete());
}

TEST_F(TweenAssistanceTest, DeactivationKillsItsTweensAndAnimatingAgainStartsCleanly) {
    TweenAssistance* ta = MakeSlider();
    ta->Animate(1, 0, 0.5f, Ease::Linear);
    Frames(15);
    ta->gameObject().SetActive(false);  // the stage hides it half-way out
    // Checked without running a frame: switching the object off kills its tweens at once.
    EXPECT_FALSE(ta->positionTween.IsActive());
    Vec3 stopped = Position(ta);
    ASSERT_TRUE(Near(stopped, {0, -50, 0}));
    Frames(60);

    // One value: on from where it was stopped; the killed tween towards 0 never hides it.
    ta->Animate(1, 0.3f, Ease::Linear);
    EXPECT_TRUE(Active(ta));
    EXPECT_EQ(Position(ta), stopped) << "an object created before is not put back at its start";
    // Nine of 18 frames cover half of the way from -50 to 0. The tween takes its full duration
    // even though less distance is left.
    Frames(9);
    EXPECT_TRUE(Near(Position(ta), {0, -25, 0}));
    Frames(60);
    EXPECT_EQ(Position(ta), Vec3(0, 0, 0));
    EXPECT_TRUE(Active(ta));

    // Two values: from the start look again, and out to it.
    ta->gameObject().SetActive(false);
    ta->Animate(0, 1, 0.3f, Ease::Linear);
    EXPECT_EQ(Position(ta), Vec3(0, -100, 0));
    Frames(18);
    EXPECT_EQ(Position(ta), Vec3(0, 0, 0));
    EXPECT_EQ(Scale(ta), Vec3(1, 1, 1));
}

TEST_F(TweenAssistanceTest, DestroyedMidTweenIsLeftAlone) {
    TweenAssistance* ta = MakeSlider();
    ta->Animate(1, 0, 0.3f, Ease::Linear);
    Frames(6);
    // The component pointer dangles once the object is destroyed, so the handle is what can still
    // be asked whether it exists.
    eng::Handle<eng::GameObject> object = ta->gameObject().handle();
    Destroy(&ta->gameObject());
    Frames(30);
    EXPECT_FALSE(object);
    // The tweens went with their object, leaving none to write to freed memory.
    EXPECT_EQ(runtime.tweens->count(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenAssistanceTest, ZeroDurationLandsWithinTheFrame) {
    TweenAssistance* ta = MakeSlider();
    // With hiding off, landing on 0 must leave the prop shown even when the tween takes no time.
    ta->autoInactiveOnComplete = false;
    // Values above 1 are not cut off here either: 0.2 + 1.2 * 0.8 = 1.16.
    ta->AnimateScale(1.2f, 0, Ease::Linear);
    Frames(1);
    EXPECT_TRUE(Near(Scale(ta), {1.16f, 1.16f, 1}));
    ta->Animate(0, 0, Ease::Linear);
    Frames(1);
    EXPECT_TRUE(Active(ta));
    EXPECT_EQ(Scale(ta), ta->startScale);
    EXPECT_EQ(Position(ta), ta->startPosition);
}

TEST_F(TweenAssistanceTest, RotationTurnsTheShortWayAndACurveReplacesTheEase) {
    TweenAssistance* ta = MakeProp();
    ta->useRotation = true;
    ta->startEulerAngles = {0, 0, 350};
    ta->endEulerAngles = {0, 0, 10};
    ta->Animate(1, 0.5f, Ease::Linear);
    // From 350 to 10 the short way is 20 degrees forward through 360, not 340 back.
    EXPECT_FLOAT_EQ(ta->transform().localRotation(), 350);
    Frames(15);
    float mid = ta->transform().localRotation();
    // The middle may read as 0 or as 360; the remainder folds both to 0, and values just below 360
    // to just below 0.
    EXPECT_NEAR(std::remainder(mid, 360.0f), 0, 1e-2f) << "passes through 0, got " << mid;
    Frames(15);
    // The rotation ends on the configured 10 and not on 370, the same direction counted past a
    // full turn.
    EXPECT_FLOAT_EQ(ta->transform().localRotation(), 10);

    ta->useRotation = false;
    ta->useScale = true;
    ta->startScale = {0, 0, 0};
    ta->endScale = {2, 2, 2};
    ta->Animate(0, 1, 0.5f, eng::AnimationCurve::Linear(0, 0, 1, 1));
    Frames(15);
    // The line gives half of 2 at half time; out-quad would give 1.5.
    EXPECT_TRUE(Near(Scale(ta), {1, 1, 1})) << "linear by the curve, not the default out-quad";
}

TEST_F(TweenAssistanceTest, AlphaChannelFadesOpacityAndKeepsTheGraphicsColour) {
    TweenAssistance* ta = MakeProp();
    TintProbe* tint = ta->gameObject().AddComponent<TintProbe>();
    ta->useColor = ColorType::Alpha;
    ta->startAlpha = 0;
    ta->endAlpha = 0.8f;
    ta->Animate(1, 0.2f, Ease::Linear);
    EXPECT_EQ(tint->color, Color(0.2f, 0.4f, 0.6f, 0)) << "created at the start opacity";
    Frames(6);
    // The fade must write opacity alone on each frame. Writing back a whole colour remembered from
    // its start would undo this change.
    tint->color.r = 0.9f;  // something else recolours it mid-fade
    Frames(1);
    // Seven of 12 frames of a linear fade from 0 to 0.8.
    EXPECT_NEAR(tint->color.a, 0.8f * 7 / 12, 1e-3f);
    EXPECT_FLOAT_EQ(tint->color.r, 0.9f);
    Frames(5);
    EXPECT_EQ(tint->color, Color(0.9f, 0.4f, 0.6f, 0.8f));
}

TEST_F(TweenAssistanceTest, EngineDrawingTypesFadeWithoutRegisteringThemselves) {
    // Each kind of thing the engine draws with a colour: the assistant finds it on its object.
    struct Case {
        const char* name;
        // Plain function pointers, which lambdas without captures convert to. Each pair adds one
        // concrete type and casts back to that same type to read its colour.
        eng::Component* (*add)(eng::GameObject&);
        Color (*color)(eng::Component&);
    };
    const Case cases[] = {
        {"sprite", [](eng::GameObject& o) -> eng::Component* { return o.AddComponent<eng::SpriteRenderer>(); },
         [](eng::Component& c) { return static_cast<eng::SpriteRenderer&>(c).color; }},
        {"world text", [](eng::GameObject& o) -> eng::Component* { return o.AddComponent<eng::TextMesh>(); },
         [](eng::Component& c) { return static_cast<eng::TextMesh&>(c).color; }},
        {"image", [](eng::GameObject& o) -> eng::Component* { return o.AddComponent<eng::Image>(); },
         [](eng::Component& c) { return static_cast<eng::Image&>(c).color; }},
        {"ui text", [](eng::GameObject& o) -> eng::Component* { return o.AddComponent<eng::Text>(); },
         [](eng::Component& c) { return static_cast<eng::Text&>(c).color; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenAssistance* ta = MakeProp(c.name);
        eng::Component* graphic = c.add(ta->gameObject());
        ta->useColor = ColorType::Alpha;
        // Opacity falls as the value rises here, so the faint look is value 1 and landing on it
        // does not hide the prop.
        ta->startAlpha = 1;
        ta->endAlpha = 0.25f;
        ta->Animate(0, 1, 0.1f, Ease::Linear);
        // The fade takes six frames; the other two are slack.
        Frames(8);
        EXPECT_NEAR(c.color(*graphic).a, 0.25f, 1e-3f);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TweenAssistanceTest, ColorChannelBlendsTheWholeColourOfTheConfiguredGraphic) {
    eng::GameObject* other = scene->CreateObject("Lamp");
    TintProbe* tint = other->AddComponent<TintProbe>();
    TweenAssistance* ta = MakeProp();
    ta->useColor = ColorType::Color;
    // The prop draws nothing itself. The graphic set here is used in place of a search on the
    // prop's own object.
    ta->maskableGraphic = GraphicColor(tint);
    ta->startColor = {1, 0, 0, 1};
    ta->endColor = {0, 0, 1, 0};
    ta->Animate(1, 0.2f, Ease::Linear);
    EXPECT_EQ(tint->color, Color(1, 0, 0, 1));
    Frames(6);
    // Half-way in all four components, opacity included, unlike the alpha channel, which keeps the
    // graphic's own colour.
    EXPECT_TRUE(Near(tint->color, {0.5f, 0, 0.5f, 0.5f}));
    Frames(6);
    EXPECT_EQ(tint->color, Color(0, 0, 1, 0));

    // The fade belongs to the prop, though it paints another object.
    ta->Animate(0, 1, 0.2f, Ease::Linear);
    Frames(6);
    // Lamp stays active and only the prop goes off, yet the fade has to stop. The 12 frames that
    // follow would have finished it otherwise.
    ta->gameObject().SetActive(false);
    EXPECT_FALSE(ta->colorTween.IsActive());
    Color stopped = tint->color;
    Frames(12);
    EXPECT_EQ(tint->color, stopped);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenAssistanceTest, ColourWithoutAGraphicIsReportedOnceAndTheRestStillPlays) {
    TweenAssistance* ta = MakeSlider();
    ta->useColor = ColorType::Alpha;
    ta->Animate(1, 0.2f, Ease::Linear);
    ta->Animate(0, 1, 0.2f, Ease::Linear);
    // Two calls, one error: the second finds the same lack and stays silent. This is an ASSERT
    // because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TweenAssistance on Prop: useColor is Alpha"), std::string::npos) << errors[0];
    // The second Animate started both channels again from value 0, so the full 12 frames are
    // needed.
    Frames(12);
    EXPECT_EQ(Scale(ta), Vec3(1, 1, 1));
    EXPECT_EQ(Position(ta), Vec3(0, 0, 0));
}

TEST_F(TweenAssistanceTest, UnsetEndsComeFromTheObjectWhenItIsFirstUsed) {
    TweenAssistance* ta = MakeProp();
    ta->transform().SetLocalScale({2, 4, 1});
    ta->transform().SetLocalPosition({5, 6, 1});
    ta->transform().SetLocalRotation(30);
    ta->gameObject().AddComponent<TintProbe>()->color = {0.1f, 0.2f, 0.3f, 0.4f};
    ta->endPosition = {0, 0, 0};  // configured ends are kept
    // First use fills the ends that were left unset, without any animation being asked for.
    ta->ForceActive();
    // The start scale is a fifth of the object's own on every axis, z included: (2, 4, 1) gives
    // (0.4, 0.8, 0.2).
    EXPECT_TRUE(Near(ta->startScale, {0.4f, 0.8f, 0.2f}));
    EXPECT_EQ(ta->endScale, Vec3(2, 4, 1));
    EXPECT_EQ(ta->startPosition, Vec3(5, 6, 1));
    EXPECT_EQ(ta->endPosition, Vec3(0, 0, 0));
    // Both ends take the object's own angle, so enabling rotation alone would turn nothing until
    // one end is set.
    EXPECT_EQ(ta->startEulerAngles, Vec3(0, 0, 30));
    EXPECT_EQ(ta->endEulerAngles, Vec3(0, 0, 30));
    EXPECT_EQ(ta->startColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ta->endColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(ta->haveColor);

    TweenAssistance* plain = MakeProp("Plain");
    EXPECT_EQ(plain->GetColorLeap(1), Color::White());
    EXPECT_FALSE(plain->haveColor) << "nothing to copy a colour from";
}

TEST_F(TweenAssistanceTest, CapturesCopyTheCurrentLookIntoOneEnd) {
    TweenAssistance* ta = MakeProp();
    TintProbe* tint = ta->gameObject().AddComponent<TintProbe>();
    // Fills the unset ends from the look the prop has now. The changes below come after it, so a
    // captured value can be told from a filled one.
    ta->ForceActive();
    Vec3 startPosition = ta->startPosition;
    ta->transform().SetLocalPosition({3, 4, 0});
    ta->transform().SetLocalScale({0.5f, 0.5f, 1});
    ta->transform().SetLocalRotation(-45);
    tint->color = {1, 1, 0, 0.5f};
    ta->InputEndPosition();
    ta->InputStartScale();
    ta->InputEndRotation();
    ta->InputStartColor();
    EXPECT_EQ(ta->endPosition, Vec3(3, 4, 0));
    EXPECT_EQ(ta->startPosition, startPosition);
    EXPECT_EQ(ta->startScale, Vec3(0.5f, 0.5f, 1));
    // Kept as the -45 that was set, not as 315.
    EXPECT_EQ(ta->endEulerAngles, Vec3(0, 0, -45));
    EXPECT_EQ(ta->startColor, Color(1, 1, 0, 0.5f));

    // With the flag off, the black set next must not be captured; the end colour stays as first
    // use filled it from the probe.
    ta->haveColor = false;
    tint->color = Color::Black();
    ta->InputEndColor();
    EXPECT_EQ(ta->endColor, Color(0.2f, 0.4f, 0.6f, 1)) << "haveColor off: the colour ends are left alone";
}

TEST_F(TweenAssistanceTest, SceneFileConfiguresItByName) {
    // Short forms are used on purpose: a scale of 2 stands for (2, 2, 1), and a vector of two
    // numbers leaves z at 0. Hand refers to its graphic by the name of another object, and Note is
    // already off in the file.
    const char* text = R"JSON({ "name": "Root", "children": [
      { "name": "Badge", "position": [10, 20], "scale": 2, "components": [
        { "type": "TintProbe", "color": [0.2, 0.4, 0.6, 1] },
        { "type": "TweenAssistance", "useColor": "Alpha", "endAlpha": 0.5, "useScale": true, "startScale": [0, 0],
          "usePosition": true, "startPosition": [10, -80] } ] },
      { "name": "Note", "active": false, "components": [
        { "type": "TweenAssistance", "inactiveOnAwake": false, "useRotation": true,
          "startEulerAngles": [0, 0, -30], "endEulerAngles": [0, 0, 30], "autoInactiveOnComplete": false } ] },
      { "name": "Mark", "components": [ { "type": "TintProbe" } ] },
      { "name": "Hand", "components": [
        { "type": "TweenAssistance", "useColor": "Color", "maskableGraphic": "Mark",
          "startColor": "#ff0000", "endColor": "#0000ff00" } ] } ] })JSON";
    std::string error;
    std::unique_ptr<eng::Scene> parsed = eng::SceneLoader::ParseScene("Shop", text, "Shop.json", &error);
    ASSERT_NE(parsed, nullptr) << error;
    // Ownership passes to the runtime here, so the scene is reached through the returned pointer
    // from now on.
    eng::Scene* shop = runtime.scenes.AddScene(std::move(parsed));

    auto* badge = shop->FindPath("Root/Badge")->GetComponent<TweenAssistance>();
    EXPECT_FALSE(Active(badge)) << "inactiveOnAwake hides it when the scene comes to life";
    EXPECT_EQ(Scale(badge), Vec3(0, 0, 0));
    EXPECT_EQ(Position(badge), Vec3(10, -80, 0));
    EXPECT_EQ(badge->GetComponent<TintProbe>()->color, Color(0.2f, 0.4f, 0.6f, 0));
    // The file sets no end scale or end position, so both come from the object's own pose. They
    // must be read before the start look is applied; the other order would give an end scale of 0.
    EXPECT_EQ(badge->endScale, Vec3(2, 2, 1));
    EXPECT_EQ(badge->endPosition, Vec3(10, 20, 0));
    badge->Animate(1, 0.2f, Ease::Linear);
    Frames(12);
    EXPECT_EQ(Scale(badge), Vec3(2, 2, 1));
    EXPECT_EQ(badge->GetComponent<TintProbe>()->color.a, 0.5f);

    auto* note = shop->FindPath("Root/Note")->GetComponent<TweenAssistance>();
    note->Animate(0.5f, 0.2f, Ease::Linear);
    // Note was off in the file, so this call is its first use and puts it at the start angle.
    // Value 0.5 then lies midway between -30 and 30, at 0.
    EXPECT_FLOAT_EQ(note->transform().localRotation(), -30);
    Frames(12);
    EXPECT_NEAR(note->transform().localRotation(), 0, 1e-3f);
    note->Animate(0, 0.2f, Ease::Linear);
    Frames(12);
    EXPECT_TRUE(Active(note)) << "autoInactiveOnComplete off";

    auto* hand = shop->FindPath("Root/Hand")->GetComponent<TweenAssistance>();
    TintProbe* mark = shop->FindPath("Root/Mark")->GetComponent<TintProbe>();
    // Mark already shows the start colour before any animation, painted through the component on
    // Hand.
    EXPECT_EQ(mark->color, Color(1, 0, 0, 1));
    hand->Animate(1, 0.2f, Ease::Linear);
    Frames(6);
    // The last two digits of the end colour are its opacity, 0, so opacity is at half here along
    // with red and blue.
    EXPECT_TRUE(Near(mark->color, {0.5f, 0, 0.5f, 0.5f}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenAssistanceTest, SceneGraphicWithoutAColourFailsTheLoadByName) {
    const char* text = R"JSON({ "name": "Root", "children": [
      { "name": "Plain" },
      { "name": "Hand", "components": [ { "type": "TweenAssistance", "maskableGraphic": "Plain" } ] } ] })JSON";
    std::string error;
    // The whole load fails and no scene comes back, rather than one with the reference left empty.
    // The message gives the file, the object's path, the field and the name that could not be
    // used.
    EXPECT_EQ(eng::SceneLoader::ParseScene("Shop", text, "Shop.json", &error), nullptr);
    EXPECT_EQ(error, "Shop.json: Root/Hand: TweenAssistance.maskableGraphic: \"Plain\" has nothing drawn with a "
                     "colour (sprite renderer, image or text)");
}

}  // namespace
