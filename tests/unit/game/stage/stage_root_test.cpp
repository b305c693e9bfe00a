// The stage root on the real main scene, over the flow rig's small stages: what it does
// differently on the tutorial stage, and the menu button it shows.
#include <gtest/gtest.h>

#include "../flow/flow_rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/MenuBtn.h"
#include "game/stage/CharaPomboController.h"

namespace {

using StageRoot = FlowRig;

// The tutorial stage's hero rewinds its bump and its menu button waits for the notes; on
// every other stage the hero rolls one turn and the button is there at once.
TEST_F(StageRoot, TheTutorialStageEntersByItsRewind) {
    struct Case {
        int stageNum;
        CharaPomboController::AnimationType entrance;
        bool menuAtOnce;
    };
    const Case cases[] = {{Define::tutorialStageNum, CharaPomboController::AnimationType::Rewind, false},
                          {Define::tutorialStageNum + 1, CharaPomboController::AnimationType::OneRotation, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stageNum));
        StartGame(c.stageNum - 1);
        Play(c.stageNum);
        auto* hero = index->scStage->pombo->GetComponent<CharaPomboController>();
        EXPECT_EQ(hero->animationType, c.entrance);
        Run(0.3);
        EXPECT_EQ(index->menuBtn->gameObject().activeSelf(), c.menuAtOnce);
    }
}

// The menu button is black, but white during play on a dark stage (the catalogue's light
// menu button stages).
TEST_F(StageRoot, TheMenuButtonIsLightOnlyDuringPlayOnADarkStage) {
    struct Case {
        PageType page;
        const char* baseStageId;
        bool light;
    };
    const Case cases[] = {{PageType::Game, "C3", true}, {PageType::Top, "C3", false}, {PageType::Game, "C4", false},
                          {PageType::Game, "A7", false}};
    StartGame(3);
    MenuBtn* menu = index->menuBtn;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.baseStageId) + " on " + ToString(c.page));
        index->currentPage = c.page;
        index->playingBaseStageId = c.baseStageId;
        menu->ShowMenuBtn();
        const eng::Color want = c.light ? eng::Color::White() : eng::Color{0, 0, 0, 1};
        EXPECT_EQ(menu->img->color.r, want.r);
        EXPECT_EQ(menu->img->color.g, want.g);
        EXPECT_EQ(menu->img->color.b, want.b);
    }
}

}  // namespace
