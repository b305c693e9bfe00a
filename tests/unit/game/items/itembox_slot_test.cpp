/*
 * Checks the pictures of the five item box slots: when they appear, how they are sized and turned,
 * and what clears them. The tests put an item in by AddItem with PossessItem, by QuickAddItem or
 * by touch_item, run whole frames and then read the slot's img and dragImg. AddItem alone shows
 * nothing here, as the pop-in starts with PossessItem, which must follow it.
 */
#include <algorithm>

#include "engine/automation/targets.h"
#include "itembox_rig.h"

namespace {

using ItemBoxSlot = ItemBoxRig;

// A slot fits a picture by this side: a 200 x 100 sprite would rest at 110 / 200 = 0.55.
float LongerSide(const eng::SpriteRef& sp) { return std::max(sp->size.x, sp->size.y); }

TEST_F(ItemBoxSlot, NumberedByNameAndReachableByIndex) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Slot(i)->btnNum, i);
        EXPECT_EQ(eng::TargetResolver::ResolveSlot(i), &Slot(i)->gameObject());
    }
    // Valid indices run from 0 to 4, so 5 is the first one past the box.
    EXPECT_EQ(eng::TargetResolver::ResolveSlot(5), nullptr);
    // A slot whose name carries no number says so.
    eng::GameObject* odd = runtime.scenes.scenes().front()->CreateObject("ItemBox");
    odd->AddComponent<ItemBoxBtn>();
    // The bare object has neither a number in its name nor an img, which gives two errors in this
    // order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ItemBox0"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("img"), std::string::npos) << errors[1];
    errors.clear();
}

TEST_F(ItemBoxSlot, StartsHiddenAndFollowsTheStageSwitch) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Shown(Slot(i)->img));
        EXPECT_TRUE(Slot(i)->GetComponent<eng::Button>()->interactable);
        EXPECT_EQ(Slot(i)->item, item);
    }
    stage->off_btn();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Slot(i)->GetComponent<eng::Button>()->interactable);
    EXPECT_FALSE(stage->stageInteractable);
}

TEST_F(ItemBoxSlot, PopInScalesTheLongerSideTo110) {
    struct Case {
        const char* item;
        float dragFactor;  // 0.75 times the item's own factor
    };
    // Ball1 has a factor of its own of 2, so its carried picture gets 0.75 * 2 = 1.5.
    const Case cases[] = {{"Ball0", 0.75f}, {"Key0", 0.75f}, {"Ball1", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ItemObject* obj = Pickup(c.item);
        Slot(2)->HideItem();
        item->AddItem(2, obj);
        Slot(2)->PossessItem();
        // Run rounds up to whole frames: 0.02 s is two frames, the next 0.05 s three more.
        Run(0.02);
        EXPECT_FALSE(Shown(Slot(2)->img));
        Run(0.05);
        ASSERT_TRUE(Shown(Slot(2)->img));
        EXPECT_EQ(Slot(2)->img->sprite.get(), obj->itemSp.get());
        EXPECT_LT(Slot(2)->img->transform().localScale().x, 0.5f);
        Run(0.35);
        const float rest = 110 / LongerSide(obj->itemSp);
        EXPECT_FLOAT_EQ(Slot(2)->imgScale, rest);
        EXPECT_NEAR(Slot(2)->img->transform().localScale().x, rest, 1e-4f);
        // The image keeps the sprite's own size; the fit to 110 is done by scale alone.
        EXPECT_NEAR(Slot(2)->img->rectTransform()->size().x, obj->itemSp->size.x, 1e-3f);
        // The carried picture is prepared, from the item's drag sprite, and stays hidden.
        EXPECT_EQ(Slot(2)->dragImg->sprite.get(), obj->itemDragSp.get());
        EXPECT_NEAR(Slot(2)->dragImg->transform().localScale().x, 110 / LongerSide(obj->itemDragSp) * c.dragFactor, 1e-4f);
        EXPECT_FALSE(Shown(Slot(2)->dragImg));
    }
}

TEST_F(ItemBoxSlot, FlyInStartsAtTheScreenPointTurnedThenPops) {
    ItemObject* key = Pickup("Key0");
    // The world point (1, 2) is the screen point (640, 1160).
    item->QuickAddItem(key, {1, 2, 0}, 40);
    EXPECT_EQ(item->itemBoxObjs[0], key);
    Run(ItemBoxRig::kFrame);
    eng::Transform& t = Slot(0)->img->transform();
    ASSERT_TRUE(Shown(Slot(0)->img));
    EXPECT_NEAR(t.position().x, 640, 1);
    EXPECT_NEAR(t.position().y, 1160, 1);
    EXPECT_NEAR(t.rotation(), 40, 0.01f);
    // The flight is made at the resting scale, and the small scale comes only with the pop
    // afterwards.
    EXPECT_NEAR(t.localScale().x, 110 / LongerSide(key->itemSp), 1e-4f);
    Run(0.17);
    EXPECT_NEAR(t.localPosition().x, 0, 0.01f);
    EXPECT_NEAR(t.localPosition().y, 0, 0.01f);
    EXPECT_NEAR(t.rotation(), 0, 0.01f);
    Run(0.05);
    EXPECT_LT(t.localScale().x, 0.5f);  // arrived, then pops from 0.01
    Run(0.35);
    EXPECT_NEAR(t.localScale().x, 110 / LongerSide(key->itemSp), 1e-4f);
}

TEST_F(ItemBoxSlot, ItemPanelClosingPopsTheNewItemIn) {
    item->touch_item(Pickup("Ball0"));
    Run(0.3);
    index->itemPanel->touch_ok();
    Run(0.2);
    // The pop-in waits for the panel to close, so the slot is still hidden at this point.
    EXPECT_FALSE(Shown(Slot(0)->img));
    Run(0.4);
    EXPECT_TRUE(Shown(Slot(0)->img));
    EXPECT_FALSE(Shown(Slot(1)->img));
}

TEST_F(ItemBoxSlot, ChangeDragImgWithNothingHides) {
    Give(1, "Ball1");
    // Shown by hand first, otherwise the check would pass on a picture that was hidden anyway.
    Slot(1)->dragImg->gameObject().SetActive(true);
    Slot(1)->ChangeDragImg(eng::SpriteRef());
    EXPECT_FALSE(Shown(Slot(1)->dragImg));
}

TEST_F(ItemBoxSlot, SetEmptyClearsBothPictures) {
    Give(3, "Ball1");
    Slot(3)->SetEmpty();
    EXPECT_FALSE(Slot(3)->img->sprite);
    EXPECT_FALSE(Slot(3)->dragImg->sprite);
    EXPECT_FALSE(Shown(Slot(3)->img));
    // An empty slot's button is on while the stage is open, so it is SetEmpty that switches it
    // off.
    EXPECT_FALSE(Slot(3)->GetComponent<eng::Button>()->interactable);
}

}  // namespace
