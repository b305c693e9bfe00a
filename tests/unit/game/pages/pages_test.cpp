/*
 * Tests the top page, the mistake page and the stage-clear page by building them from prefabs on a
 * canvas, without the rest of the game. Progress is handed over through the global Common state
 * and the shared main controller, so a test sets both before it shows a page. Time moves only when
 * the test steps the runtime in fixed frames, which is how animations are caught halfway. Results
 * are read from active flags, sprites, texts, colours and scales, and from the stage choices a
 * listener records.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "game/pages/PageMistake.h"
#include "game/pages/PageStageClear.h"
#include "game/pages/PageTop.h"
#include "game/pages/TopBallBtn.h"
#include "game/pages/TopBallController.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

namespace {

// One step of simulated time. The timing tolerances below are given in multiples of it, because a
// change can only be seen on a frame boundary.
constexpr double kFrame = 1.0 / 60;
using Lines = std::vector<std::string>;

// The three pages built from their prefabs on a canvas, with the main controller's state and
// handlers at hand. The controller sits on an inactive object: its start-up wants the whole
// main scene, the pages only its state, its digit sprites and its handlers.
class PagesTest : public testing::Test {
protected:
    eng::Runtime runtime;
    eng::Scene* scene = nullptr;
    ScIndex* index = nullptr;
    eng::GameObject* canvas = nullptr;
    std::filesystem::path stages;
    // Stage choices since the test began, written like "StageChosen 5". Empty means that no stage
    // has been asked for yet.
    Lines chosen;
    // Handle of the listener added in SetUp. The listener captures this, so it has to be removed
    // before the fixture dies.
    int m_listener = 0;

    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        eng::Prefs::DeleteAll();
        eng::Screen::Set(1080, 1920);
        // The stage-clear page draws its link at random; a fixed seed gives every run the same
        // draws.
        eng::Random::Seed(7);
        // Two empty stage scenes, so entering a stage loads something.
        // Its own folder: ctest runs the tests of this file side by side.
        stages = std::filesystem::path(::testing::TempDir()) / ("rollwick_pages_stages_" + std::to_string(::getpid()));
        std::filesystem::create_directories(stages / "scenes");
        for (const char* id : {"A1", "A5"})
            std::ofstream(stages / "scenes" / ("Stage" + std::string(id) + ".json")) << R"({ "name": "StageRoot" })";
        runtime.assetRoots = {stages.string(), ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
        scene = runtime.scenes.CreateScene("Pages");

        eng::GameObject* holder = scene->CreateObject("Index", nullptr);
        // Deactivated before the component is added, so that ScIndex is never attached to an
        // active object.
        holder->SetActive(false);
        index = holder->AddComponent<ScIndex>();
        ScIndex::instance = index;
        auto* se = holder->AddComponent<SoundSe>();
        // The entries have a key but a null clip.
        for (const char* key : {"touch", "retry", "top_ball1", "top_ball2"}) se->clips.push_back({key, nullptr, 1});
        index->se = se;
        // The position in the list is the digit itself, so stageNumSps[4] must be the sprite of a
        // 4. The digit test compares against this same list.
        for (int digit = 0; digit < 10; ++digit) index->stageNumSps.push_back(Sprite("ui/numbers.svg#digit_" + std::to_string(digit)));

        canvas = scene->CreateObject("Canvas", nullptr);
        canvas->AddComponent<eng::Canvas>();
        Common::SetInit();
        // The stage flow's part is not played here: what the page asks of it is recorded.
        m_listener = FlowEvents::listeners.Add([this](FlowEvent event, int arg) {
            if (event == FlowEvent::StageChosen) chosen.push_back(ToString(event) + " " + std::to_string(arg));
        });
    }
    // Global references go first: the listener and the static ScIndex pointer would otherwise
    // outlive the objects they point to. The platform is taken out after the preferences have been
    // wiped. The error_code form of remove_all keeps a failed clean-up from throwing.
    void TearDown() override {
        FlowEvents::listeners.Remove(m_listener);
        ScIndex::instance = nullptr;
        runtime.scenes.Clear();
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(stages, ec);
    }

    // A missing sprite fails the test with the loader's message but does not stop it; the
    // reference then holds null.
    static eng::SpriteRef Sprite(const std::string& name) {
        std::string error;
        const eng::Sprite* s = eng::Sprites::Find(name, &error);
        EXPECT_NE(s, nullptr) << error;
        return eng::SpriteRef(s);
    }
    // Puts the prefab under the canvas and returns the T on its root object. The result is null
    // when the prefab does not load, which is reported here, or when the root has no T.
    template <class T>
    T* Page(const std::string& prefab) {
        std::string error;
        eng::GameObject* root = eng::SceneLoader::Instantiate(prefab, &canvas->transform(), scene, &error);
        EXPECT_NE(root, nullptr) << error;
        return root ? root->GetComponent<T>() : nullptr;
    }
    // Steps whole frames, rounding a part of a frame up: 0.25 s is 15 frames, 0.12 s is 8. The
    // small slack stops rounding errors in the summed t from adding an extra frame when seconds is
    // an exact multiple.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.Frame(kFrame);
    }
    // A returning player (the tutorial has begun) with this much cleared.
    PageTop* TopAt(int cleared) {
        // Progress is written before ShowTop, which takes the state of the page from it.
        Common::experiencedNum = 1;
        Common::clearedStageNum = cleared;
        PageTop* page = Page<PageTop>("PageTop");
        index->pageTop = page;
        page->ShowTop(true);
        Run(2 * kFrame);
        return page;
    }
};

// Looks at the whole hierarchy: an object that is switched on under a hidden parent counts as
// inactive. Null counts as inactive too.
bool Active(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
template <class T>
bool Active(const T* c) { return c && c->gameObject().activeInHierarchy(); }

// Alpha is left out, so a colour can be compared while it is faded; where alpha matters it is
// checked separately. The tolerance is finer than one step of an 8-bit channel, about 0.0039.
bool SameColor(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}

}  // namespace

// The row has 37 places: balls 0 to 29 are stages 1 to 30, ball 30 is a label, and balls 31 to 36
// are extra stages 101 to 106. The label and the extra stages join the row once 30 stages are
// cleared.
TEST_F(PagesTest, BallsOpenInPlayOrderWithTheNewMarkOnTheNextStage) {
    struct Case {
        int cleared;
        int balls;      // in the row
        int openMain;   // main stages 1..openMain open
        int openExtra;  // extra stages 101..100 + openExtra open
        int newMark;    // ball index with the mark, -1 for none
    };
    // With 11 cleared, stage 12 is open and marked, which is ball 11. With 30 cleared the mark
    // skips the label and lands on ball 31, stage 101. With 103 cleared, 101 to 104 are open and
    // ball 34 is marked. After 106 there is no next stage to mark.
    const Case cases[] = {
        {0, 30, 1, 0, 0},     {11, 30, 12, 0, 11}, {29, 30, 30, 0, 29},
        {30, 37, 30, 1, 31},  {103, 37, 30, 4, 34}, {106, 37, 30, 6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cleared " + std::to_string(c.cleared));
        PageTop* page = TopAt(c.cleared);
        TopBallController* balls = page->topBallController;
        ASSERT_EQ(balls->ballBtns.size(), 37u);
        EXPECT_EQ(balls->totalBallNum, c.balls);
        for (int i = 0; i < 37; ++i) {
            SCOPED_TRACE("ball " + std::to_string(i));
            TopBallBtn* ball = balls->BallAt(i);
            ASSERT_NE(ball, nullptr);
            EXPECT_EQ(Active(ball), i < c.balls);
            // Balls beyond the row still exist in the list but are hidden, so nothing more is
            // expected of them.
            if (i >= c.balls) continue;
            EXPECT_EQ(Active(ball->newMark), i == c.newMark);
            bool button = ball->GetComponent<eng::Button>()->interactable;
            if (i == 30) {
                EXPECT_EQ(ball->btnType, TopBallBtnType::ExtraLabel);
                EXPECT_FALSE(button);
                EXPECT_TRUE(Active(ball->extraLabelTx));
                EXPECT_EQ(ball->extraLabelTx->text, DataWord::topExtraLabel.data());
                EXPECT_EQ(ball->ball->sprite, ball->extraballSp);
                EXPECT_FALSE(Active(ball->nums));
                continue;
            }
            bool extra = i > 30;
            // The label takes up one place, so extra stages count from ball 31: 31 - 30 = 1 is the
            // first one, and its number is 31 + 70 = 101.
            bool open = extra ? i - 30 <= c.openExtra : i < c.openMain;
            EXPECT_EQ(ball->stageNum, extra ? i + 70 : i + 1);
            EXPECT_EQ(button, open);
            EXPECT_EQ(Active(ball->question), !open);
            EXPECT_EQ(Active(ball->nums), open);
            EXPECT_EQ(Active(ball->extra), extra && open);
            // The id table has no entry for the label. Main ball 0 uses entry 1 and ball 29 entry
            // 30, so the extras go on with ball 31 at entry 31, without the shift by one.
            std::string id(Define::baseStageIds[size_t(extra ? i : i + 1)]);
            EXPECT_TRUE(SameColor(ball->ball->color, open ? TopBallBtn::GetColor(id) : TopBallBtn::kLockColor));
        }
        // The next case builds another page on the same canvas, so this one is hidden first.
        page->gameObject().SetActive(false);
    }
}

// A one-digit number uses num0 alone; a two-digit number hides it and uses num1 for the tens and
// num2 for the units. With 103 cleared, all the balls looked at here are open and show their
// numbers.
TEST_F(PagesTest, StageNumbersUseOneOrTwoDigits) {
    PageTop* page = TopAt(103);
    auto digit = [&](int d) { return index->stageNumSps[size_t(d)]; };
    TopBallBtn* nine = page->topBallController->BallAt(8);
    EXPECT_TRUE(Active(nine->num0));
    EXPECT_FALSE(Active(nine->num1));
    EXPECT_EQ(nine->num0->sprite, digit(9));
    TopBallBtn* ten = page->topBallController->BallAt(9);
    EXPECT_FALSE(Active(ten->num0));
    EXPECT_EQ(ten->num1->sprite, digit(1));
    EXPECT_EQ(ten->num2->sprite, digit(0));
    TopBallBtn* thirty = page->topBallController->BallAt(29);
    EXPECT_EQ(thirty->num1->sprite, digit(3));
    EXPECT_EQ(thirty->num2->sprite, digit(0));
    // Extra stage 104 shows "4", a little smaller under its crown.
    TopBallBtn* extra4 = page->topBallController->BallAt(34);
    EXPECT_TRUE(Active(extra4->num0));
    EXPECT_EQ(extra4->num0->sprite, digit(4));
    EXPECT_NEAR(extra4->nums->transform().localScale().x, 0.92f, 1e-4f);
    EXPECT_NEAR(ten->nums->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(PagesTest, LinkButtonsAppearFromTwelveCleared) {
    PageTop* page = TopAt(11);
    EXPECT_FALSE(Active(page->otherBtn));
    EXPECT_FALSE(Active(page->reviewBtn));
    EXPECT_TRUE(Active(page->gameBanner));
    EXPECT_EQ(page->gameBannerTx->text, DataWord::endingBnrGame.data());
    // Twelve is the first value that shows the links. The same page is shown again, which proves
    // that ShowTop reads the progress anew each time.
    Common::clearedStageNum = 12;
    page->ShowTop(false);
    Run(kFrame);
    EXPECT_TRUE(Active(page->otherBtn));
    EXPECT_TRUE(Active(page->reviewBtn));
}

TEST_F(PagesTest, FirstLaunchFliesTheLogoAndEntersTheTutorial) {
    // TopAt cannot be used here, since it marks the tutorial as begun.
    Common::experiencedNum = 0;
    PageTop* page = Page<PageTop>("PageTop");
    index->pageTop = page;
    page->ShowTop(true);
    auto logoY = [&] { return page->logo->rectTransform()->anchoredPosition().y; };
    // Checked before any frame has run: ShowTop itself must put the logo at its starting place.
    EXPECT_FLOAT_EQ(logoY(), page->logoPoses[3]);
    Run(kFrame);
    EXPECT_FALSE(Active(page->scrollObj));
    EXPECT_FALSE(Active(page->topBallController));
    EXPECT_FALSE(Active(page->gameBanner));
    EXPECT_EQ(index->currentPage, PageType::Top);
    // Together with the frame above this makes two seconds since ShowTop.
    Run(2.0 - kFrame);
    EXPECT_NEAR(logoY(), page->logoPoses[1], 5);
    EXPECT_EQ(chosen, Lines{});
    Run(1.5);
    EXPECT_NEAR(logoY(), page->logoPoses[0], 1);
    // No tap: the tutorial stage is chosen once the logo has gone (the stage flow goes there).
    EXPECT_EQ(chosen, Lines{"StageChosen 1"});
}

TEST_F(PagesTest, ATappedBallChoosesItsStage) {
    PageTop* page = TopAt(20);
    // The handler is called directly and no frame follows, so the choice must be announced within
    // the call. Ball 4 is stage 5.
    page->topBallController->BallAt(4)->touch_ballBtn();
    EXPECT_EQ(chosen, Lines{"StageChosen 5"});
}

TEST_F(PagesTest, GoingToAStageFoldsThePageAway) {
    PageTop* page = TopAt(20);
    // The page folds within 0.25 to 0.35 s, while the routine itself ends by 0.45 s; the checks
    // below fall between these moments.
    eng::RoutineHandle fold = page->StartRoutine(page->DoGotoStage());
    Run(0.25);
    EXPECT_TRUE(Active(page->top));
    EXPECT_TRUE(fold.IsRunning());
    Run(0.1);
    EXPECT_FALSE(Active(page->top));
    EXPECT_FALSE(Active(page->topBallController));
    // A moment passes before the stage is loaded.
    Run(0.1);
    EXPECT_FALSE(fold.IsRunning());
}

TEST_F(PagesTest, TheViewStartsNearTheCurrentStage) {
    struct Case {
        int playing, cleared;
        float expected;
    };
    // The position is the ball's share p of the row, pushed away from the middle by (p - 0.5) *
    // 0.4 and clamped to 0..1. For stage 5 of 30, p is 0.167 and the result 0.033; for extra 102,
    // p is 32/37 and the result 1.011, which becomes 1.
    const Case cases[] = {
        {0, 0, 0},                                       // clamped at the left end
        {0, 15, 0.5f},                                   // the middle of 30
        {5, 12, 5 / 30.0f + (5 / 30.0f - 0.5f) * 0.4f},  // the stage just played wins
        {0, 30, 30 / 37.0f + (30 / 37.0f - 0.5f) * 0.4f},
        {101, 30, 1},                                    // 101 is not folded at exactly 30
        {0, 101, 31 / 37.0f + (31 / 37.0f - 0.5f) * 0.4f},  // extra 101 sits at ball 31
        {0, 102, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TopBallController::StartScrollPosition(c.playing, c.cleared), c.expected, 1e-5f)
            << c.playing << " / " << c.cleared;
}

TEST_F(PagesTest, BallsLieEvenlyOnTheWaveAndFollowTheScroll) {
    PageTop* page = TopAt(30);
    TopBallController* balls = page->topBallController;
    // Compares the placed balls with the wave formula at scroll position t, then checks that
    // heights stay within the wave and that neighbours keep their distance.
    auto check = [&](float t) {
        for (int i = 0; i < balls->totalBallNum; ++i) {
            eng::Vec2 at = balls->ballBtns[size_t(i)]->anchoredPosition();
            eng::Vec2 want = balls->BallPosition(i, t);
            EXPECT_NEAR(at.x, want.x, 0.5f) << "ball " << i;
            EXPECT_NEAR(at.y, want.y, 0.5f) << "ball " << i;
            EXPECT_LE(std::fabs(at.y), balls->semidiameter + 0.01f);
            if (i > 0) {
                float gap = eng::Vec2::Distance(at, balls->ballBtns[size_t(i - 1)]->anchoredPosition());
                EXPECT_GT(gap, 165) << "balls " << i - 1 << " and " << i << " overlap";
                EXPECT_LT(gap, 195) << "balls " << i - 1 << " and " << i << " drift apart";
            }
        }
    };
    check(balls->currentTargetX);
    EXPECT_NEAR(balls->currentTargetX, TopBallController::StartScrollPosition(0, 30), 1e-3f);
    // A drag moves the content; the balls catch up with the last position.
    balls->scrollRect->SetHorizontalNormalizedPosition(0.3f);
    Run(0.5);
    EXPECT_NEAR(balls->currentTargetX, 0.3f, 1e-3f);
    EXPECT_FALSE(balls->isTweening);
    check(0.3f);
}

TEST_F(PagesTest, MistakeVeilTakesTheChapterColour) {
    PageMistake* page = Page<PageMistake>("PageMistake");
    for (BackGroundType chapter : {BackGroundType::Street, BackGroundType::Forest, BackGroundType::Cave}) {
        SCOPED_TRACE(ToString(chapter));
        // The chapter is set before ShowPage, and the one page is reused, so each round also
        // checks that the previous colour is replaced.
        index->backGroundType = chapter;
        page->ShowPage();
        EXPECT_EQ(index->currentPage, PageType::Mistake);
        Run(0.35);
        eng::Color veil = page->colorBase->color;
        EXPECT_TRUE(SameColor(veil, Define::backColors_mistake[size_t(chapter)]));
        EXPECT_NEAR(veil.a, 0.7f, 1e-3f);
        page->EndPage();
        EXPECT_FALSE(Active(page));
    }
    index->backGroundType = BackGroundType::Forest;
    page->ShowPage();
    Run(0.35);
    // The loop compares the page with the colour table; this spelled-out value also pins the
    // table's own entry for Forest.
    EXPECT_TRUE(SameColor(page->colorBase->color, eng::Color(215 / 255.0f, 215 / 255.0f, 215 / 255.0f, 1)));
}

TEST_F(PagesTest, MistakeLabelStepsThenButtonsPopIn) {
    PageMistake* page = Page<PageMistake>("PageMistake");
    // The checks below index the steps by position, so a different number of widths has to stop
    // the test.
    ASSERT_EQ(page->labelMaskWs.size(), 9u);
    page->ShowPage();
    EXPECT_FLOAT_EQ(page->labelMask->size().x, 0);
    // When each width arrives, and when the buttons start to grow.
    std::vector<double> steps;
    double buttons = -1, t = 0;
    float width = 0;
    // Steps one frame at a time and notes the time at which the mask width changes. It ends when
    // the select button starts to grow, or after 2.5 s so that a missing animation cannot hang the
    // test.
    while (t < 2.5 && buttons < 0) {
        runtime.Frame(kFrame);
        t += kFrame;
        if (page->labelMask->size().x != width) {
            width = page->labelMask->size().x;
            steps.push_back(t);
        }
        if (page->select_btn->transform().localScale().x > 0) buttons = t;
    }
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_FLOAT_EQ(width, float(page->labelMaskWs.back()));
    // The veil takes 0.3 s, then seven widths follow 0.033 s apart and the last two 0.2 s apart,
    // about 0.93 s in all. Frames are 0.017 s long, hence the tolerances.
    EXPECT_NEAR(steps[0], 0.3 + 0.033, 2 * kFrame);
    for (size_t k = 1; k < 7; ++k) EXPECT_NEAR(steps[k] - steps[k - 1], 0.033, kFrame) << k;
    EXPECT_NEAR(steps[7] - steps[6], 0.2, kFrame);
    EXPECT_NEAR(steps[8] - steps[7], 0.2, kFrame);
    EXPECT_NEAR(buttons, steps[8], 1.5 * kFrame);
    // The buttons pop in one after another: share is still at zero when select starts, and has
    // begun to grow within the next 0.12 s.
    EXPECT_FALSE(page->share_btn->transform().localScale().x > 0);
    Run(0.12);
    EXPECT_GT(page->share_btn->transform().localScale().x, 0);
}

TEST_F(PagesTest, MistakeWithoutLabelWidthsShowsButtonsAfterTheVeil) {
    PageMistake* page = Page<PageMistake>("PageMistake");
    page->labelMaskWs.clear();
    page->ShowPage();
    // The half frame less makes Run stop at exactly 18 frames, or 0.3 s, whatever the rounding.
    // The buttons must start within the two frames after that.
    Run(0.3 - kFrame / 2);
    EXPECT_FLOAT_EQ(page->select_btn->transform().localScale().x, 0);
    Run(2 * kFrame);
    EXPECT_GT(page->select_btn->transform().localScale().x, 0);
}

TEST_F(PagesTest, StageClearLinkChoice) {
    PageStageClear* page = Page<PageStageClear>("PageStageClear");
    struct Counts {
        int review = 0, game = 0, line = 0, none = 0;
    };
    // Draws the link many times for one situation and counts the outcomes. GetIsShowBanner both
    // switches the links and tells whether one is shown, so at most one may be active after a
    // call.
    auto draw = [&](int stage, int cleared, int times) {
        index->playingStage = stage;
        Common::clearedStageNum = cleared;
        Counts n;
        for (int i = 0; i < times; ++i) {
            bool shown = page->GetIsShowBanner();
            int links = Active(page->review_btn) + Active(page->game_btn) + Active(page->line_btn);
            EXPECT_EQ(links, shown ? 1 : 0);
            n.review += Active(page->review_btn);
            n.game += Active(page->game_btn);
            n.line += Active(page->line_btn);
            n.none += !shown;
        }
        return n;
    };
    // Active looks at the parents as well, so with the page or the banner hidden the counts would
    // all be zero.
    page->gameObject().SetActive(true);
    page->banner->gameObject().SetActive(true);

    // Stage 12 and 21 ask for a review until the player has gone to the review page once.
    EXPECT_EQ(draw(12, 12, 20).review, 20);
    EXPECT_EQ(draw(21, 25, 20).review, 20);
    EXPECT_EQ(page->review_tx->text, DataWord::endingBnrReview.data());
    // Uses up the review request; the same stage 12 that asked 20 times out of 20 must now never
    // ask.
    Common::PushedReview();
    EXPECT_EQ(draw(12, 12, 200).review, 0);
    // Early on, nothing.
    EXPECT_EQ(draw(9, 9, 200).none, 200);
    // After the last extra stage, always the app series.
    EXPECT_EQ(draw(106, 106, 50).game, 50);
    EXPECT_EQ(page->game_tx->text, DataWord::endingBnrGame2.data());
    // The sticker set is offered to Japanese players only.
    Counts english = draw(30, 30, 400);
    EXPECT_EQ(english.line, 0);
    // The choice is random here, so the share is checked as a range: 200 to 280 of 400 draws.
    EXPECT_GT(english.game, 400 * 0.5);
    EXPECT_LT(english.game, 400 * 0.7);
    eng::Platform::Get().SetLanguageOverride("ja", nullptr);
    Counts japanese = draw(30, 30, 400);
    EXPECT_GT(japanese.line, 0);
    EXPECT_EQ(page->line_tx->text, DataWord::endingBnr2Line.japanese());
}

TEST_F(PagesTest, StageClearShowsTheClosingMessageAfterTheLastExtraStage) {
    PageStageClear* page = Page<PageStageClear>("PageStageClear");
    auto* info = page->next_info->gameObject().GetComponentInChildren<eng::Text>(true);
    // One page serves both rounds, so the second also has to swap the Next button for the closing
    // message.
    for (int stage : {7, 106}) {
        SCOPED_TRACE(stage);
        index->playingStage = stage;
        Common::clearedStageNum = stage;
        page->ShowPage();
        EXPECT_EQ(index->currentPage, PageType::StageClear);
        Run(0.5);
        bool last = stage == 106;
        EXPECT_EQ(Active(page->next_btn), !last);
        EXPECT_EQ(Active(page->next_info), last);
        if (last) {
            EXPECT_EQ(info->text, DataWord::clearNoNext.data());
        }
        // By half a second the pop-in must be over, with each of the shown elements at full size.
        for (eng::RectTransform* r : {page->select_btn, page->retry_btn, page->share_btn, last ? page->next_info : page->next_btn})
            EXPECT_NEAR(r->transform().localScale().x, 1, 1e-3f) << r->name();
        // Next closes it with its animation, Select and Retry at once.
        page->HidePage(true);
        // The animated close is still visible after 0.1 s and gone by 0.25 s.
        Run(0.1);
        EXPECT_TRUE(Active(page));
        Run(0.15);
        EXPECT_FALSE(Active(page));
    }
    // Hiding without animation must work at once, even with no frame between showing and hiding.
    page->ShowPage();
    page->HidePage(false);
    EXPECT_FALSE(Active(page));
}
