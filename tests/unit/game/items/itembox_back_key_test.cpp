#include "itembox_rig.h"

#include "game/flow/StageFlow.h"

namespace {

using ItemBoxBackKey = ItemBoxRig;

// The back key closes the topmost panel first: a message over everything, then an enlarged
// item, and only then does the road's state act (on the title page it quits), even during a
// stage's entrance, when the state itself ignores the key.
TEST_F(ItemBoxBackKey, ClosesTheTopmostPanelFirst) {
    struct Case {
        const char* name;
        bool message, itemPanel;
        FlowState state;
        bool messageAfter, itemPanelAfter, quits;
    };
    const Case cases[] = {
        {"message over the item panel", true, true, FlowState::Title, false, true, false},
        {"item panel", false, true, FlowState::Title, false, false, false},
        {"item panel during an entrance", false, true, FlowState::Entering, false, false, false},
        {"message during an entrance", true, false, FlowState::Entering, false, false, false},
        {"nothing open during an entrance", false, false, FlowState::Entering, false, false, false},
        {"nothing open", false, false, FlowState::Title, false, false, true},
    };
    StageFlow* flow = runtime.scenes.GetScene("ItemBoxTestMain")->CreateObject("Flow")->AddComponent<StageFlow>();
    Give(0, "Key0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        flow->state = c.state;
        if (c.itemPanel) index->itemPanel->OpenItemPanel(0);
        Run(0.3);
        if (c.message) index->messagePanel->OpenPanel("It's full of items!");
        Run(0.3);
        index->call_back();
        Run(0.3);
        EXPECT_EQ(index->messagePanel->isOpen, c.messageAfter);
        EXPECT_EQ(index->itemPanel->isOpen, c.itemPanelAfter);
        EXPECT_EQ(eng::Platform::Get().quitRequested(), c.quits);
        // Whatever stayed open goes before the next case.
        index->call_back();
        Run(0.3);
        ASSERT_FALSE(index->itemPanel->isOpen);
    }
}

}  // namespace
