// The stage kit: what every stage scene gets from the stage root and the script base, and what
// the loader refuses before a stage can be played.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/platform/services.h"
#include "engine/render/sprite.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/shell/Define.h"
#include "game/stage/ScStage.h"
#include "game/stage/ScStageBase.h"

namespace {

// A script with one required reference, one required list and an event it listens to.
class KitProbe : public ScStageBase {
public:
    // The loader fills door and keys from the scene text under the names registered below. A probe
    // added with AddComponent skips that check, so there both stay unset and the script still
    // runs.
    eng::GameObject* door = nullptr;
    std::vector<eng::GameObject*> keys;
    // It is not among the registered fields, so a test assigns it by hand. That has to happen
    // before the frame that runs Prepare, which reads it once; while it is null, nothing is
    // subscribed.
    eng::CallbackList<int>* bell = nullptr;
    int rung = 0;
    int prepared = 0;

private:
    void Prepare() override {
        ++prepared;
        // Subscribing through the script base rather than on the list itself ties the subscription
        // to the script's life. The callback holds this, so a ring after the script is destroyed
        // would write to freed memory.
        if (bell) Subscribe(*bell, [this](int n) { rung += n; });
    }
};
ENG_REGISTER(KitProbe, [](auto& t) {
    t.Base("ScStageBase").Required("door", &KitProbe::door).Required("keys", &KitProbe::keys);
});

// A script that cannot do without a picture, alone and in a list.
class SpriteProbe : public ScStageBase {
public:
    eng::SpriteRef blank;
    std::vector<eng::SpriteRef> frames;
};
ENG_REGISTER(SpriteProbe, [](auto& t) {
    t.Base("ScStageBase").Required("blank", &SpriteProbe::blank).Required("frames", &SpriteProbe::frames);
});

class StageKit : public testing::Test {
protected:
    eng::Runtime runtime;

    void SetUp() override {
        eng::Platform::Install(eng::MakeHeadlessPlatform());
        runtime.assetRoots = {ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
        eng::Sprites::Reload();
    }
    // The runtime is a member and outlives TearDown, so the scenes are cleared by hand first.
    // Otherwise their objects would be destroyed after the platform had been taken away.
    void TearDown() override {
        runtime.scenes.Clear();
        eng::Platform::Install(nullptr);
    }

    // Parses text that must be refused and hands back the loader's message. The expectation is not
    // fatal: if the scene does load, the test is marked failed but the caller still gets whatever
    // the error string holds. The label StageZ9.json is only passed in for the messages; no such
    // file is read.
    std::string LoadError(const std::string& text) {
        std::string error;
        auto scene = eng::SceneLoader::ParseScene("StageZ9", text, "StageZ9.json", &error);
        EXPECT_FALSE(scene) << "loaded: " << text;
        return error;
    }
};

TEST_F(StageKit, RequiredReferencesAreNamedWhenMissing) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // Each message is looked for as a substring. The first two cases pin the whole text, with
    // file, object and field, while the others pin only the part that matters to them. A required
    // list is refused when it is absent, when it is empty and when one element is null.
    const Case cases[] = {
        {R"("keys": ["StageBox"])", "StageZ9.json: StageRoot: KitProbe.door: required, but the scene does not set it"},
        {R"("door": "StageBox")", "StageZ9.json: StageRoot: KitProbe.keys: required, but the scene does not set it"},
        {R"("door": "StageBox", "keys": [])", "KitProbe.keys: required"},
        {R"("door": "StageBox", "keys": ["StageBox", null])", "KitProbe.keys: required, but the scene does not set it (or leaves an element empty)"},
    };
    for (const Case& c : cases) {
        // The fields are spliced in after the type, so the first case becomes {"prefab":
        // "StageRoot", "components": [{"type": "KitProbe", "keys": ["StageBox"]}]}. Each case
        // leaves just one field wrong, so the message can only be about that one.
        const std::string error = LoadError(std::string(R"({"prefab": "StageRoot", "components": [{"type": "KitProbe", )") +
                                            c.fields + "}]}");
        EXPECT_NE(error.find(c.message), std::string::npos) << c.fields << "\n" << error;
    }
}

TEST_F(StageKit, RequiredSpritesAreNamedWhenMissing) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // A sprite written as null counts as not set, the same as one left out. In the last case the
    // first frame is valid, so one null among good elements is enough to refuse the list.
    const Case cases[] = {
        {R"("frames": ["pombo/pombo.svg#pombo_wait_0"])", "SpriteProbe.blank: required, but the scene does not set it"},
        {R"("blank": null, "frames": ["pombo/pombo.svg#pombo_wait_0"])", "SpriteProbe.blank: required"},
        {R"("blank": "pombo/pombo.svg#pombo_wait_0", "frames": ["pombo/pombo.svg#pombo_wait_0", null])", "SpriteProbe.frames: required"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(std::string(R"({"prefab": "StageRoot", "components": [{"type": "SpriteProbe", )") +
                                            c.fields + "}]}");
        EXPECT_NE(error.find(c.message), std::string::npos) << c.fields << "\n" << error;
    }
}

TEST_F(StageKit, AStageSceneExtendsTheStageRoot) {
    std::string error;
    // The script names StageBox/Door before the children that create it, so references must be
    // resolved once the whole tree exists. StageBox and pombo carry "extend" and change objects
    // the prefab already has; Door does not, so it is added as a new child.
    auto scene = eng::SceneLoader::ParseScene("StageZ9", R"({"prefab": "StageRoot",
        "components": [{"type": "KitProbe", "door": "StageBox/Door", "keys": ["StageBox/Door"]}],
        "children": [{"name": "StageBox", "extend": true, "position": [0, -400], "children": [
            {"name": "pombo", "extend": true, "position": [-300, 38]},
            {"name": "Door", "position": [300, 0]}]}]})",
                                                  "StageZ9.json", &error);
    ASSERT_TRUE(scene) << error;
    eng::GameObject* root = scene->FindName("StageRoot");
    ASSERT_TRUE(root);
    auto* stage = root->GetComponent<ScStage>();
    // These are assertions because the lines below dereference the pointers. The text lists only
    // KitProbe, so the other components have to come from the prefab.
    ASSERT_TRUE(stage && root->GetComponent<ItemController>() && root->GetComponent<HintController>());
    ASSERT_TRUE(stage->stageBox && stage->pombo && stage->stageEnd && stage->stageRender);
    // One stage box, the prefab's, now holding the hero, the end marker and the door.
    EXPECT_EQ(root->transform().children().size(), 2u);
    EXPECT_FLOAT_EQ(stage->stageBox->transform().localPosition().y, -400);
    EXPECT_FLOAT_EQ(stage->pombo->transform().localPosition().x, -300);
    // Comparing pointers shows that the door went into the very box the stage refers to. A second
    // object named StageBox would pass a check by name, and would also raise the root's child
    // count from 2 to 3.
    EXPECT_EQ(root->GetComponent<KitProbe>()->door->parent(), stage->stageBox);

    // The two opposite mistakes: extending a child the prefab does not have, and adding one under
    // a name it already uses. Only the start of the message is pinned, the part that tells where
    // the mistake is.
    for (const char* broken : {
             R"({"prefab": "StageRoot", "children": [{"name": "StageBux", "extend": true}]})",
             R"({"prefab": "StageRoot", "children": [{"name": "StageBox", "extend": false}]})",
         }) {
        std::string message = LoadError(broken);
        EXPECT_NE(message.find("StageZ9.json: StageRoot: "), std::string::npos) << message;
    }
}

TEST_F(StageKit, HintsAreWrittenInFiveLanguages) {
    std::string error;
    auto scene = eng::SceneLoader::ParseScene("StageZ9", R"({"prefab": "StageRoot", "components": [
        {"type": "HintController", "hints": [{"en": "Look up", "ja": "上", "zh": "上面", "es": "Arriba", "ko": "위"}]}]})",
                                                  "StageZ9.json", &error);
    ASSERT_TRUE(scene) << error;
    auto* hints = scene->FindName("StageRoot")->GetComponent<HintController>();
    ASSERT_EQ(hints->hints.size(), 1u);
    EXPECT_EQ(hints->hints[0].word.spanish(), "Arriba");
    // The text says nothing of isPass, so this pins its default.
    EXPECT_FALSE(hints->hints[0].isPass);

    // The same hint without "ko". The message carries the hint's index in the list, here [0], so
    // that one bad entry can be found among many.
    const std::string missing = LoadError(R"({"prefab": "StageRoot", "components": [
        {"type": "HintController", "hints": [{"en": "Look up", "ja": "上", "zh": "上面", "es": "Arriba"}]}]})");
    EXPECT_NE(missing.find("HintController.hints: [0]: the text in \"ko\" is missing"), std::string::npos) << missing;
    // All five languages are present here, so the extra "fr" is the only thing left to refuse.
    const std::string unknown = LoadError(R"({"prefab": "StageRoot", "components": [
        {"type": "HintController", "hints": [{"en": "a", "ja": "a", "zh": "a", "es": "a", "ko": "a", "fr": "a"}]}]})");
    EXPECT_NE(unknown.find("unknown language \"fr\""), std::string::npos) << unknown;
}

// What a stage script listens to outside its scene stops reaching it when the stage goes.
TEST_F(StageKit, SubscriptionsEndWithTheStage) {
    // The list belongs to the test and not to the scene, so it survives the unload and can be
    // asked afterwards whether anyone is still subscribed.
    eng::CallbackList<int> bell;
    eng::Scene* stageScene = runtime.scenes.CreateScene("StageZ9");
    eng::GameObject* root = stageScene->CreateObject("StageRoot");
    root->AddComponent<ItemController>();
    root->AddComponent<HintController>();
    auto* probe = root->AddComponent<KitProbe>();
    // Set before the first frame, because Prepare looks at bell once and would not notice it
    // later.
    probe->bell = &bell;
    runtime.Frame(1.0 / 60);
    ASSERT_EQ(probe->prepared, 1);
    bell.Invoke(2);
    EXPECT_EQ(probe->rung, 2);
    // The frame after this request lets the unload finish before the list is checked. From then on
    // probe points to a destroyed object, so only bell may be used.
    runtime.scenes.UnloadSceneAsync("StageZ9");
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(bell.empty());
}

// Every stage scene the game ships is a stage root with a script, and its hints read in every
// language the game speaks (the tutorial alone has none).
TEST_F(StageKit, EveryShippedStageSceneLoadsWithItsHints) {
    int stages = 0;
    // The iterator does not descend into subfolders, so only scenes directly in this folder are
    // covered. A new stage scene put here is picked up without touching the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ROLLWICK_SOURCE_ASSETS) + "/scenes")) {
        const std::string file = entry.path().filename().string();
        // Finding the prefix at position 0 means the name starts with it; a name with "Stage"
        // further in is skipped.
        if (file.rfind("Stage", 0) != 0 || entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        ++stages;
        std::string error;
        auto scene = eng::SceneLoader::LoadScene(name, &error);
        // This ends the whole test, not just this round, so scenes later in the folder's order go
        // unchecked until this one loads.
        ASSERT_TRUE(scene) << error;
        eng::GameObject* root = scene->FindName("StageRoot");
        ASSERT_TRUE(root) << file << ": the root is not the StageRoot prefab";
        EXPECT_TRUE(root->GetComponent<ScStageBase>()) << file << ": no stage script";
        auto* hints = root->GetComponent<HintController>();
        ASSERT_TRUE(hints) << file;
        // Dropping the five letters of "Stage" leaves the stage's id: "StageZ9" gives "Z9", which
        // is then turned into the stage number.
        const int stageNum = Define::GetStageNum(name.substr(5));
        if (stageNum == 1)
            EXPECT_TRUE(hints->hints.empty()) << file;
        else
            EXPECT_FALSE(hints->hints.empty()) << file << ": a stage needs hints";
        std::string warning;
        for (const char* language : {"en", "ja", "zh-TW", "es", "ko"}) {
            // Reading a hint takes no language argument, so the override must be in place first.
            // The fonts are set up again after each switch, before any glyph is looked up.
            ASSERT_TRUE(eng::Platform::Get().SetLanguageOverride(language, &warning)) << warning;
            ASSERT_TRUE(eng::Fonts::Init(&error)) << error;
            for (const HintObject& hint : hints->hints) {
                EXPECT_FALSE(hint.word.data().empty()) << file << " " << language;
                // The result lists the characters the font cannot draw, so an empty string means
                // the hint shows in full.
                EXPECT_EQ(eng::MissingGlyphs(hint.word.data(), eng::FontWeight::Regular), std::u32string())
                    << file << " " << language << ": " << hint.word.data();
            }
        }
        eng::Platform::Get().SetLanguageOverride("", &warning);
    }
    // Without a lower bound the test would pass having checked nothing, for instance if the name
    // filter stopped matching.
    EXPECT_GE(stages, 4);
}

}  // namespace
