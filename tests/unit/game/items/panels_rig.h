/*
 * Brings up the four item panels over a live stage, so that panel tests can drive them frame by
 * frame. SetUp loads the main scene, publishes its controller through ScIndex::instance, caches
 * the panels, sets them up and then loads a stage, whose item controller becomes `items`. The
 * controller has to be published first, because the stage id that Common hands out is read through
 * it. TearDown drops the panel hook and leaves the rest to the base rig.
 */
#pragma once
#include <gtest/gtest.h>

#include "game_rig.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/items/ItemPanel.h"
#include "game/items/MessagePanel.h"
#include "game/items/PresentationPanel.h"
#include "game/items/ScopeBase.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"


// The reduced main scene PanelsMain (controller, sounds, item slots, both backdrops and the
// four panel prefabs where the main scene draws them) and a stage scene holding the test
// pick-ups (prefab PanelsStage). Sounds and the stage hooks land in `log` as they happen.
class PanelsRig : public GameRig {
protected:
    ScIndex* index = nullptr;
    ItemPanel* itemPanel = nullptr;
    MessagePanel* messagePanel = nullptr;
    PresentationPanel* presentationPanel = nullptr;
    ScopeBase* scope = nullptr;
    ItemController* items = nullptr;
    // Run reads this at each step, so a test may set a coarser or finer frame.
    double frame = 1.0 / 60;

    void SetUp() override {
        BeginGame({ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS, ROLLWICK_TEST_ASSETS});

        std::string error;
        eng::Scene* main = runtime.scenes.LoadScene("PanelsMain", &error);
        ASSERT_NE(main, nullptr) << error;
        index = Get<ScIndex>(main, "Index");
        ASSERT_NE(index, nullptr);
        ScIndex::instance = index;
        // Looks the id up at each call, so a stage loaded later is seen without setting the source
        // again.
        Common::playingBaseStageIdSource = [] { return ScIndex::instance ? ScIndex::instance->playingBaseStageId : std::string(); };
        Common::SetInit();
        itemPanel = Get<ItemPanel>(main, "Canvas/ItemPanel");
        messagePanel = Get<MessagePanel>(main, "Canvas/MessagePanel");
        presentationPanel = Get<PresentationPanel>(main, "Canvas/PresentationPanel");
        scope = Get<ScopeBase>(main, "Canvas/ScopeBase");
        ASSERT_TRUE(itemPanel && messagePanel && presentationPanel && scope);
        // The controller's start-up order: backdrops hidden, then the panels set up.
        index->whiteBase->gameObject().SetActive(false);
        index->whiteBaseFront->gameObject().SetActive(false);
        itemPanel->Init();
        messagePanel->Init();
        presentationPanel->Init();
        scope->Init();
        ItemPanel::possessItemHook = [this](int i) { log.push_back("possess " + std::to_string(i)); };
        LoadStage("A2");
    }

    void TearDown() override {
        // The hook is static and captures this fixture; left in place, a call from a later test
        // would write to a destroyed log.
        ItemPanel::possessItemHook = nullptr;
        GameRig::TearDown();
    }

    void LoadStage(const std::string& id) {
        // Set before the prefab is instantiated, so that whatever the stage reads while it comes
        // to life already names this stage.
        index->playingBaseStageId = id;
        index->playingStage = Define::GetStageNum(id);
        std::string error;
        eng::Scene* stage = runtime.scenes.CreateScene("Stage" + id);
        ASSERT_NE(eng::SceneLoader::Instantiate("PanelsStage", nullptr, stage, &error), nullptr) << error;
        ASSERT_NE(index->scStage, nullptr);
        items = index->scStage->gameObject().GetComponent<ItemController>();
        Run(frame);
        index->scStage->on_btn();
    }

    ItemObject* Pickup(const std::string& name) const {
        eng::Transform* t = index->scStage->transform().Find(name);
        return t ? t->gameObject().GetComponent<ItemObject>() : nullptr;
    }

    void Run(double seconds) {
        // Rounds up to whole frames. The 1e-9 keeps rounding in the summed time from adding one
        // more: 0.3 s at 1/60 gives 18 frames, not 19.
        for (double t = 0; t < seconds - 1e-9; t += frame) runtime.Frame(frame);
    }

    template <class T>
    static T* Get(eng::Scene* scene, const std::string& path) {
        // A wrong path fails the test here, while a missing component just gives null, which
        // SetUp's own asserts catch.
        eng::GameObject* o = scene->FindPath("PanelsMain/" + path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }

    // False for null, and for an object that is on itself but sits under a parent that is off.
    static bool Active(const eng::Component* c) { return c && c->gameObject().activeInHierarchy(); }
};
