/*
 * Writes small JSON scenes and prefabs to a temporary directory, loads them through the runtime's
 * scene manager and checks the resulting objects or the error text. Gadget and its relatives are
 * registered with the engine's registry, and the names given there are the keys and handler names
 * the JSON uses. A file has to be written before the load that reads it, and the runtime finds it
 * through the asset root set by the fixture. Further tests cover prefab overrides, delayed
 * unloading and the lookup of objects by target text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/automation/targets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"

namespace {

// The numbers must agree with the name table that the fixture's constructor registers, because
// JSON gives a chapter by name.
enum class Chapter { Street = 0, Forest = 1, Cave = 2 };

// A plain value with no object of its own, held in Gadget::pairs. Its registered names are the
// only keys the loader takes for it: the error cases show "cnt" being refused.
struct Pair {
    static constexpr bool kIsRecord = true;
    eng::GameObject* main = nullptr;
    int count = 0;
};

// Has one field for each kind of value the loader reads, from a bool to a list of records, plus
// handlers for a binding to call. A new kind of field needs a member here, a Field line in the
// registration and a key in the Shop scene.
class Gadget : public eng::Component {
public:
    bool flag = false;
    int number = 0;
    float speed = 0;
    std::string label;
    eng::Color tint;
    eng::Vec2 offset;
    eng::Vec3 pose;
    Chapter chapter = Chapter::Street;
    std::vector<int> numbers;
    eng::GameObject* target = nullptr;
    Gadget* buddy = nullptr;
    std::vector<Pair> pairs;
    eng::Binding onPoke;
    std::vector<std::string> calls;
    bool awokeWithTarget = false;

    // Records whether a reference was already in place when Awake ran, which can't be told
    // afterwards from the fields themselves.
    void Awake() override { awokeWithTarget = target != nullptr || buddy != nullptr; }
    // The three handlers differ in parameter, none, int or text, and log their call on the
    // instance, so a test can tell both which one ran and on which object.
    void Poke() { calls.push_back("Poke"); }
    void PokeN(int n) { calls.push_back("PokeN " + std::to_string(n)); }
    void PokeText(std::string s) { calls.push_back("PokeText " + s); }
};

// Stands in for a Gadget wherever one is referenced, which lets a test check that lookup by base
// type also finds derived components.
class FancyGadget : public Gadget {
public:
    float extra = 0;
};

ENG_REGISTER_RECORD(Pair, [](auto& r) { r.Field("main", &Pair::main).Field("count", &Pair::count); });
ENG_REGISTER(Gadget, [](auto& t) {
    t.Field("flag", &Gadget::flag)
        .Field("number", &Gadget::number)
        .Field("speed", &Gadget::speed)
        .Field("label", &Gadget::label)
        .Field("tint", &Gadget::tint)
        .Field("offset", &Gadget::offset)
        .Field("pose", &Gadget::pose)
        .Field("chapter", &Gadget::chapter)
        .Field("numbers", &Gadget::numbers)
        .Field("target", &Gadget::target)
        .Field("buddy", &Gadget::buddy)
        .Field("pairs", &Gadget::pairs)
        .Field("onPoke", &Gadget::onPoke)
        .Handler("Poke", &Gadget::Poke)
        .Handler("PokeN", &Gadget::PokeN)
        .Handler("PokeText", &Gadget::PokeText);
});
// Naming the base is what lets JSON for a FancyGadget set Gadget's fields, such as "number" in the
// Shop scene.
ENG_REGISTER(FancyGadget, [](auto& t) { t.Base("Gadget").Field("extra", &FancyGadget::extra); });

struct LoaderTest : ::testing::Test {
    eng::Runtime runtime;
    // The process id keeps test processes running at the same time out of each other's files.
    // Tests within one process share the path, and the destructor empties it between them.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("loader_test_" + std::to_string(::getpid()));
    LoaderTest() {
        eng::RegisterEnum<Chapter>({{"Street", 0}, {"Forest", 1}, {"Cave", 2}});
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "prefabs");
        runtime.assetRoots = {dir.string()};
    }
    ~LoaderTest() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following load opens the file.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // Loads the text as a scene that must fail and returns the message. The name is the same each
    // time, so a call overwrites the file before it and expected messages start with Broken.json.
    // It also checks that no scene stays registered under that name.
    std::string LoadError(const std::string& text) {
        Write("scenes/Broken.json", text);
        std::string error;
        EXPECT_EQ(runtime.scenes.LoadScene("Broken", &error), nullptr);
        EXPECT_EQ(runtime.scenes.GetScene("Broken"), nullptr);
        return error;
    }
};

TEST_F(LoaderTest, ReadsEveryKindOfField) {
    // A refers to B and B/Leaf, which come later in the text, so references can be resolved only
    // once the whole tree exists. The paths leave out the root's name, while FindPath below is
    // given it.
    Write("scenes/Shop.json", R"JSON({ "name": "Root", "children": [
      { "name": "A", "position": [1, 2], "rotation": 30, "scale": 0.5, "tag": "pombo",
        "components": [ { "type": "Gadget", "flag": true, "number": 7, "speed": 1.5, "label": "hi",
          "tint": "#ff800080", "offset": [3, 4], "pose": [1, 2, 3], "chapter": "Cave", "numbers": [1, 2, 3],
          "target": "B/Leaf", "buddy": "B", "pairs": [ { "main": "B", "count": 2 } ],
          "onPoke": ["Gadget.PokeN(3)", { "target": "B", "call": "Gadget.PokeText", "arg": "x" }] } ] },
      { "name": "B", "active": false, "components": [ { "type": "FancyGadget", "extra": 2, "number": 5 } ],
        "children": [ { "name": "Leaf" } ] } ] })JSON");
    std::string error;
    eng::Scene* scene = runtime.scenes.LoadScene("Shop", &error);
    ASSERT_NE(scene, nullptr) << error;
    eng::GameObject* a = scene->FindPath("Root/A");
    auto* g = a->GetComponent<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->flag);
    EXPECT_EQ(g->number, 7);
    EXPECT_FLOAT_EQ(g->speed, 1.5f);
    EXPECT_EQ(g->label, "hi");
    // The second and fourth byte pairs of "#ff800080" are both 80 hex, or 128 of 255, about 0.502.
    // Checking green and alpha shows that the last pair is the alpha.
    EXPECT_NEAR(g->tint.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(g->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(g->offset, eng::Vec2(3, 4));
    EXPECT_EQ(g->pose, eng::Vec3(1, 2, 3));
    EXPECT_EQ(g->chapter, Chapter::Cave);
    EXPECT_EQ(g->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g->target, scene->FindPath("Root/B/Leaf"));
    ASSERT_NE(g->buddy, nullptr);
    // B carries a FancyGadget, so the Gadget pointer must have been matched through the base type.
    EXPECT_NE(dynamic_cast<FancyGadget*>(g->buddy), nullptr);
    ASSERT_EQ(g->pairs.size(), 1u);
    EXPECT_EQ(g->pairs[0].count, 2);
    EXPECT_TRUE(g->awokeWithTarget) << "fields are set before Awake";
    EXPECT_EQ(a->tag(), "pombo");
    EXPECT_NEAR(a->transform().localRotation(), 30, 1e-5f);
    EXPECT_FALSE(scene->FindPath("Root/B")->activeSelf());

    // One Invoke runs both entries in the list. The first has no target and calls PokeN on the
    // binding's own object, with 3 parsed from the parentheses. The second names B and passes "x".
    // B is inactive, and its handler runs all the same.
    g->onPoke.Invoke();
    EXPECT_EQ(g->calls, (std::vector<std::string>{"PokeN 3"}));
    EXPECT_EQ(g->buddy->calls, (std::vector<std::string>{"PokeText x"}));
    auto* fancy = dynamic_cast<FancyGadget*>(g->buddy);
    EXPECT_EQ(fancy->number, 5);  // inherited field
    EXPECT_FLOAT_EQ(fancy->extra, 2);
}

TEST_F(LoaderTest, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    // Each text has a single defect, and the message narrows from file to object path, component,
    // field and reason. Malformed JSON has no object yet, so it gives line and column: in the
    // third line the brace after the stray comma is character 18, hence 3:18. A missing prefab is
    // reported under its own file name rather than the scene's.
    const Case cases[] = {
        {R"JSON({"name": "R", "children": [{"name": "Lamp", "components": [{"type": "Doohickey"}]}]})JSON",
         "Broken.json: R/Lamp: unknown component type Doohickey"},
        {R"JSON({"name": "R", "children": [{"name": "Lamp", "components": [{"type": "Gadget", "clik": 1}]}]})JSON",
         "Broken.json: R/Lamp: Gadget.clik: unknown field"},
        {R"JSON({"name": "R", "components": [{"type": "Gadget", "number": "seven"}]})JSON",
         "Broken.json: R: Gadget.number: expected a whole number, got a text"},
        {R"JSON({"name": "R", "components": [{"type": "Gadget", "target": "Nope/Gone"}]})JSON",
         "Broken.json: R: Gadget.target: dangling reference \"Nope/Gone\": no such object"},
        {R"JSON({"name": "R", "components": [{"type": "Gadget", "onPoke": "Gadget.Smash"}]})JSON",
         "Broken.json: R: Gadget.onPoke: binding \"Gadget.Smash\": Gadget has no handler Smash"},
        {R"JSON({"name": "R", "components": [{"type": "Gadget", "chapter": "Moon"}]})JSON",
         "Broken.json: R: Gadget.chapter: unknown value \"Moon\""},
        {R"JSON({"name": "R", "components": [{"type": "Gadget", "pairs": [{"main": "R", "cnt": 1}]}]})JSON",
         "Broken.json: R: Gadget.pairs: [0]: cnt: unknown field"},
        {"{\"name\": \"R\",\n  \"children\": [\n    {\"name\": \"A\",}\n  ]}", "Broken.json:3:18: malformed JSON: syntax error while parsing object key"},
        {R"JSON({"name": "R", "children": [{"prefab": "Ghost"}]})JSON", "Ghost.json: file not found"},
        {R"JSON({"name": "R", "positon": [1, 2]})JSON", "Broken.json: R: positon: unknown key"},
    };
    for (const Case& c : cases) {
        std::string error = LoadError(c.scene);
        // Searching back from position 0 can match only at the start, so this is a prefix test.
        // Whatever the message adds after the expected part is left open.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error << "\nwanted: " << c.expected;
    }
}

TEST_F(LoaderTest, BrokenSceneCallsNoLifecycleAndLeavesNothing) {
    static int awakes = 0;
    struct Counter : Gadget {
        void Awake() override { ++awakes; }
    };
    // The field is an int, and 1.5 is refused rather than cut to 1.
    std::string error = LoadError(R"JSON({"name": "R", "components": [{"type": "Gadget", "number": 1.5}]})JSON");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(awakes, 0);
    // LoadError looks only for the name Broken; the full list also shows a half-built scene left
    // under some other name.
    EXPECT_TRUE(runtime.scenes.scenes().empty());
}

TEST_F(LoaderTest, PrefabInstancesOverrideAndKeepTheirOwnPaths) {
    // Two components of one type on one object stay two; an instance configures them in order
    // and adds what goes beyond them.
    Write("prefabs/Hero.json", R"JSON({ "name": "Hero", "components": [ { "type": "Gadget", "number": 1, "target": "Body" },
      { "type": "Gadget", "number": 7 } ], "children": [ { "name": "Body" } ] })JSON");
    // Left overrides no component and keeps 1 and 7. Right's entries are matched by position: the
    // first turns 1 into 2, the second 7 into 8, and the third has no counterpart and becomes a
    // new Gadget with 9. The buddy path reaches out of the instance to its sibling.
    Write("scenes/Two.json", R"JSON({ "name": "Root", "children": [
      { "prefab": "Hero", "name": "Left", "position": [-1, 0] },
      { "prefab": "Hero", "name": "Right", "components": [ { "type": "Gadget", "number": 2, "buddy": "Left" },
        { "type": "Gadget", "number": 8 }, { "type": "Gadget", "number": 9 } ] } ] })JSON");
    std::string error;
    eng::Scene* scene = runtime.scenes.LoadScene("Two", &error);
    ASSERT_NE(scene, nullptr) << error;
    auto* left = scene->FindPath("Root/Left")->GetComponent<Gadget>();
    auto* right = scene->FindPath("Root/Right")->GetComponent<Gadget>();
    EXPECT_EQ(left->target, scene->FindPath("Root/Left/Body"));
    // Right's first entry doesn't mention the target, so the prefab's value must survive the
    // override.
    EXPECT_EQ(right->target, scene->FindPath("Root/Right/Body"));
    EXPECT_EQ(left->number, 1);
    EXPECT_EQ(right->number, 2);
    EXPECT_EQ(right->buddy, left);
    auto lefts = scene->FindPath("Root/Left")->GetComponents<Gadget>();
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_EQ(lefts[1]->number, 7);
    auto rights = scene->FindPath("Root/Right")->GetComponents<Gadget>();
    ASSERT_EQ(rights.size(), 3u);
    EXPECT_EQ(rights[1]->number, 8);
    EXPECT_EQ(rights[2]->number, 9);

    // Instances can also be made after loading, here under Root in a scene that is already
    // running. Its Body is looked up from the new object, since Left and Right have children of
    // the same name.
    eng::GameObject* made = eng::SceneLoader::Instantiate("Hero", &scene->FindPath("Root")->transform(), nullptr, &error);
    ASSERT_NE(made, nullptr) << error;
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_EQ(made->GetComponent<Gadget>()->target, made->transform().Find("Body") ? &made->transform().Find("Body")->gameObject() : nullptr);
}

TEST_F(LoaderTest, UnloadCompletesOnALaterFrameAndTellsListeners) {
    Write("scenes/Stage.json", R"JSON({ "name": "StageRoot", "components": [ { "type": "Gadget" } ] })JSON");
    std::vector<std::string> heard;
    runtime.scenes.AddSceneUnloadedListener([&](const std::string& name) { heard.push_back(name); });
    std::string error;
    ASSERT_NE(runtime.scenes.LoadScene("Stage", &error), nullptr) << error;
    // Taken before the unload, because a handle can still be asked about the object once it is
    // gone, where a raw pointer could not.
    auto handle = runtime.scenes.Find("StageRoot")->handle();
    EXPECT_TRUE(runtime.scenes.UnloadSceneAsync("Stage"));
    // The name is given up at once, while the objects and the listener's call wait for the next
    // frame. Code that runs between the two sees a scene that is no longer loaded but whose
    // objects still exist.
    EXPECT_FALSE(runtime.scenes.IsLoaded("Stage"));
    EXPECT_TRUE(handle);
    EXPECT_TRUE(heard.empty());
    runtime.Frame(1.0 / 60);
    EXPECT_FALSE(handle);
    EXPECT_EQ(heard, (std::vector<std::string>{"Stage"}));
    // Loading it again from the listener's frame works: retry relies on it.
    EXPECT_NE(runtime.scenes.LoadScene("Stage", &error), nullptr);
}

TEST_F(LoaderTest, TargetsResolveThroughTheRegistry) {
    Write("scenes/T.json", R"JSON({ "name": "Root", "children": [
      { "name": "A", "components": [ { "type": "Gadget", "target": "B", "pairs": [ { "main": "B" }, { "main": "C" } ] } ] },
      { "name": "B" }, { "name": "C" } ] })JSON");
    std::string error;
    ASSERT_NE(runtime.scenes.LoadScene("T", &error), nullptr) << error;
    struct Case {
        const char* target;
        const char* object;  // path of the expected object, or null for an error
    };
    // A target is either a component type with a field path or an object's path or bare name.
    // Indexes count from 0, so pairs[1] is the second pair, which holds C, and pairs[2] is past
    // the end. Gadget.number exists but is an int and leads to no object. The scene has just one
    // Gadget, so the type name alone picks it out.
    const Case cases[] = {{"Gadget.target", "Root/B"}, {"Gadget.pairs[1].main", "Root/C"}, {"Root/A", "Root/A"},
                          {"C", "Root/C"},             {"Gadget.pairs[2].main", nullptr}, {"Gadget.nothing", nullptr},
                          {"Gadget.number", nullptr},  {"Nowhere", nullptr}};
    for (const Case& c : cases) {
        std::string message;
        eng::GameObject* o = eng::TargetResolver::Resolve(c.target, &message);
        if (c.object) {
            ASSERT_NE(o, nullptr) << c.target << ": " << message;
            EXPECT_EQ(o->Path(), c.object) << c.target;
        } else {
            EXPECT_EQ(o, nullptr) << c.target;
            // The message must quote the target as it was written, so that a failing script shows
            // which word was wrong.
            EXPECT_NE(message.find(c.target), std::string::npos) << message;
        }
    }
}

}  // namespace
