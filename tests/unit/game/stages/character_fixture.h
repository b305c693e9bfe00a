#pragma once
// A runtime with the game's assets and sound: SoundSe behind a bare ScIndex, so the event line
// "sound KEY" tells what a character played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/shell/Common.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

struct CharacterTest : ::testing::Test {
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("Characters");
    std::vector<std::string> events;
    std::vector<std::string> errors;
    ScIndex index;  // never attached: only its `se` is read
    int listener = 0;
    bool wasSound = Common::isSound;

    void SetUp() override {
        runtime.assetRoots = {ROLLWICK_SOURCE_ASSETS, ROLLWICK_BUILD_ASSETS};
        eng::SkeletonData::ClearCache();
        Common::isSound = true;
        listener = eng::Events::AddListener([this](double, const std::string& line) { events.push_back(line); });
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override {
        if (ScIndex::instance == &index) ScIndex::instance = nullptr;
        Common::isSound = wasSound;
        eng::Events::RemoveListener(listener);
        eng::Log::SetErrorListener(nullptr);
        eng::SkeletonData::ClearCache();
    }

    // Installs SoundSe with the keys given, as the main scene would.
    void WithSound(std::initializer_list<const char*> keys) {
        auto* se = scene->CreateObject("Sound")->AddComponent<SoundSe>();
        for (const char* key : keys) {
            std::string error;
            eng::AudioClip* clip = eng::AudioClip::Load(key, &error);
            ASSERT_TRUE(clip) << error << "\n(the sounds are made by the build's sounds target)";
            se->clips.push_back({key, clip, 1});
        }
        index.se = se;
        ScIndex::instance = &index;
    }
    int Count(const std::string& line) const { return int(std::count(events.begin(), events.end(), line)); }
    void Step(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) runtime.Frame(1.0 / 60);
    }
};
