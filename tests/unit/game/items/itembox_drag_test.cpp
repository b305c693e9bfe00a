#include <optional>

#include "engine/automation/targets.h"
#include "engine/motion/tween.h"
#include "itembox_rig.h"

namespace {

// Screen centres of the stage's targets and of a point over nothing.
constexpr eng::Vec2 kDoor{540, 690};
constexpr eng::Vec2 kBasket{870, 590};
constexpr eng::Vec2 kSky{540, 1500};

class ItemBoxDrag : public ItemBoxRig {
protected:
    void SetUp() override {
        ItemBoxRig::SetUp();
        // The door takes the key and refuses the knife; the basket takes either ball.
        item->AddAction(Target("Door"), ItemType::Key0, [this] { log.push_back("door action, slot " + Name(item->itemBoxObjs[0])); },
                        {ItemType::Knife});
        item->AddAction(Target("Basket"), ItemType::Ball0, [this] { log.push_back("basket action"); });
    }
};

TEST_F(ItemBoxDrag, DropOutcomes) {
    struct Case {
        const char* item;
        eng::Vec2 dropAt;
        Lines log;
        bool staysInSlot, cross;
    };
    const Case cases[] = {
        // Accepted: the sound, then the action (the slot already empty), then the end callback.
        {"Key0", kDoor, {"drag start Key0", "sound drop", "door action, slot nothing", "drag end nothing"}, false, false},
        {"Knife", kDoor, {"drag start Knife", "drag end Knife"}, true, true},
        // Nothing on the door decides for a ball, and the sky holds no collider.
        {"Ball0", kDoor, {"drag start Ball0", "drag end Ball0"}, true, false},
        {"Ball0", kSky, {"drag start Ball0", "drag end Ball0"}, true, false},
        {"Ball0", kBasket, {"drag start Ball0", "sound drop", "basket action", "drag end nothing"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " dropped at " + std::to_string(int(c.dropAt.x)) + "," + std::to_string(int(c.dropAt.y)));
        Give(0, c.item);
        log.clear();
        Carry(0, c.dropAt);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(item->itemBoxObjs[0] != nullptr, c.staysInSlot);
        EXPECT_EQ(Shown(Slot(0)->img), c.staysInSlot);
        EXPECT_FALSE(Shown(Slot(0)->dragImg));
        EXPECT_EQ(index->markCross->activeSelf(), c.cross);
        EXPECT_FALSE(item->isDraging);
        Run(0.3);
        item->RemoveItem(0);
        Slot(0)->HideItem();
    }
}

TEST_F(ItemBoxDrag, CarriedPictureFollowsTheFingerAtTheDropPoint) {
    Give(2, "Ball1");
    Press(2, {300, 900});
    ASSERT_TRUE(item->isDraging);
    EXPECT_EQ(item->dragBtnIndex, 2);
    EXPECT_EQ(item->dragingImg, Slot(2)->dragImg->rectTransform());
    EXPECT_FALSE(Shown(Slot(2)->img));
    EXPECT_TRUE(Shown(Slot(2)->dragImg));
    const eng::Vec2 at = Screen(Slot(2)->dragImg->transform().position());
    EXPECT_NEAR(at.x, 300, 0.5f);
    EXPECT_NEAR(at.y, 1060, 0.5f);
    // The runner aims this same point at its target.
    std::optional<eng::Vec2> offset = eng::TargetResolver::DropOffset();
    ASSERT_TRUE(offset);
    EXPECT_FLOAT_EQ(offset->y, 160);
    Release({300, 900});
    EXPECT_FALSE(eng::TargetResolver::DropOffset());
}

TEST_F(ItemBoxDrag, FilmingDropsRightUnderTheFinger) {
    index->debug_isRecordingVideo = true;
    Give(0, "Key0");
    Press(0, kDoor);
    EXPECT_NEAR(Screen(Slot(0)->dragImg->transform().position()).y, kDoor.y, 0.5f);
    Release(kDoor);
    EXPECT_EQ(item->itemBoxObjs[0], nullptr);
}

TEST_F(ItemBoxDrag, RefusalCrossGrowsAtTheDropPointForItsTweenOnly) {
    Give(1, "Knife");
    Carry(1, kDoor);
    eng::GameObject* cross = index->markCross;
    ASSERT_TRUE(cross->activeSelf());
    EXPECT_NEAR(cross->transform().position().x, kDoor.x, 0.5f);
    EXPECT_NEAR(cross->transform().position().y, kDoor.y, 0.5f);
    EXPECT_LT(cross->transform().localScale().x, 0.5f);
    Run(0.15);
    EXPECT_TRUE(cross->activeSelf());
    Run(0.07);
    EXPECT_FALSE(cross->activeSelf());
    EXPECT_FLOAT_EQ(cross->transform().localScale().x, 1);
}

TEST_F(ItemBoxDrag, OnlyARedCardIsMultiplied) {
    const std::pair<const char*, eng::BlendMode> cases[] = {
        {"RedCard", eng::BlendMode::Multiply}, {"Key0", eng::BlendMode::Normal}, {"RedCard", eng::BlendMode::Multiply}};
    for (auto [name, material] : cases) {
        Give(3, name);
        Press(3, {540, 1200});
        EXPECT_EQ(Slot(3)->dragImg->material, material) << name;
        Release({540, 1200});
        item->RemoveItem(3);
    }
}

TEST_F(ItemBoxDrag, BoxSwitchedOffMidCarryEndsTheDragForTheControllerToo) {
    Give(0, "Key0");
    Press(0, {540, 1000});
    ASSERT_TRUE(item->isDraging);
    log.clear();
    stage->off_btn();
    // At once, before any further pointer event: stages stop probing the carried point.
    EXPECT_FALSE(item->isDraging);
    EXPECT_EQ(log, (Lines{"drag end Key0 (box off)"}));
    EXPECT_TRUE(Shown(Slot(0)->img));
    EXPECT_FALSE(Shown(Slot(0)->dragImg));
    // The finger goes on to the door and lifts there: no drop test, no second end.
    log.clear();
    input.driver().Move(0, kDoor - eng::Vec2{0, 160});
    Run(kFrame);
    Release(kDoor - eng::Vec2{0, 160});
    EXPECT_EQ(log, Lines{});
    EXPECT_EQ(item->itemBoxObjs[0], Pickup("Key0"));
    // Switched on again, the same item carries as before.
    stage->on_btn();
    Carry(0, kDoor);
    EXPECT_EQ(log, (Lines{"drag start Key0", "sound drop", "door action, slot nothing", "drag end nothing"}));
}

TEST_F(ItemBoxDrag, ItemUsedUpMidCarryStillEndsTheDrag) {
    Give(0, "Ball0");
    Press(0, {540, 1000});
    // The stage consumes the carried item itself while it is carried.
    item->RemoveItem(item->dragBtnIndex);
    Slot(0)->HideItem();
    log.clear();
    Release({540, 1000});
    EXPECT_FALSE(item->isDraging);
    EXPECT_EQ(log, (Lines{"drag end nothing"}));
    EXPECT_FALSE(Shown(Slot(0)->img));
}

TEST_F(ItemBoxDrag, StageUnloadedMidCarryLeavesNothingCarried) {
    Give(0, "Key0");
    Press(0, {540, 1000});
    log.clear();
    for (ItemBoxBtn* slot : index->itemBoxBtns) slot->SetEmpty();
    EXPECT_FALSE(Slot(0)->isCarrying());
    EXPECT_FALSE(Shown(Slot(0)->img));
    EXPECT_FALSE(Shown(Slot(0)->dragImg));
    EXPECT_FALSE(Slot(0)->GetComponent<eng::Button>()->interactable);
    Release({540, 1000});
    EXPECT_EQ(log, Lines{});
    EXPECT_FALSE(eng::TargetResolver::DropOffset());
}

TEST_F(ItemBoxDrag, TapAfterAMovedCarryIsNoTap) {
    Give(4, "Key0");
    // A carry released over its own slot: the engine sends no click, and the flag the
    // carry left (more than 3 px moved) keeps a stray tap from opening the panel.
    Slot(4)->isDraging = true;
    Slot(4)->touch_btn();
    EXPECT_FALSE(Slot(4)->isDraging);
    EXPECT_FALSE(index->itemPanel->isOpen);
    const eng::Vec2 centre = SlotCentre(4);
    input.driver().Down(0, centre);
    Run(kFrame);
    input.driver().Move(0, centre + eng::Vec2{2, 0});
    Run(kFrame);
    input.driver().Up(0, centre + eng::Vec2{2, 0});
    Run(0.3);
    EXPECT_TRUE(index->itemPanel->isOpen);
    EXPECT_EQ(index->itemPanel->itemBoxIndex, 4);
    EXPECT_FALSE(index->itemPanel->isNewItem);
}

TEST_F(ItemBoxDrag, EmptyOrSwitchedOffSlotIgnoresTapsAndDrags) {
    Press(1, kDoor);
    EXPECT_FALSE(item->isDraging);
    Release(kDoor);
    input.driver().Down(0, SlotCentre(1));
    Run(kFrame);
    input.driver().Up(0, SlotCentre(1));
    Run(0.3);
    EXPECT_FALSE(index->itemPanel->isOpen);
    Give(1, "Key0");
    stage->off_btn();
    Carry(1, kDoor);
    EXPECT_EQ(item->itemBoxObjs[1], Pickup("Key0"));
    EXPECT_FALSE(item->isDraging);
    EXPECT_TRUE(Shown(Slot(1)->img));
}

}  // namespace
