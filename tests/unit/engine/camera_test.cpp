/*
 * Checks how an orthographic camera converts between world, viewport and screen coordinates, and
 * how the 1080 x 1920 design area is fitted into screens of other shapes. The fixture builds a
 * runtime, a scene and one tagged camera ten units in front of the origin, and most tests compare
 * conversions with values worked out by hand. The screen size is static state shared by the whole
 * test program, so a test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

using eng::Vec2;

// Members are built in declaration order: the scene comes out of the runtime, so the runtime must
// stay above it.
struct CameraTest : ::testing::Test {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    eng::Camera* camera = nullptr;
    void SetUp() override {
        eng::Screen::Set(1080, 1920);
        eng::GameObject* o = scene->CreateObject("Camera");
        o->SetTag("MainCamera");
        o->transform().SetLocalPosition({0, 0, -10});
        camera = o->AddComponent<eng::Camera>();
    }
    // Runs even after a failed assertion, so a size set by one test cannot leak into the next.
    void TearDown() override { eng::Screen::Set(1080, 1920); }
};

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

}  // namespace

TEST_F(CameraTest, MapsTheDesignScreenToTheWorldItShows) {
    struct Case {
        Vec2 world, screen;
    };
    // 9.6 half-height on 1080 x 1920: 100 pixels a world unit, the origin mid-screen.
    const Case cases[] = {{{0, 0}, {540, 960}}, {{-5.4f, -9.6f}, {0, 0}}, {{5.4f, 9.6f}, {1080, 1920}}, {{1, -2}, {640, 760}}};
    // Screen y grows upwards from the bottom-left corner. World (1, -2) gives x = 540 + 100 = 640
    // and y = 960 - 200 = 760.
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, "world to screen");
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, "screen to world");
    }
    EXPECT_NEAR(camera->aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraTest, ConversionsRoundTripAnywhere) {
    // An off-centre camera, another size and a 3:4 screen make each term of the conversion count.
    camera->transform().SetLocalPosition({3.5f, -1.25f, -10});
    camera->orthographicSize = 12;
    eng::Screen::Set(1536, 2048);
    // The view is 18 x 24 units here, so (100, -40) lies far outside it and shows that nothing is
    // clamped.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-7.5f, 3}, Vec2{100, -40}, Vec2{0.001f, 9.6f}}) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, "world round trip");
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p, "viewport round trip");
        ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(p)), p, "screen-viewport round trip");
    }
    ExpectNear(camera->WorldToViewportPoint({3.5f, -1.25f}), {0.5f, 0.5f}, "the camera's own position is mid-view");
}

TEST_F(CameraTest, ATallerScreenSeesMoreAboveAndBelow) {
    // What the game's screen fitting does on 1080 x 2400: the size grows, the width stays.
    eng::Screen::Set(1080, 2400);
    // 2400 * 9 / (16 * 1080) = 1.25, so the size becomes 12: 24 units high and 24 * 1080 / 2400 =
    // 10.8 wide.
    camera->orthographicSize = 9.6f * std::max(2400.0f * 9 / (16 * 1080.0f), 1.0f);
    eng::Rect view = camera->WorldRect();
    EXPECT_NEAR(view.w, 10.8f, 1e-4f);
    EXPECT_NEAR(view.h, 24.0f, 1e-4f);
}

TEST_F(CameraTest, ARayStartsAtTheCameraThroughTheScreenPoint) {
    eng::Camera::Ray ray = camera->ScreenPointToRay({640, 760});
    EXPECT_NEAR(ray.origin.x, 1, 1e-4f);
    EXPECT_NEAR(ray.origin.y, -2, 1e-4f);
    EXPECT_NEAR(ray.origin.z, -10, 1e-4f);
    EXPECT_EQ(ray.direction.z, 1);
}

TEST_F(CameraTest, MainIsTheTaggedCamera) {
    eng::GameObject* other = scene->CreateObject("Other");
    auto* second = other->AddComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), camera);
    // With the tagged camera inactive, an untagged active one is the fallback; with none active
    // the result is null.
    camera->gameObject().SetActive(false);
    EXPECT_EQ(eng::Camera::main(), second);
    other->SetActive(false);
    EXPECT_EQ(eng::Camera::main(), nullptr);
}

TEST(Screen, TheDesignFitsWholeAndCentred) {
    struct Case {
        int w, h;
        eng::Rect design;
    };
    // On 1536 x 2048 the height limits the scale to 2048 / 1920, so the design is 1152 wide and
    // the spare 384 pixels split into 192 a side.
    const Case cases[] = {{1080, 1920, {0, 0, 1080, 1920}}, {540, 960, {0, 0, 540, 960}},
                          {1080, 2400, {0, 240, 1080, 1920}}, {1536, 2048, {192, 0, 1152, 2048}}};
    for (const Case& c : cases) {
        eng::Screen::Set(c.w, c.h);
        eng::Rect r = eng::Screen::DesignRect();
        EXPECT_NEAR(r.x, c.design.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.design.y, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.w, c.design.w, 0.01f) << c.w << "x" << c.h;
        Vec2 mid = eng::Screen::DesignToScreen({540, 960});
        ExpectNear(mid, {c.w / 2.0f, c.h / 2.0f}, "the design's middle is the screen's");
        ExpectNear(eng::Screen::ScreenToDesign(eng::Screen::DesignToScreen({100, 1800})), {100, 1800}, "round trip");
    }
    // This test has no fixture to restore the shared size.
    eng::Screen::Set(1080, 1920);
}
