#include "game/stage/ScEnding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"
#include "game/stage/BackGroundController.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The real ending scene over the background rig's index (tests/assets/prefabs/BackgroundRig.json),
// on a device of the given language. Time is counted from StartScene.
class EndingRig {
public:
    explicit EndingRig(const std::string& language) {
        // Anything the ending logs as an error fails the test, as it fails a scenario.
        eng::Log::SetErrorListener([](const std::string& error) { ADD_FAILURE() << error; });
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        std::string warning;
        if (!eng::Platform::Get().SetLanguageOverride(language, &warning)) ADD_FAILURE() << warning;
        runtime.assetRoots = {ROLLWICK_TEST_ASSETS, ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
        eng::Sprites::Reload();
        std::string error;
        eng::Scene* scene = runtime.scenes.LoadScene("BackgroundTest", &error);
        if (!scene) {
            ADD_FAILURE() << error;
            return;
        }
        index = scene->FindName("Index")->GetComponent<ScIndex>();
        ScIndex::instance = index;
        // What the ending tells the stage flow.
        m_listener = FlowEvents::listeners.Add([this](FlowEvent event, int) {
            if (event != FlowEvent::PageShown) told.push_back(ToString(event));
        });
        index->backGroundController->Init();
        index->LoadEndingScene();
        Frames(1);
        ending = index->scEnding;
        if (!ending) ADD_FAILURE() << "the ending scene did not register";
    }
    ~EndingRig() {
        FlowEvents::listeners.Remove(m_listener);
        eng::Log::SetErrorListener(nullptr);
        ScIndex::instance = nullptr;
        eng::Platform::Install(nullptr);
    }

    void Start() {
        ending->StartScene();
        m_time = 0;
    }
    // Plays on until `t` seconds after StartScene.
    void Until(double t) {
        while (m_time + kFrame / 2 < t) {
            runtime.Frame(kFrame);
            m_time += kFrame;
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }

    float X(TweenAssistance* t) const { return t->transform().localPosition().x; }
    float Y(TweenAssistance* t) const { return t->transform().localPosition().y; }
    bool HandShown() const { return ending->tutorialHand->gameObject().activeSelf(); }

    eng::Runtime runtime;
    ScIndex* index = nullptr;
    ScEnding* ending = nullptr;
    std::vector<std::string> told;

private:
    double m_time = 0;
    int m_listener = 0;
};

TEST(ScEnding, ListHoldsTheStickerAreaOnlyOnJapaneseDevices) {
    struct Case {
        const char* language;
        size_t areas;
    };
    for (const Case& c : {Case{"ja", 5}, Case{"en", 4}, Case{"ko", 4}}) {
        SCOPED_TRACE(c.language);
        EndingRig rig(c.language);
        ScEnding& e = *rig.ending;
        ASSERT_EQ(e.areas.size(), c.areas);
        EXPECT_EQ(e.areas.front(), e.areaSns);
        EXPECT_EQ(e.areas[1], e.areaReview);
        EXPECT_EQ(e.areas.back(), e.areaSelect);
        EXPECT_EQ(e.areaLine->gameObject().activeSelf(), c.areas == 5);
        // Stacked from the top without gaps; the content is exactly as tall as the areas.
        float y = e.areas.front()->anchoredPosition().y, total = 0;
        for (eng::RectTransform* area : e.areas) {
            EXPECT_TRUE(area->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(area->anchoredPosition().y, y);
            y -= area->size().y;
            total += area->size().y;
        }
        EXPECT_FLOAT_EQ(e.scrollContent->sizeDelta().y, total);
    }
}

TEST(ScEnding, FirstFrameSetsTheStageForTheEntrance) {
    EndingRig rig("en");
    ScEnding& e = *rig.ending;
    EXPECT_EQ(rig.index->currentPage, PageType::Ending);
    // The back key keeps waiting: the list is not up.
    EXPECT_EQ(rig.told, std::vector<std::string>{});
    EXPECT_FLOAT_EQ(e.stageBox->transform().localPosition().x, 1500);
    EXPECT_FLOAT_EQ(e.stageStartY(), e.stageBox->transform().localPosition().y);
    for (eng::GameObject* hidden : {&e.car->gameObject(), e.smokeCenter, e.scrollView, &e.tutorialHand->gameObject()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    for (eng::SpriteRenderer* rainbow : e.rainbows) EXPECT_FALSE(rainbow->gameObject().activeSelf());
}

TEST(ScEnding, BackgroundBringsTheEndingInLikeAStage) {
    EndingRig rig("en");
    ScEnding& e = *rig.ending;
    BackGroundController& bg = *rig.index->backGroundController;
    // No stage is loaded any more: the background reads the ending's height and box.
    ASSERT_EQ(rig.index->scStage, nullptr);
    bg.SetPartProperty();
    bg.backBox->SetActive(true);
    bg.AnimateStageStartPos(0.56f, eng::Ease::InOutQuad);
    bg.AnimateShowStage(0.8f);
    rig.Until(0.85);
    EXPECT_FLOAT_EQ(bg.backBox->transform().localPosition().y, e.stageStartY());
    EXPECT_FLOAT_EQ(e.stageBox->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(bg.itemBox->anchoredPosition().y, BackGroundController::itemBoxClearY);
}

TEST(ScEnding, SequencePlaysEachBeatAtItsTime) {
    EndingRig rig("en");
    ScEnding& e = *rig.ending;
    rig.Start();

    rig.Until(0.95);
    EXPECT_FALSE(e.car->gameObject().activeSelf());
    // The car comes in with its wheels turning clockwise, slowing as it arrives.
    rig.Until(1.5);
    EXPECT_TRUE(e.car->gameObject().activeSelf());
    EXPECT_GT(e.carSpeed, 0);
    EXPECT_LT(e.carSpeed, ScEnding::driveSpeed);
    EXPECT_LT(e.tires[0]->transform().localRotation(), 0);
    EXPECT_LT(rig.X(e.car), e.car->endPosition.x);
    rig.Until(3.7);
    EXPECT_FLOAT_EQ(rig.X(e.car), e.car->endPosition.x);
    EXPECT_FLOAT_EQ(e.carSpeed, 0);

    // The mother leaves her deck at 4.8 s and sits upright 0.7 s later.
    rig.Until(4.75);
    EXPECT_FLOAT_EQ(rig.X(e.pomboMom), e.pomboMom->startPosition.x);
    rig.Until(5.0);
    EXPECT_NE(e.pomboMom->transform().localRotation(), 0);
    rig.Until(5.55);
    EXPECT_FLOAT_EQ(rig.X(e.pomboMom), e.pomboMom->endPosition.x);
    EXPECT_FLOAT_EQ(rig.Y(e.pomboMom), e.pomboMom->endPosition.y);
    EXPECT_NEAR(std::fmod(e.pomboMom->transform().localRotation() + 360, 360), 0, 0.01);

    // The child follows at 6.4 s and, seated, turns to face the other way.
    rig.Until(7.0);
    EXPECT_FLOAT_EQ(e.pomboBoy->transform().localScale().x, 100);
    rig.Until(7.15);
    EXPECT_FLOAT_EQ(rig.X(e.pomboBoy), e.pomboBoy->endPosition.x);
    EXPECT_FLOAT_EQ(e.pomboBoy->transform().localScale().x, -100);

    // 8.4 s: off they go; the background scrolls and the backdrop slides away.
    rig.Until(8.35);
    EXPECT_FALSE(e.hasStartedDrive);
    EXPECT_FALSE(rig.index->backGroundController->isBgMoving);
    rig.Until(8.45);
    EXPECT_TRUE(e.hasStartedDrive);
    EXPECT_TRUE(rig.index->backGroundController->isBgMoving);
    EXPECT_TRUE(e.smokeCenter->activeSelf());
    EXPECT_EQ(e.pomboBoy->GetComponent<eng::SpriteRenderer>()->sprite.get(), e.pomboBoySp1.get());
    rig.Until(9.95);
    EXPECT_FLOAT_EQ(rig.X(e.backdrop), e.backdrop->endPosition.x);
    EXPECT_GT(e.carSpeed, 0.5f * ScEnding::driveSpeed);

    // Rainbows fade in from 10.1 s over 1.5 s.
    rig.Until(10.05);
    EXPECT_FALSE(e.rainbows[0]->gameObject().activeSelf());
    rig.Until(10.85);
    EXPECT_NEAR(e.rainbows[0]->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(e.rainbows[1]->color.a, 0.5f, 0.03f);
    rig.Until(11.55);
    EXPECT_FALSE(e.scrollView->activeSelf());

    // 11.6 s: the list rises from below; 13.0 s: the key is free and the hand starts.
    rig.Until(11.65);
    EXPECT_TRUE(e.scrollView->activeSelf());
    EXPECT_FLOAT_EQ(e.rainbows[0]->color.a, 1);
    rig.Until(12.95);
    EXPECT_EQ(rig.told, std::vector<std::string>{});
    EXPECT_FALSE(rig.HandShown());
    EXPECT_NEAR(e.scrollContent->anchoredPosition().y, 0, 3.0f);
    rig.Until(13.05);
    EXPECT_EQ(rig.told, std::vector<std::string>{"EndingListReady"});
    EXPECT_FALSE(e.hasMovedScroll);
    EXPECT_TRUE(rig.HandShown());
    // Shown 1.1 s, hidden 0.5 s, shown again.
    rig.Until(14.2);
    EXPECT_FALSE(rig.HandShown());
    rig.Until(14.65);
    EXPECT_TRUE(rig.HandShown());

    // The player pulls the list up: the hand goes and never comes back.
    e.scrollContent->SetAnchoredPosition({0, 60});
    rig.Frames(1);
    EXPECT_TRUE(e.hasMovedScroll);
    EXPECT_FALSE(rig.HandShown());
    rig.Until(20);
    EXPECT_FALSE(rig.HandShown());
}

TEST(ScEnding, ScrollingBeforeTheHandsTurnKeepsItHidden) {
    EndingRig rig("en");
    ScEnding& e = *rig.ending;
    rig.Start();
    rig.Until(12.5);
    e.scrollContent->SetAnchoredPosition({0, 100});
    rig.Until(13.0 + kFrame);
    EXPECT_TRUE(e.hasMovedScroll);
    for (double t = 13.1; t < 17; t += 0.1) {
        rig.Until(t);
        ASSERT_FALSE(rig.HandShown()) << "at " << t << " s";
    }
}

TEST(ScEnding, PullingByNoMoreThanTheThresholdIsNoScroll) {
    EndingRig rig("en");
    ScEnding& e = *rig.ending;
    rig.Start();
    rig.Until(13.1);
    e.scrollContent->SetAnchoredPosition({0, ScEnding::scrolledY});
    rig.Frames(1);
    EXPECT_FALSE(e.hasMovedScroll);
    EXPECT_TRUE(rig.HandShown());
}

TEST(ScEnding, BlinkingMarkSwingsBetweenFullAndThreeQuarters) {
    EndingRig rig("en");
    ScEnding& e = *rig.ending;
    rig.Start();
    eng::GameObject& mark = e.selectMark->gameObject();
    // One blink is 1.1 s from 11.6 s: full size after the bounce, a dip to three quarters at
    // its end.
    rig.Until(11.6 + 0.55);
    EXPECT_NEAR(mark.transform().localScale().x, 1, 1e-3);
    float least = 1;
    for (double t = 12.5; t < 12.9; t += kFrame) {
        rig.Until(t);
        least = std::min(least, mark.transform().localScale().x);
    }
    EXPECT_NEAR(least, 0.75f, 0.01f);
    rig.Until(11.6 + 1.1 + 0.55);
    EXPECT_NEAR(mark.transform().localScale().x, 1, 1e-3);
    rig.Until(11.6 + 2.2 + 0.55);
    EXPECT_NEAR(mark.transform().localScale().x, 1, 1e-3);
}

}  // namespace
