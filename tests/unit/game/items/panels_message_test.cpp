/*
 * Exercises the message panel and the presentation panel, which share the front backdrop and its
 * action. Opening with animation sets that action only once the panel stands, and closing must
 * leave the item panel's own backdrop and action behind it untouched. The sound order in `log`
 * shows which panel opened or closed when.
 */
#include "panels_rig.h"

namespace {

using MessagePanelTest = PanelsRig;

TEST_F(MessagePanelTest, FullBoxSaysSoAndOkClosesEvenWhileOpening) {
    // With no slot left, touching another item must lead to the message instead of the item panel.
    for (int i = 0; i < Define::maxitemBox; ++i) items->AddItem(i, Pickup("Series"));
    items->touch_item(Pickup("Pombo"));
    ASSERT_TRUE(messagePanel->isOpen);
    EXPECT_EQ(messagePanel->bodyTx->text, "It's full of items!");
    EXPECT_FALSE(itemPanel->isOpen);

    Run(0.05);
    // Unlike the item panel's OK, this one works during the opening, while the backdrop has no
    // action yet.
    messagePanel->touch_ok();
    EXPECT_FALSE(index->whiteBaseFrontAction);
    Run(0.15);
    EXPECT_FALSE(messagePanel->isOpen);
    EXPECT_FALSE(Active(messagePanel));
    EXPECT_FALSE(Active(index->whiteBaseFront));
    EXPECT_EQ(log, (Lines{"sound open", "sound close"}));
}

TEST_F(MessagePanelTest, ClosingOverAnOpenPanelLeavesItsBackdropAndAction) {
    items->AddItem(1, Pickup("Soda"));
    itemPanel->OpenItemPanel(1);
    Run(0.3);
    ASSERT_TRUE(index->whiteBaseAction);

    messagePanel->OpenPanel("Hello");
    // The front backdrop takes touches only once the message stands.
    Run(0.1);
    index->touch_whiteBaseFront();
    EXPECT_TRUE(messagePanel->isOpen);
    Run(0.15);
    ASSERT_TRUE(index->whiteBaseFrontAction);
    EXPECT_NEAR(index->whiteBaseFront->color.a, Define::whiteBaseAlpha, 1e-3f);

    // What the back key runs while a message is open.
    index->touch_whiteBaseFront();
    Run(0.15);
    EXPECT_FALSE(messagePanel->isOpen);
    EXPECT_TRUE(itemPanel->isOpen);
    EXPECT_TRUE(Active(index->whiteBase));
    EXPECT_NEAR(index->whiteBase->color.a, Define::whiteBaseAlpha, 1e-3f);
    ASSERT_TRUE(index->whiteBaseAction);

    index->touch_whiteBase();
    Run(0.2);
    EXPECT_FALSE(itemPanel->isOpen);
    // Both openings come before both closings, since the message lay over the open item panel.
    EXPECT_EQ(log, (Lines{"sound open", "sound open", "sound close", "sound close"}));
}

TEST_F(MessagePanelTest, PresentationOpensSilentlyWithoutAnimation) {
    EXPECT_EQ(presentationPanel->closeBtnTx->text, "Close");
    presentationPanel->OpenPanel(false);
    EXPECT_TRUE(presentationPanel->isOpen);
    EXPECT_EQ(presentationPanel->appTx->text, "Pombo\nGame App Series");
    EXPECT_NEAR(index->whiteBaseFront->color.a, Define::whiteBaseAlpha, 1e-3f);
    // Checked before any frame has run: without animation the panel has its full scale at once.
    EXPECT_EQ(presentationPanel->itemPanelTf->transform().localScale().x, 1);
    EXPECT_TRUE(index->whiteBaseFrontAction);
    Run(0.3);
    EXPECT_TRUE(log.empty());

    presentationPanel->touch_close();
    Run(0.15);
    EXPECT_FALSE(presentationPanel->isOpen);
    presentationPanel->OpenPanel(true);
    EXPECT_FALSE(index->whiteBaseFrontAction);
    Run(0.25);
    EXPECT_TRUE(index->whiteBaseFrontAction);
    // Only the opening was silent; closing that same panel still made its sound.
    EXPECT_EQ(log, (Lines{"sound close", "sound open"}));
}

}  // namespace
