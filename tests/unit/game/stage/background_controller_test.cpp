#include "game/stage/BackGroundController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/StageFlow.h"
#include "game/shell/Define.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"
#include "game/stage/FadeOverlay.h"
#include "game/stage/ScStage.h"
#include "game/stage/ScrollTexture.h"
#include "game/stage/StageClearLabel.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

// One stage scene as the background sees it: the ground height, the exit side's height and
// whether it uses the item box.
struct StageShape {
    float startY;
    float endY;
    bool useItemBox = true;
};

// The stage scenes the tests travel through, written next to the real assets.
const std::map<std::string, StageShape> kStages = {
    {"A10", {-300, 60}}, {"B1", {-420, 0}}, {"B3", {-360, 0}}, {"B8", {-420, 0, false}}, {"C5", {-400, -30}},
};

// The main scene's background with its index, the stage flow, the clear label and the item
// box strip (tests/assets/prefabs/BackgroundRig.json), and stage scenes to load. The tests play
// the pages' part: they say which page shows and raise the buttons' events.
class Rig {
public:
    Rig() {
        // Its own folder: tests run in parallel processes.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::path(::testing::TempDir()) / ("rollwick_background_" + std::string(test->name()) + "_" +
                                                  std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "scenes");
        for (const auto& [id, shape] : kStages) {
            std::ofstream(m_dir / "scenes" / ("Stage" + id + ".json"))
                << R"({"name": "StageRoot", "scale": 0.01, "components": [{"type": "ScStage", "stageBox": "StageBox",)"
                << R"( "stageEnd": "StageBox/StageEnd", "useItemBox": )" << (shape.useItemBox ? "true" : "false")
                << R"(}], "children": [{"name": "StageBox", "position": [0, )" << shape.startY
                << R"(], "children": [{"name": "StageEnd", "position": [0, )" << shape.endY << "]}]}]}";
        }
        runtime.assetRoots = {m_dir.string(), ROLLWICK_TEST_ASSETS, ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
        eng::Sprites::Reload();
        std::string error;
        eng::Scene* scene = runtime.scenes.LoadScene("BackgroundTest", &error);
        if (!scene) ADD_FAILURE() << error;
        eng::GameObject* indexObject = scene ? scene->FindName("Index") : nullptr;
        index = indexObject ? indexObject->GetComponent<ScIndex>() : nullptr;
        if (!index) {
            ADD_FAILURE() << "the rig has no index";
            return;
        }
        // The rig's index is never started: it holds the state, the tests play the pages' part.
        ScIndex::instance = index;
        bg = index->backGroundController;
        eng::GameObject* flowObject = scene->FindName("Flow");
        flow = flowObject ? flowObject->GetComponent<StageFlow>() : nullptr;
        if (!flow) ADD_FAILURE() << "the rig has no stage flow";
        Frames(1);
        bg->Init();
    }
    ~Rig() {
        ScIndex::instance = nullptr;
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
    void Seconds(double s) { Frames(int(std::lround(s / kFrame))); }
    // Frames until the stage is released and played; seconds taken.
    double UntilReleased(double limit = 10) {
        double t = 0;
        while (flow->state != FlowState::Playing && t < limit) {
            Frames(1);
            t += kFrame;
        }
        return t;
    }
    // Chooses a stage on the stage select; the entrance starts at once.
    void Choose(int stageN) {
        index->SetPage(PageType::Top);
        FlowEvents::Raise(FlowEvent::StageChosen, stageN);
    }
    // Chooses a stage and plays its entrance to the release.
    double Enter(int stageN) {
        Choose(stageN);
        return UntilReleased();
    }
    // The hero reaches the goal: the exit runs to its end and the clear page comes up.
    void Clear() {
        FlowEvents::Raise(FlowEvent::Goal);
        Seconds(1.2 + 0.6 + 0.1);
        index->SetPage(PageType::StageClear);
    }

    float ItemBoxY() const { return bg->itemBaseBox->anchoredPosition().y; }
    float StripY() const { return bg->itemBox->anchoredPosition().y; }
    eng::GameObject& StageBox() const { return *index->scStage->stageBox; }
    eng::GameObject& Label() const { return bg->stageClearLabel->gameObject(); }

    eng::Runtime runtime;
    ScIndex* index = nullptr;
    BackGroundController* bg = nullptr;
    StageFlow* flow = nullptr;

private:
    fs::path m_dir;
};

::testing::AssertionResult SameColor(eng::Color a, eng::Color b) {
    if (std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ") is not (" << b.r << ", "
                                         << b.g << ", " << b.b << ")";
}

TEST(BackGroundController, InitHidesEveryChapterAndParksTheItemBox) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    for (eng::GameObject* box : {bg.s10_backBox, bg.s20_backBox, bg.s30_backBox}) EXPECT_FALSE(box->activeSelf());
    for (ScrollTextureImage* base : {bg.s10_itemBase, bg.s20_itemBase, bg.s30_itemBase})
        EXPECT_FALSE(base->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.ItemBoxY(), -600);
    EXPECT_FLOAT_EQ(rig.StripY(), -600);
    EXPECT_FALSE(rig.Label().activeSelf());
}

TEST(BackGroundController, EntranceFadesSlidesInAndReleasesTheStage) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    rig.Choose(10);

    // Halfway through the fade: the chapter colour half covers the screen, nothing is shown yet.
    rig.Frames(1);
    rig.Seconds(0.25);
    EXPECT_NEAR(bg.fade->coverage(), 0.5f, 0.05f);
    EXPECT_TRUE(SameColor(bg.fade->image->color, Define::backColors[0]));
    EXPECT_FALSE(bg.s10_backBox->activeSelf());
    EXPECT_FLOAT_EQ(rig.StageBox().transform().localPosition().x, Define::stageFirstX);

    // Covered: the Street parts come in and rise; the stage still waits off to the right.
    rig.Seconds(0.5);
    EXPECT_TRUE(bg.s10_backBox->activeSelf());
    EXPECT_TRUE(bg.s10_itemBase->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bg.fade->coverage(), 0);
    EXPECT_TRUE(bg.isBgMoving);
    EXPECT_FLOAT_EQ(rig.StageBox().transform().localPosition().x, Define::stageFirstX);

    double total = 1.0 / 60 + 0.25 + 0.5 + rig.UntilReleased();
    // One frame for the load, 0.5 s of fade, 1.1 s of rising, 0.8 s of sliding.
    EXPECT_GE(total, 2.4);
    EXPECT_LE(total, 2.4 + 5 * kFrame);
    EXPECT_FALSE(bg.isBgMoving);
    EXPECT_FLOAT_EQ(bg.masterSpeedScale, 0);
    EXPECT_FLOAT_EQ(bg.backBox->transform().localPosition().y, -300);
    EXPECT_FLOAT_EQ(bg.groundTf->localPosition().x, bg.groundGamePosX());
    EXPECT_FLOAT_EQ(bg.groundTf->localPosition().y, bg.groundTw->endPosition.y);
    EXPECT_FLOAT_EQ(bg.back1Tf->localPosition().y, bg.back1Tw->endPosition.y);
    EXPECT_FLOAT_EQ(bg.back2Tf->localPosition().y, bg.back2Tw->endPosition.y);
    EXPECT_FLOAT_EQ(rig.StageBox().transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(rig.ItemBoxY(), 0);
    EXPECT_FLOAT_EQ(rig.StripY(), 0);
}

TEST(BackGroundController, StageWithoutItemBoxEntersWithTheBoxOffScreen) {
    Rig rig;
    rig.Enter(20);  // B8 leaves the item box out
    EXPECT_FLOAT_EQ(rig.ItemBoxY(), -600);
    EXPECT_FLOAT_EQ(rig.StripY(), -600);
    EXPECT_FLOAT_EQ(rig.bg->backBox->transform().localPosition().y, -420);
}

TEST(BackGroundController, ExitSlidesOutUnderTheLabelThenDropsEverything) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    rig.Enter(10);
    const float startX = bg.groundTw->startPosition.x;
    FlowEvents::Raise(FlowEvent::Goal);
    rig.Frames(1);
    // The ground jumped one screen ahead, to the exit side's height (A10 leaves 60 higher).
    EXPECT_FLOAT_EQ(bg.groundTf->localPosition().y, 60 + bg.groundTw->endPosition.y);
    EXPECT_TRUE(rig.Label().activeSelf());
    EXPECT_TRUE(bg.isStageTween);

    rig.Seconds(1.2);
    EXPECT_NEAR(bg.groundTf->localPosition().x, startX - 1500 + 1080, 0.01f);
    EXPECT_NEAR(rig.StageBox().transform().localPosition().x, -1500, 0.01f);
    EXPECT_NEAR(bg.masterSpeedScale, 1, 1e-4f);
    EXPECT_FALSE(bg.isStageTween);

    rig.Seconds(0.6);
    EXPECT_NEAR(bg.backBox->transform().localPosition().y, -1030, 0.01f);
    EXPECT_NEAR(bg.groundTf->localPosition().y, bg.groundTw->endPosition.y, 0.01f);
    EXPECT_NEAR(rig.ItemBoxY(), -600, 0.01f);
    EXPECT_NEAR(rig.Label().transform().localPosition().y, 580, 0.01f);
    // The stage scene goes; the background keeps scrolling under the clear page.
    rig.Frames(2);
    EXPECT_EQ(rig.runtime.scenes.GetScene("StageA10"), nullptr);
    EXPECT_EQ(rig.index->scStage, nullptr);
    EXPECT_TRUE(bg.isBgMoving);
}

TEST(BackGroundController, LastStageLeavesOnARaisedTallerGroundAndTheLabelFliesHigher) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    rig.Enter(10);
    rig.index->playingStage = 30;
    FlowEvents::Raise(FlowEvent::Goal);
    rig.Frames(1);
    EXPECT_FLOAT_EQ(bg.groundTf->localPosition().y, 60 + bg.groundTw->endPosition.y + 24);
    EXPECT_FLOAT_EQ(bg.groundTf->localScale().x, bg.groundTw->startScale.x);
    EXPECT_FLOAT_EQ(bg.groundTf->localScale().y, 252);

    // A second more before the drop, then the ground sinks by 150 and the label flies to 1140.
    rig.Seconds(1.2 + 1.0);
    EXPECT_NEAR(bg.backBox->transform().localPosition().y, -300, 1.0f);
    rig.Seconds(0.6 - kFrame);
    EXPECT_NEAR(bg.groundTf->localPosition().y, bg.groundTw->endPosition.y - 150, 0.5f);
    EXPECT_NEAR(rig.Label().transform().localPosition().y, 1140, 1.0f);
    rig.Frames(2);
    // The ending follows instead of the clear page: the label is gone at once.
    EXPECT_FALSE(rig.Label().activeSelf());
}

TEST(BackGroundController, NextStageFadesOnlyWhenTheChapterChanges) {
    struct Case {
        int from;
        bool fades;
        BackGroundType chapter;
    };
    const Case cases[] = {{10, true, BackGroundType::Forest}, {11, false, BackGroundType::Forest},
                          {20, true, BackGroundType::Cave}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from stage " + std::to_string(c.from));
        Rig rig;
        BackGroundController& bg = *rig.bg;
        rig.Enter(c.from);
        rig.Clear();
        FlowEvents::Raise(FlowEvent::NextTouched);
        float most = 0;
        double t = 0;
        while (rig.flow->state != FlowState::Playing && t < 5) {
            rig.Frames(1);
            t += kFrame;
            most = std::max(most, bg.fade->coverage());
        }
        EXPECT_EQ(rig.index->playingStage, c.from + 1);
        EXPECT_EQ(most, c.fades ? 1.0f : 0.0f);
        if (c.fades) {
            EXPECT_TRUE(SameColor(bg.fade->image->color, Define::backColors[size_t(c.chapter)]));
        }
        // 0.2 s back up, the fade or one frame, 0.8 s of rising, 0.8 s of sliding.
        EXPECT_NEAR(t, 0.2 + (c.fades ? 0.5 : kFrame) + 1.6, 5 * kFrame);
        // Only the new chapter's parts are shown.
        eng::GameObject* boxes[] = {bg.s10_backBox, bg.s20_backBox, bg.s30_backBox};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[i]->activeSelf(), i == int(c.chapter)) << "box " << i;
        EXPECT_EQ(bg.backBox, boxes[int(c.chapter)]);
        EXPECT_FLOAT_EQ(bg.backBox->transform().localPosition().y, rig.index->scStage->stageStartY());
        EXPECT_FLOAT_EQ(rig.StageBox().transform().localPosition().x, 0);
        if (c.chapter == BackGroundType::Cave) {
            EXPECT_EQ(bg.back1, nullptr);
            EXPECT_EQ(bg.back2, nullptr);
        }
    }
}

TEST(BackGroundController, CaveExitSinksTheGroundALittle) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    rig.Enter(21);
    rig.Clear();
    EXPECT_NEAR(bg.groundTf->localPosition().y, bg.groundTw->endPosition.y - 40, 0.01f);
}

TEST(BackGroundController, RetryFromTheClearPagePlacesEverythingAtOnce) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    rig.Enter(10);
    rig.Clear();
    // The clear page's retry: the stage scene is gone already, so it is loaded again at once.
    FlowEvents::Raise(FlowEvent::RetryTouched);
    EXPECT_TRUE(rig.index->isRetrying);
    rig.Frames(1);
    EXPECT_EQ(rig.flow->state, FlowState::Playing);  // started at once
    EXPECT_FALSE(bg.isBgMoving);
    EXPECT_FLOAT_EQ(bg.backBox->transform().localPosition().y, -300);
    EXPECT_FLOAT_EQ(bg.groundTf->localPosition().x, bg.groundGamePosX());
    EXPECT_FLOAT_EQ(bg.groundTf->localPosition().y, bg.groundTw->endPosition.y);
    EXPECT_FLOAT_EQ(rig.ItemBoxY(), 0);
    EXPECT_FALSE(rig.Label().activeSelf());
    // Nothing still running moves it afterwards.
    rig.Seconds(1);
    EXPECT_FLOAT_EQ(bg.backBox->transform().localPosition().y, -300);
    EXPECT_FLOAT_EQ(rig.ItemBoxY(), 0);
}

TEST(BackGroundController, SelectDuringTheWalkToTheNextStageStopsIt) {
    struct Case {
        int from;
        double selectAfter;
        const char* when;
    };
    // Stage 12 is loaded 0.2 s after next; from stage 10 the Forest colour then covers the
    // screen until 0.7 s.
    const Case cases[] = {{11, 0.3, "sliding in"}, {10, 0.45, "in the chapter fade"}, {11, 0.1, "before the load"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("select ") + c.when);
        Rig rig;
        BackGroundController& bg = *rig.bg;
        rig.Enter(c.from);
        rig.Clear();
        FlowEvents::Raise(FlowEvent::NextTouched);
        rig.Seconds(c.selectAfter);
        rig.index->touch_btn_select();
        EXPECT_EQ(rig.flow->state, FlowState::Title);
        rig.Seconds(2);
        EXPECT_EQ(rig.flow->state, FlowState::Title) << "the next stage was released over the stage select";
        EXPECT_FALSE(rig.index->isSceneMoving);
        EXPECT_EQ(rig.runtime.scenes.GetScene("Stage" + Define::GetBaseStageId(c.from + 1)), nullptr);
        EXPECT_FALSE(bg.backBox->activeSelf());
        EXPECT_FLOAT_EQ(rig.ItemBoxY(), -600);
        // Nothing of the chapter's colour is left over the top page.
        EXPECT_FLOAT_EQ(bg.fade->coverage(), 0);
        EXPECT_FALSE(bg.fade->image->enabled());
    }
}

TEST(BackGroundController, TexturesScrollPerFrameWithParallax) {
    Rig rig;
    BackGroundController& bg = *rig.bg;
    bg.SetPartProperty();  // Street
    bg.isBgMoving = true;
    bg.isStageTween = true;
    bg.masterSpeedScale = 1;
    rig.Frames(10);
    EXPECT_NEAR(bg.ground_xOffset, 0.15f, 1e-5f);
    EXPECT_NEAR(bg.back1_xOffset, 0.015f, 1e-5f);
    EXPECT_NEAR(bg.back2_xOffset, 0.03f, 1e-5f);
    EXPECT_NEAR(bg.back1->offset.x, 0.015f, 1e-5f);
    // The ground travels as an object: its picture stays; the item base follows the ground's offset.
    EXPECT_FLOAT_EQ(bg.ground->offset.x, 0);
    EXPECT_NEAR(bg.itemBase->offset.x, 0.15f, 1e-5f);
    bg.isStageTween = false;
    bg.masterSpeedScale = 0.5f;
    rig.Frames(1);
    EXPECT_NEAR(bg.ground->offset.x, 0.1575f, 1e-5f);
    bg.isBgMoving = false;
    rig.Frames(5);
    EXPECT_NEAR(bg.ground_xOffset, 0.1575f, 1e-5f);
    // The ending's car drives off: the scroll picks up again, easing in over a second.
    bg.masterSpeedScale = 0;
    bg.EndEnding();
    EXPECT_TRUE(bg.isBgMoving);
    rig.Seconds(0.5);
    EXPECT_NEAR(bg.masterSpeedScale, 0.25f, 0.03f);
    rig.Seconds(0.55);
    EXPECT_FLOAT_EQ(bg.masterSpeedScale, 1);
}

}  // namespace
