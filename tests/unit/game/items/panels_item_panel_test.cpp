/*
 * Drives the item panel through its two openings, for a newly touched item and for one already in
 * a slot, and through its closings by OK, by the backdrop and by EndPanel. The fixture's `log`
 * holds sounds and the "possess" call in order, while the tests collect openAction and
 * closedAction themselves. A new item's closing ends with "possess", which lets its slot show it;
 * an item opened from its slot skips that step.
 */
#include "panels_rig.h"


namespace {

using ItemPanelTest = PanelsRig;

TEST_F(ItemPanelTest, FitsPictureBetweenMinimumAndMaximumBox) {
    struct Case {
        eng::Vec2 size;
        float scale;
    };
    // The smallest box is 300 and the largest 660 x 450: 800 wide gives 660 / 800 = 0.825, 600
    // tall gives 450 / 600 = 0.75. One side of 300 or more is enough to stop the growing, and a
    // picture exactly at the limit keeps scale 1.
    const Case cases[] = {
        {{100, 50}, 3},        // smaller both ways: its larger side grows to 300
        {{200, 400}, 1},       // not smaller both ways, larger in neither
        {{800, 300}, 0.825f},  // wider than 660
        {{300, 600}, 0.75f},   // taller than 450
        {{299, 299}, 300 / 299.0f},
        {{660, 450}, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(itemPanel->FitItemScale(c.size), c.scale, 1e-5f) << c.size.x << " x " << c.size.y;
}

TEST_F(ItemPanelTest, NewItemShowsFittedPictureAndTravelsIntoItsSlot) {
    // A sprite of known size makes the expected scale exact: 300 / 100 = 3.
    eng::Sprite small;
    small.name = "test#small";
    small.size = {100, 50};
    ItemObject* soda = Pickup("Soda");
    soda->itemSp = eng::SpriteRef(&small);
    Lines hooks;
    itemPanel->openAction = [&](ItemObject* item) { hooks.push_back(std::string("open ") + (item == soda ? "soda" : "?")); };
    itemPanel->closedAction = [&](ItemObject* item) { hooks.push_back(std::string("closed ") + (item == soda ? "soda" : "?")); };

    items->touch_item(soda);
    ASSERT_TRUE(itemPanel->isOpen);
    // The box is empty, so the new item gets the first slot.
    EXPECT_EQ(itemPanel->itemBoxIndex, 0);
    EXPECT_EQ(itemPanel->itemImg->rectTransform()->size(), (eng::Vec2{100, 50}));
    EXPECT_NEAR(itemPanel->itemImg->transform().localScale().x, 3, 1e-5f);
    EXPECT_TRUE(Active(index->whiteBase));

    // OK while it still grows does nothing; the backdrop has no action yet either.
    Run(0.1);
    itemPanel->touch_ok();
    EXPECT_FALSE(index->whiteBaseAction);
    Run(0.1);
    EXPECT_TRUE(itemPanel->isOpen);
    EXPECT_TRUE(itemPanel->isBtnAvailable);
    EXPECT_NEAR(itemPanel->itemPanelTf->transform().localPosition().y, -85, 0.5f);
    EXPECT_NEAR(index->whiteBase->color.a, Define::whiteBaseAlpha, 1e-3f);
    EXPECT_EQ(log, (Lines{"sound open"}));

    itemPanel->touch_ok();
    Run(0.1);
    // closedAction belongs to the end of the closing movement, so halfway through only the opening
    // has been reported.
    EXPECT_EQ(hooks, (Lines{"open soda"}));
    Run(0.1);
    EXPECT_EQ(hooks, (Lines{"open soda", "closed soda"}));
    EXPECT_EQ(log, (Lines{"sound open", "sound close", "possess 0"}));
    EXPECT_FALSE(itemPanel->isOpen);
    EXPECT_FALSE(Active(itemPanel));
    EXPECT_FALSE(Active(index->whiteBase));
    EXPECT_FALSE(index->whiteBaseAction);
}

TEST_F(ItemPanelTest, ItemFromSlotGrowsOutOfItAndClosesFromBackdropWithoutPopIn) {
    items->AddItem(3, Pickup("Series"));
    int closed = 0;
    itemPanel->closedAction = [&](ItemObject*) { ++closed; };
    // The panel must start from this point and shrink back to it.
    const eng::Vec3 slot = index->itemBoxBtns[3]->transform().position();

    itemPanel->OpenItemPanel(3);
    const eng::Vec3 start = itemPanel->itemPanelTf->transform().position();
    EXPECT_NEAR(start.x, slot.x, 1e-3f);
    EXPECT_NEAR(start.y, slot.y, 1e-3f);
    EXPECT_FALSE(itemPanel->isNewItem);
    Run(0.2);
    ASSERT_TRUE(index->whiteBaseAction);

    index->touch_whiteBase();
    Run(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(itemPanel->isOpen);
    // No "possess" line: the item already had its picture in slot 3.
    EXPECT_EQ(log, (Lines{"sound open", "sound close"}));
    const eng::Vec3 end = itemPanel->itemPanelTf->transform().position();
    EXPECT_NEAR(end.x, slot.x, 1e-3f);
    EXPECT_NEAR(end.y, slot.y, 1e-3f);
}

TEST_F(ItemPanelTest, FirstLookFromTheBoxIsRememberedFromStageFourOn) {
    struct Case {
        int stage;
        bool remembered;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        // Both the flag in memory and the saved value are reset, so that neither case sees what
        // the other left.
        Common::hasShown_item_fromItemBox = false;
        eng::Prefs::DeleteAll();
        index->playingStage = c.stage;
        items->AddItem(0, Pickup("Soda"));
        itemPanel->OpenItemPanel(0);
        EXPECT_EQ(Common::hasShown_item_fromItemBox, c.remembered) << "stage " << c.stage;
        EXPECT_EQ(eng::Prefs::GetInt("HasShownItemFromItemBox", 0), c.remembered ? 1 : 0) << "stage " << c.stage;
        // Closes without running a frame, leaving the panel free for the next case.
        itemPanel->EndPanel();
    }
}

TEST_F(ItemPanelTest, SetEmptyForgetsTheStageHooksAndPicture) {
    items->touch_item(Pickup("Soda"));
    Run(0.2);
    itemPanel->EndPanel();
    itemPanel->openAction = [](ItemObject*) {};
    itemPanel->closedAction = [](ItemObject*) {};
    itemPanel->SetEmpty();
    EXPECT_FALSE(itemPanel->openAction);
    EXPECT_FALSE(itemPanel->closedAction);
    EXPECT_FALSE(itemPanel->itemImg->sprite);
    // The hook by which the controller opens the panel for a new item is not the stage's, so it
    // outlives SetEmpty.
    EXPECT_TRUE(ItemController::openNewItemPanelHook);
}

}  // namespace

namespace {

TEST_F(ItemPanelTest, PanelOpenedAgainFromClosedActionStaysOpen) {
    // Slot 2 is filled beforehand; the soda touched below still goes to slot 0.
    items->AddItem(2, Pickup("Series"));
    bool reopened = false;
    itemPanel->closedAction = [&](ItemObject*) {
        // The action stays installed, so without this guard a later closing would open the panel
        // yet again.
        if (reopened) return;
        reopened = true;
        itemPanel->OpenItemPanel(2);
    };
    items->touch_item(Pickup("Soda"));
    Run(0.2);
    itemPanel->touch_ok();
    Run(0.2);
    EXPECT_TRUE(reopened);
    // The second "sound open" stands before "possess 0": closedAction runs first, and the rest of
    // the closing must not undo the panel it has just opened.
    EXPECT_EQ(log, (Lines{"sound open", "sound close", "sound open", "possess 0"}));
    // Time enough for a leftover of the first closing to hide the panel, if there were one.
    Run(0.2);
    EXPECT_TRUE(itemPanel->isOpen);
    EXPECT_EQ(itemPanel->itemBoxIndex, 2);
    EXPECT_TRUE(Active(itemPanel));
    EXPECT_TRUE(Active(index->whiteBase));
    EXPECT_TRUE(index->whiteBaseAction);
}

}  // namespace
