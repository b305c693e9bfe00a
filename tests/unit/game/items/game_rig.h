#pragma once
// What the item, item box and panel rigs share: a runtime with audio on a headless platform
// in English, an empty store, the design-sized screen, the sprite catalogue of the asset
// folders given, and the sound lines and logged errors collected. A test fails if the game
// logged an error, unless it checks its errors itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/platform/services.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "game/shell/Common.h"
#include "game/shell/ScIndex.h"

using Lines = std::vector<std::string>;

class GameRig : public testing::Test {
protected:
    eng::Runtime runtime;
    eng::Audio audio{runtime};
    Lines log;
    Lines errors;
    int listener = 0;
    // Off for tests that provoke errors and check them themselves.
    bool failOnErrors = true;

    void BeginGame(std::vector<std::string> assetRoots) {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        eng::Platform::Get().SetLanguageOverride("en", nullptr);
        eng::Prefs::DeleteAll();
        eng::Screen::Set(1080, 1920);
        runtime.assetRoots = std::move(assetRoots);
        eng::Sprites::Reload();
        listener = eng::Events::AddListener([this](double, const std::string& line) {
            if (line.rfind("sound ", 0) == 0) log.push_back(line);
        });
        eng::Log::SetErrorListener([this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override {
        eng::Events::RemoveListener(listener);
        eng::Log::SetErrorListener(nullptr);
        Common::playingBaseStageIdSource = nullptr;
        ScIndex::instance = nullptr;
        runtime.scenes.Clear();
        eng::Prefs::DeleteAll();
        eng::Platform::Install(nullptr);
        if (failOnErrors) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
};
