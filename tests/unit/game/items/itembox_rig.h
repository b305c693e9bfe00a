#pragma once
#include <gtest/gtest.h>

#include "game_rig.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/items/ItemPanel.h"
#include "game/items/MessagePanel.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"


// The reduced main scene ItemBoxTestMain (camera, controller, sounds, the five slots, the
// cross, the item and message panels) and the stage ItemBoxTestStage loaded under a real stage
// name. Pointers take the real path (the input's driver, the UI raycaster, the router).
// Sounds and the stage's drag callbacks land in `log`, in the order they happen.
class ItemBoxRig : public GameRig {
protected:
    static constexpr double kFrame = 1.0 / 60;

    eng::Input input{runtime};
    eng::PhysicsWorld physics{runtime};
    ScIndex* index = nullptr;
    ScStage* stage = nullptr;
    ItemController* item = nullptr;

    void SetUp() override {
        BeginGame({ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS, ROLLWICK_TEST_ASSETS});

        std::string error;
        eng::Scene* main = runtime.scenes.LoadScene("ItemBoxTestMain", &error);
        ASSERT_NE(main, nullptr) << error;
        index = main->FindPath("ItemBoxTestMain/Index")->GetComponent<ScIndex>();
        ScIndex::instance = index;
        Common::playingBaseStageIdSource = [] { return ScIndex::instance ? ScIndex::instance->playingBaseStageId : std::string(); };
        Common::SetInit();
        // The controller's start-up, as far as the box takes part in it.
        index->whiteBase->gameObject().SetActive(false);
        index->whiteBaseFront->gameObject().SetActive(false);
        index->itemPanel->Init();
        index->messagePanel->Init();
        LoadStage("A6");
    }

    void TearDown() override {
        GameRig::TearDown();
    }

    void LoadStage(const std::string& id) {
        index->playingStage = Define::GetStageNum(id);
        index->playingBaseStageId = id;
        std::ifstream in(std::string(ROLLWICK_TEST_ASSETS) + "/scenes/ItemBoxTestStage.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto scene = eng::SceneLoader::ParseScene("Stage" + id, text.str(), "ItemBoxTestStage.json", &error);
        ASSERT_NE(scene, nullptr) << error;
        runtime.scenes.AddScene(std::move(scene));
        stage = index->scStage;
        ASSERT_NE(stage, nullptr);
        item = stage->itemController();
        item->dragStartAction = [this](ItemObject* o) { log.push_back("drag start " + Name(o)); };
        item->dragEndAction = [this](ItemObject* o) {
            log.push_back("drag end " + Name(o) + (stage->stageInteractable ? "" : " (box off)"));
        };
        Run(kFrame);
        // Where the background's entrance would have slid the stage in.
        stage->stageBox->transform().SetLocalPosition({0, -420, 0});
        stage->on_btn();
    }

    static std::string Name(ItemObject* o) { return o ? ToString(o->itemType) : "nothing"; }

    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.Frame(kFrame);
    }

    ItemBoxBtn* Slot(int i) const { return index->itemBoxBtns[size_t(i)]; }
    ItemObject* Pickup(const std::string& name) const {
        eng::Transform* t = stage->transform().Find("StageBox/" + name);
        return t ? t->gameObject().GetComponent<ItemObject>() : nullptr;
    }
    eng::GameObject* Target(const std::string& name) const {
        return &stage->transform().Find("StageBox/" + name)->gameObject();
    }
    // An item in slot i, popped in as after its item panel.
    void Give(int i, const std::string& name) {
        item->AddItem(i, Pickup(name));
        Slot(i)->PossessItem();
        Run(0.4);
    }

    eng::Vec2 SlotCentre(int i) const { return Slot(i)->GetComponent<eng::RectTransform>()->ScreenCenter(); }
    static eng::Vec2 Screen(eng::Vec3 p) { return {p.x, p.y}; }
    bool Shown(eng::Image* image) const { return image->gameObject().activeInHierarchy(); }

    // The finger on slot i, moved in steps to `to`, left held there.
    void Press(int i, eng::Vec2 to, int steps = 6) {
        const eng::Vec2 from = SlotCentre(i);
        input.driver().Down(0, from);
        Run(kFrame);
        for (int s = 1; s <= steps; ++s) {
            input.driver().Move(0, eng::Vec2::Lerp(from, to, float(s) / float(steps)));
            Run(kFrame);
        }
    }
    void Release(eng::Vec2 at) {
        input.driver().Up(0, at);
        Run(kFrame);
    }
    // Carries slot i's item so that its drop point (160 px above the finger) lands on `dropAt`.
    void Carry(int i, eng::Vec2 dropAt) {
        const eng::Vec2 finger = dropAt - eng::Vec2{0, 160};
        Press(i, finger);
        Release(finger);
    }
};
