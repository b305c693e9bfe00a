#pragma once
// The real main scene over small stage scenes of our own: a floor, the hero and, on the
// tutorial stage, a wall for its rewind to bump into. No stage script: a test clears a stage
// through its root (ScStage.SetStageClear) and fails it by showing the mistake page, as a
// script would. Written next to the real assets, in a folder of this test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../items/game_rig.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/flow/StageFlow.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"

class FlowRig : public GameRig {
protected:
    static constexpr double kFrame = 1.0 / 60;

    eng::Input input{runtime};
    eng::PhysicsWorld physics{runtime};
    ScIndex* index = nullptr;
    StageFlow* flow = nullptr;
    // Event lines since the start, "flow Playing" and the like.
    Lines events;

    // Stage ids written as scenes; any other stage's scene is missing.
    static inline const char* const kStages[] = {"A1", "A7", "A6", "A10", "B1", "C4", "C10", "B101", "A102"};

    // The main scene with this much progress stored; the top page is up when it returns.
    void StartGame(int clearedStageNum, int experiencedNum = 4) {
        // Again within one test: a player who starts the game afresh.
        if (index) {
            eng::Events::RemoveListener(m_events);
            eng::Events::RemoveListener(listener);
            runtime.scenes.Clear();
            ScIndex::instance = nullptr;
            index = nullptr;
            flow = nullptr;
            events.clear();
        }
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::path(::testing::TempDir()) /
                ("rollwick_flow_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "scenes");
        for (const char* id : kStages) WriteStage(id);
        // The game's own assets, but of its scenes only the main scene and the ending: the
        // shipped stages must not stand in for the ones this rig leaves out.
        const std::filesystem::path source = ROLLWICK_SOURCE_ASSETS;
        for (const auto& entry : std::filesystem::directory_iterator(source))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_symlink(entry.path(), m_dir / entry.path().filename());
        for (const char* scene : {"Main.json", "Ending.json"})
            std::filesystem::create_symlink(source / "scenes" / scene, m_dir / "scenes" / scene);
        BeginGame({m_dir.string(), ROLLWICK_BUILD_ASSETS});
        eng::Prefs::SetInt("ClearedStageNum", clearedStageNum);
        eng::Prefs::SetInt("experiencedNum", experiencedNum);
        m_events = eng::Events::AddListener([this](double, const std::string& line) { events.push_back(line); });
        std::string error;
        ASSERT_NE(runtime.scenes.LoadScene("Main", &error), nullptr) << error;
        index = ScIndex::instance;
        ASSERT_NE(index, nullptr);
        flow = index->GetComponent<StageFlow>();
        ASSERT_NE(flow, nullptr);
        Run(0.5);
    }

    void TearDown() override {
        eng::Events::RemoveListener(m_events);
        GameRig::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.Frame(kFrame);
    }
    // Plays on until the road is in `state`; false after `limit` seconds.
    bool Until(FlowState state, double limit = 10) {
        for (double t = 0; t < limit; t += kFrame) {
            if (flow->state == state) return true;
            runtime.Frame(kFrame);
        }
        return flow->state == state;
    }
    // A ball of the stage select, and the stage played up to the hero's release.
    void Play(int stageN) {
        index->touch_stage(stageN);
        ASSERT_TRUE(Until(FlowState::Playing)) << "stage " << stageN << " is " << ToString(flow->state);
    }
    // The stage script's clear: the hero rolls out to the goal.
    void ClearStage() {
        ASSERT_NE(index->scStage, nullptr);
        index->scStage->SetStageClear();
    }
    bool IsLoaded(const std::string& scene) const { return runtime.scenes.IsLoaded(scene); }

private:
    void WriteStage(const std::string& id) {
        const bool tutorial = Define::IsTutorialStage(Define::GetStageNum(id));
        std::ofstream(m_dir / "scenes" / ("Stage" + id + ".json"))
            << R"({"name": "StageRoot", "scale": 0.01, "components": [)"
            << R"({"type": "ScStage", "stageBox": "StageBox", "stageEnd": "StageBox/StageEnd", "pombo": "StageBox/pombo"},)"
            << R"({"type": "ItemController"}, {"type": "HintController"}],)"
            << R"( "children": [{"name": "StageBox", "position": [0, -420], "children": [{"name": "StageEnd"},)"
            << R"({"name": "Floor", "position": [0, -50], "components": [{"type": "BoxCollider2D", "size": [3600, 100]}]},)"
            << (tutorial ? R"({"name": "Wall", "position": [-100, 0], "components": [{"type": "BoxCollider2D", "size": [80, 300], "offset": [0, 150]}]},)"
                         : "")
            << R"({"prefab": "Pombo", "name": "pombo", "position": [-420, 38]}]}]})";
    }

    std::filesystem::path m_dir;
    int m_events = 0;
};
