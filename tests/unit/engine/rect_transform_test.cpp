/*
 * Checks where anchors, pivots and sizes put a rectangle inside its parent, and how a canvas
 * scales its units to the screen. The layout tests hang children on one 400 by 200 parent and
 * compare numbers worked out by hand. The canvas tests set the screen size, add a canvas and read
 * back its size. Screen size is global, so the tests put it back to 1080 by 1920 when done.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

using eng::Rect;
using eng::Vec2;

struct LayoutTest : ::testing::Test {
    eng::Runtime runtime;
    // Uses runtime, so it must be declared after it: members are initialised in order of
    // declaration.
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::RectTransform* parent = nullptr;
    void SetUp() override {
        eng::Screen::Set(1080, 1920);
        eng::GameObject* p = scene->CreateObject("Parent");
        parent = p->AddComponent<eng::RectTransform>();
        parent->SetSizeDelta({400, 200});
        parent->SetPivot({0.5f, 0.5f});  // the parent's rect: -200..200 by -100..100
    }
    void TearDown() override { eng::Screen::Set(1080, 1920); }
    eng::RectTransform* Child(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
        eng::GameObject* o = scene->CreateObject("Child", &parent->transform());
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(position);
        return rt;
    }
};

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

TEST_F(LayoutTest, AnchorsAndPivotsPlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 localPosition, size;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 80}, {100, 50}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {195, -95}, {60, 40}},
        {"stretched full, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {0, 0}, {380, 180}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-40, 80}, {0, -88}, {360, 80}},
        {"stretched down the left, pivot left", {0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {50, 0}, {-180, 0}, {50, 200}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {30, 0}, {80, 40}, {30, 0}, {80, 40}},
    };
    for (const Case& c : cases) {
        eng::RectTransform* rt = Child(c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        // Top-left case: the anchor is the parent's corner (-200, 100), and adding (10, -20) gives
        // (-190, 80). Stretched across the bottom: the width is 400 - 40 = 360, and the pivot sits
        // at the middle of the span, 12 above the bottom edge, so at (0, -88).
        ExpectNear(rt->transform().localPosition().xy(), c.localPosition, std::string(c.what) + ": position");
        ExpectNear(rt->size(), c.size, std::string(c.what) + ": size");
        ExpectNear(rt->anchoredPosition(), c.position, std::string(c.what) + ": anchored position kept");
        Rect r = rt->rect();
        // The rectangle is measured from its own pivot: pivot (0.25, 0.75) and size 80 by 40 put
        // its minimum at (-20, -30).
        ExpectNear({r.x, r.y}, {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, std::string(c.what) + ": rect around the pivot");
    }
}

TEST_F(LayoutTest, StretchedChildrenFollowTheirParentsSize) {
    eng::RectTransform* bar = Child({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 30});
    ExpectNear(bar->size(), {380, 30}, "before");
    parent->SetSizeDelta({600, 300});
    ExpectNear(bar->size(), {580, 30}, "wider parent, wider bar");
    // The parent's top is now at 300 / 2 = 150, less 10.
    ExpectNear(bar->transform().localPosition().xy(), {0, 140}, "still 10 below the top");
    ExpectNear(bar->anchoredPosition(), {0, -10}, "anchored position unchanged");
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    eng::RectTransform* rt = Child({0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20});
    rt->transform().SetLocalPosition({-100, -60, 0});  // what a position tween does
    // The anchor is the parent's corner (-200, -100), so a local position of (-100, -60) lies
    // (100, 40) from it.
    ExpectNear(rt->anchoredPosition(), {100, 40}, "read back from the transform");
    parent->SetSizeDelta({400, 300});
    // The bottom-left anchor moved down 50: the element goes with it, keeping its offset.
    ExpectNear(rt->transform().localPosition().xy(), {-100, -110}, "relaid out from the moved place");
}

TEST_F(LayoutTest, SetSizeIgnoresTheAnchorsSpan) {
    eng::RectTransform* rt = Child({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 40});
    rt->SetSize({100, 40});
    ExpectNear(rt->size(), {100, 40}, "size");
    // The anchors span the parent's full width of 400, so a width of 100 needs 100 - 400 = -300.
    // They have no height between them, so 40 stays 40.
    ExpectNear(rt->sizeDelta(), {-300, 40}, "sizeDelta makes up the difference");
}

TEST(CanvasScaling, TheDesignHeightFitsEveryScreen) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    };
    // Matching the height: taller screens get a narrower canvas, wider ones a wider one.
    const Case cases[] = {{1080, 1920, 1, {1080, 1920}}, {540, 960, 0.5f, {1080, 1920}},
                          {1080, 2400, 1.25f, {864, 1920}}, {1536, 2048, 2048 / 1920.0f, {1440, 1920}}};
    for (const Case& c : cases) {
        eng::Runtime runtime;
        // Set before the canvas is added, as nothing here asks the canvas to fit again.
        eng::Screen::Set(c.w, c.h);
        eng::GameObject* o = runtime.scenes.CreateScene("T")->CreateObject("Canvas");
        auto* canvas = o->AddComponent<eng::Canvas>();
        // The scale is the screen height over 1920: 2400 gives 1.25, and the width becomes 1080 /
        // 1.25 = 864 units.
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        auto* rt = o->GetComponent<eng::RectTransform>();
        // The test never adds a RectTransform; the canvas brings its own.
        ASSERT_NE(rt, nullptr);
        ExpectNear(rt->size(), c.size, std::to_string(c.w) + "x" + std::to_string(c.h) + ": canvas size");
        // The canvas's corners are the screen's.
        ExpectNear(rt->LocalToScreen(rt->rect().min()), {0, 0}, "bottom-left");
        ExpectNear(rt->LocalToScreen(rt->rect().max()), {float(c.w), float(c.h)}, "top-right");
    }
    eng::Screen::Set(1080, 1920);
}

TEST(CanvasScaling, MatchingTheWidthKeepsThe1080Units) {
    eng::Runtime runtime;
    eng::Screen::Set(1080, 2400);
    eng::GameObject* o = runtime.scenes.CreateScene("T")->CreateObject("Canvas");
    auto* canvas = o->AddComponent<eng::Canvas>();
    canvas->matchWidthOrHeight = 0;
    // The canvas was already fitted by height when it was added, so the new setting needs another
    // Fit. The scale is then 1080 / 1080 = 1, leaving 2400 units of height.
    canvas->Fit();
    ExpectNear(o->GetComponent<eng::RectTransform>()->size(), {1080, 2400}, "width matched");
    eng::Screen::Set(1080, 1920);
}

TEST(CanvasScaling, AScreenResizeRelaysTheTree) {
    eng::Runtime runtime;
    eng::Screen::Set(1080, 1920);
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::GameObject* c = scene->CreateObject("Canvas");
    c->AddComponent<eng::Canvas>();
    eng::GameObject* bar = scene->CreateObject("Bar", &c->transform());
    auto* rt = bar->AddComponent<eng::RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 100});
    eng::Screen::Set(1080, 2400);
    runtime.Frame(1.0 / 60);  // the canvas fits itself at the end of the frame
    ExpectNear(rt->size(), {864, 100}, "the bar spans the narrower canvas");
    // Local (0, 0) is the bar's pivot, the middle of its top edge: (432, 1920) in canvas units,
    // times 1.25 gives (540, 2400).
    ExpectNear(rt->LocalToScreen({0, 0}), {540, 2400}, "and hangs from the top of the screen");
    eng::Screen::Set(1080, 1920);
}
