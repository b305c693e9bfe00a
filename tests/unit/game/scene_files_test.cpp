// The game's scene and prefab files under the scene formatter: formatting keeps what they load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_format.h"
#include "engine/core/scene_loader.h"
#include "game/shell/ScIndex.h"

namespace fs = std::filesystem;

namespace {

// Renders one field's value as text, recursing through records and lists. An object reference
// becomes its scene path rather than an address, so two separate loads of the same scene can give
// equal text. Levels 0 to 8 are written out and anything nested deeper becomes "...", which means
// a difference down there does not show.
std::string ViewText(const eng::FieldView& v, int depth = 0) {
    if (depth > 8) return "...";
    if (v.record && v.recordInstance) {
        std::string out = "{";
        for (const eng::FieldInfo& f : v.record->fields)
            out += f.name + "=" + ViewText(f.view(eng::FieldOwner{nullptr, v.recordInstance}), depth + 1) + " ";
        return out + "}";
    }
    if (v.size && v.element) {
        std::string out = "[";
        for (size_t i = 0, n = v.size(); i < n; ++i) out += ViewText(v.element(i), depth + 1) + " ";
        return out + "]";
    }
    if (v.object) return "@" + v.object->Path();
    return v.text;
}

// Walks the base types first, recursively, so inherited fields come before the type's own and the
// order is the same for every load.
void Fields(const eng::TypeInfo& type, eng::Component* c, std::string& out) {
    for (const eng::TypeInfo* base : type.bases) Fields(*base, c, out);
    for (const eng::FieldInfo& f : type.fields) out += "  " + f.name + "=" + ViewText(f.view(eng::FieldOwner{c, nullptr})) + "\n";
}

// Everything a scene file sets: the tree, each transform, each component and its fields.
std::string Snapshot(const eng::Scene& scene) {
    std::string out;
    scene.ForEachObject([&](eng::GameObject& o) {
        const eng::Transform& t = o.transform();
        out += o.Path() + (o.activeSelf() ? "" : " (inactive)") + " tag=" + o.tag() + " layer=" + std::to_string(o.layer()) +
               " at " + eng::Log::Join(t.localPosition().x, ",", t.localPosition().y, ",", t.localPosition().z) + " turn " +
               eng::Log::Join(t.localRotation()) + " scale " +
               eng::Log::Join(t.localScale().x, ",", t.localScale().y, ",", t.localScale().z) + "\n";
        for (const auto& c : o.components()) {
            out += " " + c->TypeName() + (c->enabled() ? "" : " (off)") + "\n";
            // A component without type information adds only its name and on/off state; its fields
            // are not compared.
            if (c->typeInfo()) Fields(*c->typeInfo(), c.get(), out);
        }
    });
    return out;
}

// Folds both outcomes into one string, a snapshot or "error: " plus the message, so the caller can
// compare two loads directly.
std::string Load(const std::string& text, const std::string& label) {
    std::string error;
    std::unique_ptr<eng::Scene> scene = eng::SceneLoader::ParseScene("Probe", text, label, &error);
    return scene ? Snapshot(*scene) : "error: " + error;
}

std::vector<fs::path> SceneFiles() {
    std::vector<fs::path> files;
    for (const char* dir : {"scenes", "prefabs"})
        for (const auto& entry : fs::directory_iterator(fs::path(ROLLWICK_SOURCE_ASSETS) / dir))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes each run visit the files in the
    // same sequence.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(SceneFiles, FormattingKeepsWhatEveryFileLoads) {
    eng::Runtime runtime;
    runtime.assetRoots = {ROLLWICK_BUILD_ASSETS, ROLLWICK_SOURCE_ASSETS};
    // The panels' buttons bind to the main controller: one that never starts stands in for Main's.
    eng::GameObject* hub = runtime.scenes.CreateScene("Hub")->CreateObject("Index");
    // Switched off before the controller is added, so the component joins an object that is
    // already inactive.
    hub->SetActive(false);
    hub->AddComponent<ScIndex>();
    std::vector<fs::path> files = SceneFiles();
    // Without this, an empty asset folder would let the loop pass having checked nothing.
    ASSERT_GT(files.size(), 10u);
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const std::string label = file.filename().string();
        std::string formatted, error;
        ASSERT_TRUE(eng::FormatSceneText(text.str(), label, formatted, &error)) << error;
        std::string before = Load(text.str(), label), after = Load(formatted, label);
        // Two loads that fail with the same message would compare equal below, so the unformatted
        // text must first be shown to load.
        EXPECT_EQ(before.rfind("error: ", 0), std::string::npos) << before;
        EXPECT_EQ(before, after) << label << " loads differently once formatted";
        // The formatter's own output has to be a fixed point: a second pass changes nothing.
        std::string again;
        ASSERT_TRUE(eng::FormatSceneText(formatted, label, again, &error)) << error;
        EXPECT_EQ(again, formatted) << label << ": formatting twice differs";
    }
}
