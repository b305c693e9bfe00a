/*
 * Checks how the shell adapts to the screen's shape and to the player's absence. The fitting tests
 * call the static formulas directly, or build a small scene, run headless frames and read what the
 * components left on the camera, canvas and fillers. The focus tests run no frames: they call the
 * focus callback by hand and move a fake clock between calls. Screen size and platform are global,
 * so the fixture that changes one resets it on teardown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/items/FocusManager.h"
#include "game/shell/Define.h"
#include "game/shell/SafeAreaCamera.h"
#include "game/shell/SafeAreaCanvas.h"
#include "game/shell/ScIndex.h"

namespace {

// The design shape is 1080x1920. A relatively taller screen enlarges the camera's view and shrinks
// the canvas by the reciprocal: 1080x2400 is 2400 / 1920 = 1.25 times as tall for its width,
// giving 1.25 and 1 / 1.25 = 0.8. Relatively wider screens keep 1 for both, landscape included.
TEST(SafeArea, CameraAndCanvasFactorsByScreenShape) {
    struct Case {
        int w, h;
        float cameraFactor, canvasScale;
    };
    const Case cases[] = {
        {1080, 1920, 1, 1}, {1080, 2400, 1.25f, 0.8f}, {1536, 2048, 1, 1}, {1170, 2532, 1.2170f, 0.8217f}, {2048, 1536, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SafeAreaCamera::SizeFactor(float(c.w), float(c.h)), c.cameraFactor, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(SafeAreaCanvas::ScaleFor(float(c.w) / float(c.h)), c.canvasScale, 1e-3f) << c.w << "x" << c.h;
    }
}

// The main scene's camera and canvas, started on a screen of a given shape.
class SafeAreaScene : public testing::Test {
protected:
    void TearDown() override {
        runtime.scenes.Clear();
        eng::Screen::Set(1080, 1920);
    }
    void Start(int w, int h) {
        eng::Screen::Set(w, h);
        eng::Scene* scene = runtime.scenes.CreateScene("Main");
        eng::GameObject* cameraObject = scene->CreateObject("Camera");
        camera = cameraObject->AddComponent<eng::Camera>();
        cameraObject->AddComponent<SafeAreaCamera>();
        eng::GameObject* canvasObject = scene->CreateObject("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
        canvas->fixedSize = {1080, 1920};
        safe = canvasObject->AddComponent<SafeAreaCanvas>();
        // Iterating over the addresses of the pointer fields stores each new object in the
        // component itself. This must precede the frame below, in which the component switches the
        // fillers on or off.
        for (eng::GameObject** filler : {&safe->outBgT, &safe->outBgR, &safe->outBgB, &safe->outBgL}) {
            *filler = scene->CreateObject("Filler", &canvasObject->transform());
            (*filler)->AddComponent<eng::RectTransform>();
        }
        runtime.Frame(eng::kHeadlessFrame);
    }
    eng::Runtime runtime;
    eng::Camera* camera = nullptr;
    eng::Canvas* canvas = nullptr;
    SafeAreaCanvas* safe = nullptr;
};

TEST_F(SafeAreaScene, TallScreenSeesMoreAboveAndBelowAndFitsTheDesignWidth) {
    Start(1080, 2400);
    // The size grows from 9.6 to 9.6 * 1.25 = 12, so the visible width is 2 * 12 * 1080 / 2400 =
    // 10.8.
    EXPECT_NEAR(camera->orthographicSize, 12.0f, 1e-4f);
    // The whole design width, 10.8 world units, fills the screen's width.
    EXPECT_NEAR(camera->WorldRect().w, 10.8f, 1e-3f);
    // Fitting by height alone would give 2400 / 1920 = 1.25; the content scale of 0.8 brings that
    // back to 1.
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
    EXPECT_EQ(canvas->CanvasSize(), eng::Vec2(1080, 1920));
    EXPECT_TRUE(safe->outBgT->activeSelf());
    EXPECT_TRUE(safe->outBgB->activeSelf());
    EXPECT_FALSE(safe->outBgL->activeSelf());
    EXPECT_FALSE(safe->outBgR->activeSelf());
    // The design's corners land on the screen's width, centred in its height.
    auto* rect = canvas->GetComponent<eng::RectTransform>();
    eng::Vec2 bottomLeft = rect->LocalToScreen({-540, -960}), topRight = rect->LocalToScreen({540, 960});
    EXPECT_NEAR(bottomLeft.x, 0, 0.5f);
    EXPECT_NEAR(topRight.x, 1080, 0.5f);
    // The spare height is split evenly: (2400 - 1920) / 2 = 240 below the design, whose top is
    // then at 240 + 1920 = 2160.
    EXPECT_NEAR(bottomLeft.y, 240, 0.5f);
    EXPECT_NEAR(topRight.y, 2160, 0.5f);
}

TEST_F(SafeAreaScene, TabletKeepsTheCameraAndShowsTheSideFillers) {
    Start(1536, 2048);
    EXPECT_NEAR(camera->orthographicSize, 9.6f, 1e-4f);
    EXPECT_NEAR(canvas->scaleFactor(), 2048.0f / 1920.0f, 1e-4f);
    EXPECT_FALSE(safe->outBgT->activeSelf());
    EXPECT_FALSE(safe->outBgB->activeSelf());
    EXPECT_TRUE(safe->outBgL->activeSelf());
    EXPECT_TRUE(safe->outBgR->activeSelf());
    auto* rect = canvas->GetComponent<eng::RectTransform>();
    // The design is 1080 * 2048 / 1920 = 1152 pixels wide here, leaving (1536 - 1152) / 2 = 192 on
    // each side.
    EXPECT_NEAR(rect->LocalToScreen({-540, 0}).x, (1536 - 1080 * 2048.0f / 1920.0f) / 2, 0.5f);
}

TEST_F(SafeAreaScene, AWindowThatChangesShapeIsFittedAgain) {
    Start(1080, 1920);
    EXPECT_NEAR(camera->orthographicSize, 9.6f, 1e-4f);
    eng::Screen::Set(1080, 2400);
    runtime.Frame(eng::kHeadlessFrame);
    EXPECT_NEAR(camera->orthographicSize, 12.0f, 1e-4f);
    EXPECT_NEAR(canvas->contentScale, 0.8f, 1e-4f);
    EXPECT_TRUE(safe->outBgT->activeSelf());
    // Half the design's size but the same shape, so the camera must return from 12 to 9.6 rather
    // than build on its last result, and only the canvas scale drops, to 960 / 1920 = 0.5.
    eng::Screen::Set(540, 960);
    runtime.Frame(eng::kHeadlessFrame);
    EXPECT_NEAR(camera->orthographicSize, 9.6f, 1e-4f);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-4f);
    EXPECT_FALSE(safe->outBgT->activeSelf());
}

// Top and TopMenu take the title's colour whatever the chapter. The other pages listed take the
// chapter's entry in backColors: Street 0, Forest 1, Cave 2.
TEST(SafeArea, FillersTakeTheColourOfWhatIsOnScreen) {
    struct Case {
        PageType page;
        BackGroundType chapter;
        eng::Color expected;
    };
    const eng::Color top{1, 0.9f, 0.8f, 1};
    const Case cases[] = {
        {PageType::Top, BackGroundType::Cave, top},
        {PageType::TopMenu, BackGroundType::Forest, top},
        {PageType::Game, BackGroundType::Street, Define::backColors[0]},
        {PageType::GameMenu, BackGroundType::Forest, Define::backColors[1]},
        {PageType::Mistake, BackGroundType::Cave, Define::backColors[2]},
        {PageType::StageClear, BackGroundType::Forest, Define::backColors[1]},
        {PageType::Ending, BackGroundType::Street, Define::backColors[0]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeAreaCanvas::FillerColorFor(c.page, c.chapter, top), c.expected) << ToString(c.page);
}

TEST_F(SafeAreaScene, FillersAndTheirEdgesArePainted) {
    Start(1536, 2048);
    // Both images are added after the first frame, so the colours checked below have to come from
    // the second.
    auto* image = safe->outBgL->AddComponent<eng::Image>();
    eng::GameObject* edge = runtime.scenes.scenes().front()->CreateObject("Edge", &safe->outBgL->transform());
    edge->AddComponent<eng::RectTransform>();
    auto* edgeImage = edge->AddComponent<eng::Image>();
    safe->topColor = {0.5f, 0.6f, 0.7f, 1};
    runtime.Frame(eng::kHeadlessFrame);
    EXPECT_EQ(image->color, safe->topColor) << "no main controller: the title's colour";
    // The filler's blue of 0.7 times 0.9 gives 0.63.
    EXPECT_NEAR(edgeImage->color.b, 0.63f, 1e-4f) << "the edge a shade darker";
}

// A platform whose clock the test moves.
class ClockPlatform final : public eng::Platform {
public:
    // A fixed starting moment keeps the results independent of the machine's real clock.
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 56)};
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::string platformName() const override { return "Test"; }

protected:
    std::string DeviceLanguage() const override { return "en"; }
    void DoOpenURL(const std::string&) override {}
    void DoShare(const std::string&, const std::string&, const std::string&) override {}
};

class Focus : public testing::Test {
protected:
    void SetUp() override {
        auto platform = std::make_unique<ClockPlatform>();
        // The raw pointer has to be taken before the move empties the unique_ptr; the tests use it
        // to advance the time.
        clock = platform.get();
        eng::Platform::Install(std::move(platform));
        eng::Scene* scene = runtime.scenes.CreateScene("Main");
        index = scene->CreateObject("Index")->AddComponent<ScIndex>();
        focus = index->gameObject().AddComponent<FocusManager>();
        index->presentationPanel = scene->CreateObject("Presentation")->AddComponent<PresentationPanel>();
        index->messagePanel = scene->CreateObject("Message")->AddComponent<MessagePanel>();
        index->currentPage = PageType::Top;
    }
    void TearDown() override {
        runtime.scenes.Clear();
        eng::Platform::Install(nullptr);
    }
    // Plays one absence: focus lost, clock advanced, focus regained. It does not close the panel,
    // so once an absence has opened it, later calls return true as well.
    bool AwayFor(int seconds) {
        focus->OnApplicationFocus(false);
        clock->now += std::chrono::seconds(seconds);
        focus->OnApplicationFocus(true);
        return index->presentationPanel->isOpen;
    }
    eng::Runtime runtime;
    ClockPlatform* clock = nullptr;
    ScIndex* index = nullptr;
    FocusManager* focus = nullptr;
};

// The limit is strictly more than 60 seconds, counted afresh from each loss of focus: the first
// two absences add up to 119 seconds and still show nothing. The 61-second case comes last because
// it leaves the panel open.
TEST_F(Focus, AMinuteAwayShowsNothingAndLongerShowsThePresentation) {
    EXPECT_FALSE(AwayFor(59));
    EXPECT_FALSE(AwayFor(60));
    EXPECT_TRUE(AwayFor(61));
}

TEST_F(Focus, NeverOverAMessageOrDuringTheEnding) {
    index->messagePanel->isOpen = true;
    EXPECT_FALSE(AwayFor(120));
    // With the message closed again, the ending page alone must hold the panel back; 120 seconds
    // is well past the limit.
    index->messagePanel->isOpen = false;
    index->currentPage = PageType::Ending;
    EXPECT_FALSE(AwayFor(120));
}

// Five hours pass, but no loss of focus was reported, so there is no absence to measure.
TEST_F(Focus, AGainWithoutALossDoesNothing) {
    clock->now += std::chrono::hours(5);
    focus->OnApplicationFocus(true);
    EXPECT_FALSE(index->presentationPanel->isOpen);
}

}  // namespace
