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
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "game/items/ItemController.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"


// A main scene reduced to what items and hints reach through the main controller (its sound,
// its state, its backdrop), and the fixture stage tests/assets/scenes/ItemsTestStage.json
// loaded under a real stage scene name. The controller sits on an inactive object: its
// start-up wants the whole main scene. Sounds and the main scene's panels are recorded in
// `log`, in the order they happen.
class ItemsRig : public GameRig {
protected:
    static constexpr double kFrame = 1.0 / 60;

    eng::Scene* mainScene = nullptr;
    ScIndex* index = nullptr;
    eng::Scene* stageScene = nullptr;
    ScStage* stage = nullptr;
    ItemController* item = nullptr;

    void SetUp() override {
        failOnErrors = false;  // the tests read `errors` themselves
        BeginGame({ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS});

        mainScene = runtime.scenes.CreateScene("Main");
        eng::GameObject* holder = mainScene->CreateObject("Index");
        holder->SetActive(false);
        index = holder->AddComponent<ScIndex>();
        ScIndex::instance = index;
        Common::playingBaseStageIdSource = [] { return ScIndex::instance ? ScIndex::instance->playingBaseStageId : std::string(); };
        auto* se = holder->AddComponent<SoundSe>();
        for (const char* key : {"drop", "open", "close", "touch"}) {
            std::string error;
            eng::AudioClip* clip = audio.LoadClip(key, &error);
            EXPECT_NE(clip, nullptr) << error;
            se->clips.push_back({key, clip, 1});
        }
        index->se = se;
        Common::SetInit();

        ItemController::openNewItemPanelHook = [this](int i) { log.push_back("item panel " + std::to_string(i)); };
        ItemController::openMessagePanelHook = [this](const std::string& text) { log.push_back("message " + text); };
        ItemController::movePossessItemHook = [this](int i, eng::Vec2 screen, float angleZ) {
            std::ostringstream line;
            line << "fly " << i << " from " << screen.x << "," << screen.y << " turned " << angleZ;
            log.push_back(line.str());
        };
    }

    void TearDown() override {
        ItemController::openNewItemPanelHook = nullptr;
        ItemController::openMessagePanelHook = nullptr;
        ItemController::movePossessItemHook = nullptr;
        GameRig::TearDown();
    }

    // Loads the fixture stage as "Stage" + id, as the main controller's ChangeStage would,
    // and releases it for play.
    void LoadStage(const std::string& id) {
        index->playingStage = Define::GetStageNum(id);
        index->playingBaseStageId = id;
        std::ifstream in(std::string(ROLLWICK_TEST_ASSETS) + "/scenes/ItemsTestStage.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto scene = eng::SceneLoader::ParseScene("Stage" + id, text.str(), "ItemsTestStage.json", &error);
        ASSERT_NE(scene, nullptr) << error;
        stageScene = runtime.scenes.AddScene(std::move(scene));
        stage = index->scStage;
        ASSERT_NE(stage, nullptr);
        item = stage->itemController();
        ASSERT_NE(item, nullptr);
        Run(kFrame);
        stage->on_btn();
    }

    void UnloadStage() {
        runtime.scenes.UnloadSceneAsync(stageScene->name());
        Run(2 * kFrame);
        stageScene = nullptr;
        stage = nullptr;
        item = nullptr;
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.Frame(kFrame);
    }

    eng::GameObject* Object(const std::string& name) const {
        eng::Transform* t = stage->gameObject().transform().Find("StageBox/" + name);
        EXPECT_NE(t, nullptr) << name;
        return t ? &t->gameObject() : nullptr;
    }
    template <class T>
    T* Get(const std::string& name) const {
        eng::GameObject* o = Object(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};
