/*
 * Checks the easing functions and the conversion of their names to and from text. Some tests
 * compare single points with known values, while others loop over the whole enum and check
 * properties such as exact ends, mirror symmetry and range. Those loops rely on the enum's layout:
 * values run from 0 without gaps, and from InSine onwards they come in groups of In, Out and
 * InOut.
 */
#include "engine/motion/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using eng::Ease;

// Casts each index to an Ease, so an ease added inside kEaseCount is covered by the looping tests
// without further work.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i < eng::kEaseCount; ++i) all.push_back(Ease(i));
    return all;
}

TEST(Ease, KnownPoints) {
    struct Case { Ease ease; float t, expected; };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)}, {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.98453125f}, {Ease::InOutBounce, 0.1f, 0.03f},
        {Ease::OutBounce, 1, 1},           {Ease::InOutBounce, 0.5f, 0.5f},
    };
    // The bounce values show how the forms build on each other: InOutBounce at 0.1 is half of
    // InBounce at 0.2, which is 1 - OutBounce(0.8), so (1 - 0.94) / 2 = 0.03.
    for (const Case& c : cases)
        EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-5f) << eng::ToString(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseIsExactAtBothEndsAndClampsOutside) {
    // The comparisons are exact on purpose: a formula that only comes close to 0 or 1 at its ends
    // fails here.
    for (Ease e : AllEases()) {
        EXPECT_EQ(eng::Evaluate(e, 0), 0.0f) << eng::ToString(e);
        EXPECT_EQ(eng::Evaluate(e, 1), 1.0f) << eng::ToString(e);
        EXPECT_EQ(eng::Evaluate(e, -0.5f), 0.0f) << eng::ToString(e);
        EXPECT_EQ(eng::Evaluate(e, 1.5f), 1.0f) << eng::ToString(e);
    }
}

// Out is In played backwards, and InOut is In then Out at half scale, for every family.
TEST(Ease, OutMirrorsInAndInOutJoinsThem) {
    // Steps through the enum three at a time. An ease inserted in the middle of a group would
    // shift all later groups and compare unrelated curves.
    for (int family = int(Ease::InSine); family < eng::kEaseCount; family += 3) {
        Ease in = Ease(family), out = Ease(family + 1), inOut = Ease(family + 2);
        for (float t : {0.1f, 0.3f, 0.45f, 0.6f, 0.9f}) {
            EXPECT_NEAR(eng::Evaluate(out, t), 1 - eng::Evaluate(in, 1 - t), 1e-4f) << eng::ToString(out) << " " << t;
            // At t 0.3 this is in(0.6) / 2, and at t 0.6 it is 0.5 + out(0.2) / 2.
            float half = t < 0.5f ? eng::Evaluate(in, 2 * t) / 2 : 0.5f + eng::Evaluate(out, 2 * t - 1) / 2;
            if (in == Ease::InBack || in == Ease::InElastic) {
                // Their in-out forms use a wider overshoot or their own period; only symmetry holds.
                EXPECT_NEAR(eng::Evaluate(inOut, t), 1 - eng::Evaluate(inOut, 1 - t), 1e-4f) << eng::ToString(inOut);
            } else {
                EXPECT_NEAR(eng::Evaluate(inOut, t), half, 1e-4f) << eng::ToString(inOut) << " " << t;
            }
        }
    }
}

TEST(Ease, OnlyBackAndElasticLeaveTheUnitRange) {
    for (Ease e : AllEases()) {
        // Starting from 0 and 1 means that only values beyond the unit range can move the limits.
        float lo = 0, hi = 1;
        for (int i = 1; i < 200; ++i) {
            float v = eng::Evaluate(e, i / 200.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        std::string name = eng::ToString(e);
        bool overshoots = name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
        // Works in both directions: a Back or Elastic ease that stays inside fails just like
        // another ease that leaves. The 1e-4 margin absorbs float rounding.
        EXPECT_EQ(lo < -1e-4f || hi > 1 + 1e-4f, overshoots) << name << " range " << lo << ".." << hi;
    }
}

TEST(EaseNames, EveryNameRoundTripsAndIsUnique) {
    std::set<std::string> seen;
    for (Ease e : AllEases()) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(eng::ParseEase(eng::ToString(e), parsed)) << eng::ToString(e);
        EXPECT_EQ(parsed, e);
        // The second member of the insert result is false when the name was already in the set.
        EXPECT_TRUE(seen.insert(eng::ToString(e)).second) << "duplicate " << eng::ToString(e);
    }
    // Wrapped in a string so that the text is compared rather than two pointers.
    EXPECT_EQ(std::string(eng::ToString(Ease::InOutSine)), "InOutSine");
}

TEST(EaseNames, AcceptsOtherSpellingsAndRejectsUnknownNames) {
    struct Case { const char* name; bool ok; Ease expected; };
    const Case cases[] = {{"OutQuad", true, Ease::OutQuad},     {"out-quad", true, Ease::OutQuad},
                          {"in_out_sine", true, Ease::InOutSine}, {"LINEAR", true, Ease::Linear},
                          {"OutQaud", false, Ease::InBounce}, {"", false, Ease::InBounce},
                          {"Out", false, Ease::InBounce},        {"OutQuadX", false, Ease::InBounce}};
    for (const Case& c : cases) {
        // No accepted spelling in the table means InBounce, so a parse that writes to its output
        // shows up in either outcome.
        Ease out = Ease::InBounce;
        EXPECT_EQ(eng::ParseEase(c.name, out), c.ok) << c.name;
        EXPECT_EQ(out, c.ok ? c.expected : Ease::InBounce) << c.name << ": a failed parse leaves out alone";
    }
}

}  // namespace
