/*
 * Tests the item controller against a loaded stage, without going through pointer input. Items
 * enter the five slots by touch_item, by QuickAddItem or directly by AddItem; HitDrop then matches
 * a carried item against the registered drop actions and empties its slot when one accepts.
 * Callbacks write to the same log as the sounds, panels and messages, so comparing the log checks
 * the order of events as well as their presence. Slots and ActionTargets turn the controller's
 * state into names, which keeps a failed comparison readable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/targets.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/DataWord.h"
#include "items_fixture.h"

namespace {

// Loads stage A7 before the test body, so a test begins with an empty box and fresh pick-ups.
class ItemControllerTest : public ItemsRig {
protected:
    void SetUp() override {
        ItemsRig::SetUp();
        LoadStage("A7");
    }

    ItemObject* Item(const std::string& name) { return Get<ItemObject>(name); }
    // Looks at the object's own switch, which picking it up turns off unless btnShow is given.
    bool Active(const std::string& name) { return Object(name)->activeSelf(); }
    // Slot contents by object name, "-" for an empty slot.
    Lines Slots() const {
        Lines out;
        for (ItemObject* o : item->itemBoxObjs) out.push_back(o ? o->name() : "-");
        return out;
    }
    // Keeps the order of registration, which is also the order in which a drop consults the
    // actions.
    Lines ActionTargets() const {
        Lines out;
        for (const ItemDropAction& a : item->dropActions) out.push_back(a.takeDrop ? a.takeDrop->name() : "nothing");
        return out;
    }
};

}  // namespace

// Actions on the drop target are asked in order of registration, and the first that names the
// item, as right or as refused, settles the result. An action that does not name it passes the
// question on; with none left the result is None.
TEST_F(ItemControllerTest, FirstActionOnTheTargetThatTakesOrRefusesDecides) {
    struct Registration {
        const char* target;
        // None makes a target that accepts nothing and just refuses what ng lists.
        ItemType right;
        std::vector<ItemType> ng;
        // On acceptance, drops the target's other actions along with the one that matched.
        bool autoRemove = false;
    };
    struct Case {
        const char* what;
        std::vector<Registration> registrations;
        const char* dropOn;  // nullptr: released over no collider
        const char* dropped;
        DropType expected;
        Lines log;            // sounds and callbacks, in order
        Lines actionsLeft;    // targets of the actions that remain
    };
    using IT = ItemType;
    // Two rows pin the order: if the first Door action refuses the knife, a later one that wants
    // it is not reached, and the other way round. In the autoRemove row, Ball0 on the Door removes
    // both Door actions, including the one still waiting for Ball1, while Basket and Wall stay.
    const Case cases[] = {
        {"the second action takes its own item", {{"Door", IT::Ball0, {}}, {"Door", IT::Ball1, {}}}, "Door", "Ball1",
         DropType::Right, {"sound drop", "Door takes Ball1"}, {"Door", "Door"}},
        {"an item no action names is not used", {{"Door", IT::Ball0, {}}, {"Door", IT::Ball1, {}}}, "Door", "Ball2",
         DropType::None, {}, {"Door", "Door"}},
        {"a refusing-only target refuses its item", {{"Wall", IT::None, {IT::Knife}}}, "Wall", "Knife", DropType::Ng,
         {}, {"Wall"}},
        {"a refusing-only target ignores other items", {{"Wall", IT::None, {IT::Knife}}}, "Wall", "Soda",
         DropType::None, {}, {"Wall"}},
        {"an earlier refusal hides a later acceptance", {{"Door", IT::Ball0, {IT::Knife}}, {"Door", IT::Knife, {}}},
         "Door", "Knife", DropType::Ng, {}, {"Door", "Door"}},
        {"an earlier acceptance wins over a later refusal", {{"Door", IT::Knife, {}}, {"Door", IT::Soda, {IT::Knife}}},
         "Door", "Knife", DropType::Right, {"sound drop", "Door takes Knife"}, {"Door", "Door"}},
        {"autoRemove retires every action of the target and only those",
         {{"Basket", IT::Ball0, {}}, {"Door", IT::Ball0, {}, true}, {"Door", IT::Ball1, {}}, {"Wall", IT::Ball0, {}}},
         "Door", "Ball0", DropType::Right, {"sound drop", "Door takes Ball0"}, {"Basket", "Wall"}},
        {"actions of other targets are not consulted", {{"Basket", IT::Ball0, {}}}, "Door", "Ball0", DropType::None,
         {}, {"Basket"}},
        {"a drop on nothing", {{"Door", IT::Ball0, {}}}, nullptr, "Ball0", DropType::None, {}, {"Door"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one stage, so actions and slots left by the previous case would change
        // the outcome of this one.
        item->dropActions.clear();
        item->itemBoxObjs = {};
        // The sound player remembers its last key; cleared, the drop sound of this case does not
        // depend on the one before.
        index->se->prevKey.clear();
        log.clear();
        for (const Registration& r : c.registrations) {
            // Built here and copied into the callback, because the callback runs after this loop
            // has ended.
            const std::string label = std::string(r.target) + " takes " + ToString(r.right);
            item->AddAction(Object(r.target), r.right, [this, label] { log.push_back(label); }, r.ng, r.autoRemove);
        }
        ItemObject* dropped = Item(c.dropped);
        // The same slot number goes to HitDrop, which empties that slot on acceptance.
        item->AddItem(2, dropped);

        EXPECT_EQ(item->HitDrop(c.dropOn ? Object(c.dropOn) : nullptr, dropped->itemType, 2), c.expected);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(ActionTargets(), c.actionsLeft);
        // Only an accepted item leaves its slot.
        EXPECT_EQ(item->itemBoxObjs[2] == nullptr, c.expected == DropType::Right);
    }
    EXPECT_EQ(errors, Lines{});
}

// Follows the callbacks through an accepted and a refused drag. The controller takes no pointer
// events itself: the caller starts the drag, tests the drop and ends the drag, in that order.
TEST_F(ItemControllerTest, OneDragAsTheStageHearsIt) {
    ItemObject* ball = Item("Ball0");
    item->AddItem(1, ball);
    item->AddItem(3, Item("Soda"));
    // Copes with null because the end callback gets no item once a drop has been accepted.
    auto name = [](ItemObject* o) { return std::string(o ? o->name() : "nothing"); };
    item->dragStartAction = [&](ItemObject* o) { log.push_back("drag start " + name(o)); };
    item->dragEndAction = [&](ItemObject* o) { log.push_back("drag end " + name(o)); };
    // Reads the slot from inside the action to show that it is already empty then, so an action
    // may put a new item there.
    item->AddAction(Object("Door"), ItemType::Ball0, [&] {
        log.push_back(std::string("door opens, slot 1 ") + (item->itemBoxObjs[1] ? "full" : "empty"));
    });
    item->AddAction(Object("Wall"), ItemType::None, nullptr, {ItemType::Soda});

    item->StartDrag(1, nullptr);
    EXPECT_TRUE(item->isDraging);
    EXPECT_EQ(item->dragingItemObj(), ball);
    EXPECT_EQ(item->HitDrop(Object("Door"), ItemType::Ball0, 1), DropType::Right);
    item->EndDrag();
    EXPECT_FALSE(item->isDraging);
    // The index outlives the drag, so isDraging has to be asked before it is taken as a carried
    // slot.
    EXPECT_EQ(item->dragBtnIndex, 1);
    EXPECT_EQ(log, (Lines{"drag start Ball0", "sound drop", "door opens, slot 1 empty", "drag end nothing"}));

    // A refused item is still carried when the drag ends.
    log.clear();
    item->StartDrag(3, nullptr);
    EXPECT_EQ(item->HitDrop(Object("Wall"), ItemType::Soda, 3), DropType::Ng);
    item->EndDrag();
    EXPECT_EQ(log, (Lines{"drag start Soda", "drag end Soda"}));
    EXPECT_EQ(Slots(), (Lines{"-", "-", "-", "Soda", "-"}));
}

// The lowest free slot is filled first. With the box full, a touch gives a message and leaves the
// object in the scene, and the stage's touchAction does not hear of it.
TEST_F(ItemControllerTest, PickUpsFillTheBoxInOrderAndASixthIsRefused) {
    item->touchAction = [&](ItemObject* o) { log.push_back("touched " + o->name()); };
    const char* names[] = {"Ball0", "Ball1", "Ball2", "Knife", "Soda"};
    for (const char* n : names) item->touch_item(Item(n));
    EXPECT_EQ(Slots(), (Lines{"Ball0", "Ball1", "Ball2", "Knife", "Soda"}));
    for (const char* n : names) EXPECT_FALSE(Active(n)) << n;
    EXPECT_FALSE(item->isVacantItemBox());
    // A full box gives -1, so the result needs a check before it is used as a slot.
    EXPECT_EQ(item->vacantItemBoxIndex(), -1);
    // For one pick-up the stage's callback comes before the item panel opens on the slot just
    // filled.
    EXPECT_EQ(log, (Lines{"touched Ball0", "item panel 0", "touched Ball1", "item panel 1", "touched Ball2",
                          "item panel 2", "touched Knife", "item panel 3", "touched Soda", "item panel 4"}));

    log.clear();
    item->touch_item(Item("Key0"));
    EXPECT_EQ(log, (Lines{"message It's full of items!"}));
    EXPECT_TRUE(Active("Key0"));
    EXPECT_EQ(Slots(), (Lines{"Ball0", "Ball1", "Ball2", "Knife", "Soda"}));

    // A freed slot is the next one filled, and btnShow leaves the object in the scene.
    item->RemoveItem(1);
    log.clear();
    item->touch_item(Item("Key0"), true);
    EXPECT_EQ(Slots(), (Lines{"Ball0", "Key0", "Ball2", "Knife", "Soda"}));
    EXPECT_TRUE(Active("Key0"));
    EXPECT_EQ(log, (Lines{"touched Key0", "item panel 1"}));
    EXPECT_EQ(errors, Lines{});
}

TEST_F(ItemControllerTest, PickUpsWaitForTheStage) {
    item->touchAction = [&](ItemObject* o) { log.push_back("touched " + o->name()); };
    stage->off_btn();
    item->touch_item(Item("Ball0"));
    // A touch while the buttons are off is dropped silently and not kept for later; the item has
    // to be touched again.
    EXPECT_EQ(log, Lines{});
    EXPECT_EQ(Slots(), (Lines{"-", "-", "-", "-", "-"}));
    EXPECT_TRUE(Active("Ball0"));
    stage->on_btn();
    item->touch_item(Item("Ball0"));
    EXPECT_EQ(Slots(), (Lines{"Ball0", "-", "-", "-", "-"}));
}

// Adds an item while the stage's buttons are off, with no item panel and no touchAction, and the
// object stays active in the scene.
TEST_F(ItemControllerTest, QuickAddFliesInWithoutPanelOrGate) {
    eng::GameObject* cameraObject = mainScene->CreateObject("Camera");
    // The start of the flight is a world position, which needs a camera to become a screen point.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<eng::Camera>();
    item->touchAction = [&](ItemObject* o) { log.push_back("touched " + o->name()); };
    item->AddItem(0, Item("Soda"));
    stage->off_btn();

    // One world unit right of and two above the centre of a 1080 x 1920 screen.
    item->QuickAddItem(Item("Ball2"), {1, 2, 0}, 35);
    EXPECT_EQ(Slots(), (Lines{"Soda", "Ball2", "-", "-", "-"}));
    EXPECT_TRUE(Active("Ball2"));
    // Slot 0 is taken, so the flight goes to slot 1. The centre is 540,960 and a world unit spans
    // 100 pixels here: 540 + 100 = 640 and 960 + 200 = 1160.
    EXPECT_EQ(log, (Lines{"fly 1 from 640,1160 turned 35"}));

    // The caller promised a free slot; a full box keeps what it holds.
    for (int i = 2; i < 5; ++i) item->AddItem(i, Item("Knife"));
    item->QuickAddItem(Item("Key0"), {0, 0, 0}, 0);
    // AddItem accepts the same object in several slots, so one Knife fills 2, 3 and 4; the key
    // finds no room and is turned away with a logged error.
    EXPECT_EQ(Slots(), (Lines{"Soda", "Ball2", "Knife", "Knife", "Knife"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the item box is full"), std::string::npos) << errors[0];
}

TEST_F(ItemControllerTest, SceneBindingNamesTheItemByPath) {
    item->touch_item(std::string("StageBox/Ball2"));
    EXPECT_EQ(Slots(), (Lines{"Ball2", "-", "-", "-", "-"}));
    // Two different failures: the Door exists but is no item, while the second path leads to no
    // object. Both are logged and execution goes on.
    item->touch_item(std::string("StageBox/Door"));
    item->touch_item(std::string("StageBox/Nope"));
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'StageBox/Door'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("has no ItemObject"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no such object"), std::string::npos) << errors[1];
}

// Box picture and drag picture fall back separately: Ball1 sets its drag picture alone and still
// gets its own sprite for the box.
TEST_F(ItemControllerTest, ItemPicturesDefaultToTheObjectsOwnSprite) {
    ItemObject* plain = Item("Ball0");
    const eng::SpriteRef own = plain->GetComponent<eng::SpriteRenderer>()->sprite;
    ASSERT_TRUE(own);
    EXPECT_EQ(plain->itemSp, own);
    EXPECT_EQ(plain->itemDragSp, own);
    ItemObject* set = Item("Ball1");
    EXPECT_EQ(set->itemSp, own);
    EXPECT_EQ(set->itemDragSp->name, "panels/game_menu.svg#sound_off");
    EXPECT_FLOAT_EQ(set->dragImgScale, 2);
    // An item with no picture to fall back on keeps an empty one, and no error results.
    EXPECT_FALSE(Item("Soda")->itemSp);
}

// Actions and slots point at objects of the stage, so neither may survive its unloading.
TEST_F(ItemControllerTest, EveryStageLoadStartsWithAnEmptyBox) {
    item->touch_item(Item("Ball0"));
    item->AddAction(Object("Door"), ItemType::Ball0);
    UnloadStage();
    LoadStage("A7");
    EXPECT_EQ(Slots(), (Lines{"-", "-", "-", "-", "-"}));
    EXPECT_TRUE(item->dropActions.empty());
    // The lookup by name finds the newly loaded object, which is active although its predecessor
    // was picked up.
    EXPECT_TRUE(Active("Ball0"));
}

// The name after "item:" is matched against the item type. Picking the item up switches its object
// off, so the same name then resolves to null with an error text.
TEST_F(ItemControllerTest, ScriptsNameAnActivePickUpByItsKind) {
    std::string error;
    EXPECT_EQ(eng::TargetResolver::Resolve("item:Soda", &error), Object("Soda")) << error;
    item->touch_item(Item("Soda"));
    EXPECT_EQ(eng::TargetResolver::Resolve("item:Soda", &error), nullptr);
    EXPECT_NE(error.find("no active pick-up of item type Soda"), std::string::npos) << error;
}
