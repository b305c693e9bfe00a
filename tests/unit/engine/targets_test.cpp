/*
 * Resolves dotted texts such as Desk.open.isOpen against live components, into either a value's
 * text or a game object, and checks the error given when that fails. The types here are registered
 * with the engine at namespace scope, and the TargetsTest fixture builds a small scene whose
 * numbers are picked so that fields can serve as indexes into each other. Its tests then read that
 * scene by name, some after changing it first. The last test leaves the resolver aside and checks
 * on the registered field itself that loading refuses run-time state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <functional>

#include "engine/automation/targets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"

namespace {

enum class Mood { Calm = 0, Cross = 1 };

// A run-time record with no default constructor, as a stage keeps its hints.
struct Note {
    static constexpr bool kIsRecord = true;
    explicit Note(std::string t) : text(std::move(t)) {}
    std::string text;
    bool isRead = false;
};

// Declared ahead because Desk holds Panel pointers; the full type is needed only from the
// registrations on.
class Panel;

// A stage-like component: scene fields, run-time state, derived values, and references to
// another component whose own fields a script reads on.
class Desk : public eng::Component {
public:
    eng::GameObject* lamp = nullptr;
    std::vector<eng::GameObject*> windows;
    int nextWindow = 0;
    float speed = 0;
    eng::Vec2 spot;
    Mood mood = Mood::Calm;
    std::vector<Note> notes;
    // The braces null the slots; without them a new Desk would hold indeterminate pointers.
    std::array<Panel*, 3> panels{};
    Panel* open = nullptr;
    std::function<void()> doneAction;
    eng::RoutineHandle crWait;
    bool isEmpty() const { return notes.empty(); }
};

class Panel : public eng::Component {
public:
    bool isOpen = false;
    int slot = 0;
};

struct Tally {
    // Both members are static, so Tally.count and Tally.label resolve although no Tally object
    // exists.
    static inline int count = 7;
    static std::string Label() { return "seven"; }
};

// Registering the members lets a path go on past a list element, as in Desk.notes[0].text.
ENG_REGISTER_RECORD(Note, [](auto& r) { r.State("text", &Note::text).State("isRead", &Note::isRead); });
// Field marks what a scene may set and State what exists only at run time; the last test sees this
// as the runTime flag. State also takes a const method such as isEmpty, which is then read like a
// field.
ENG_REGISTER(Desk, [](auto& t) {
    t.Field("lamp", &Desk::lamp)
        .Field("windows", &Desk::windows)
        .State("nextWindow", &Desk::nextWindow)
        .State("speed", &Desk::speed)
        .State("spot", &Desk::spot)
        .State("mood", &Desk::mood)
        .State("notes", &Desk::notes)
        .State("panels", &Desk::panels)
        .State("open", &Desk::open)
        .State("doneAction", &Desk::doneAction)
        .State("crWait", &Desk::crWait)
        .State("isEmpty", &Desk::isEmpty);
});
ENG_REGISTER(Panel, [](auto& t) { t.State("isOpen", &Panel::isOpen).State("slot", &Panel::slot); });
ENG_REGISTER_STATIC(Tally, [](auto& s) { s.State("count", &Tally::count).State("label", &Tally::Label); });

struct TargetsTest : ::testing::Test {
    // Must stay the first member: scene's initialiser uses it, and members are initialised in
    // declaration order.
    eng::Runtime runtime;
    eng::Scene* scene = runtime.scenes.CreateScene("T");
    Desk* desk = nullptr;
    std::array<Panel*, 3> panels{};

    TargetsTest() {
        // Gives the enum its names, so that mood reads as Cross and not as a number. This runs
        // again for each test, as the fixture is built anew.
        eng::RegisterEnum<Mood>({{"Calm", 0}, {"Cross", 1}});
        eng::GameObject* root = scene->CreateObject("Root");
        desk = root->AddComponent<Desk>();
        desk->lamp = scene->CreateObject("Lamp", &root->transform());
        for (const char* name : {"W0", "W1", "W2"}) desk->windows.push_back(scene->CreateObject(name, &root->transform()));
        for (int i = 0; i < 3; ++i) {
            panels[size_t(i)] = scene->CreateObject("P" + std::to_string(i), &root->transform())->AddComponent<Panel>();
            // The slot equals the panel's place in the array, so a slot read from a panel is
            // itself a valid index.
            panels[size_t(i)]->slot = i;
        }
        desk->panels = panels;
        desk->notes.emplace_back("first");
        desk->notes.emplace_back("second");
        desk->notes[1].isRead = true;
        desk->nextWindow = 2;
        desk->speed = 1.25f;
        desk->spot = {3, -4};
        desk->mood = Mood::Cross;
        desk->open = panels[1];
        panels[1]->isOpen = true;
        // This Panel is not in desk->panels. It is there so that Desk.lamp.slot has to be found
        // through the components of the object lamp points to.
        desk->lamp->AddComponent<Panel>()->slot = 2;
    }

    // An error comes back as text too, so a failed comparison prints the reason instead of an
    // empty result.
    std::string Text(const std::string& target) {
        std::string error;
        std::optional<eng::FieldView> view = eng::TargetResolver::ResolveValue(target, &error);
        return view ? view->text : "error: " + error;
    }
};

TEST_F(TargetsTest, RunTimeFieldsReadAsTheirValues) {
    struct Case {
        const char* target;
        const char* text;
    };
    const Case cases[] = {
        {"Desk.nextWindow", "2"},       {"Desk.speed", "1.25"},         {"Desk.spot", "3 -4"},
        {"Desk.mood", "Cross"},         {"Desk.notes[0].text", "first"}, {"Desk.notes[1].isRead", "true"},
        {"Desk.doneAction", "empty"},   {"Desk.crWait", "none"},        {"Desk.isEmpty", "false"},
        {"Desk.open.isOpen", "true"},   {"Desk.panels[2].slot", "2"},   {"Tally.count", "7"},
        {"Tally.label", "seven"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.target), c.text) << c.target;
    // A callable has no printable value, so only its presence is reported: empty before this line,
    // set after it.
    desk->doneAction = [] {};
    EXPECT_EQ(Text("Desk.doneAction"), "set");
}

TEST_F(TargetsTest, ReferencesLeadToObjectsAndOnToTheirComponentsFields) {
    struct Case {
        const char* target;
        const char* path;  // the object it names
    };
    // Inner indexes resolve first. Desk.open is P1 with slot 1, panels[1].slot is 1, so the nested
    // case ends at windows[1], W1. Desk.lamp.slot is 2, which picks panels[2], P2.
    const Case cases[] = {{"Desk.lamp", "Root/Lamp"},
                          {"Desk.windows[1]", "Root/W1"},
                          {"Desk.open", "Root/P1"},
                          {"Desk.panels[0]", "Root/P0"},
                          // An index may itself be a field: the game's own choice.
                          {"Desk.windows[Desk.nextWindow]", "Root/W2"},
                          {"Desk.windows[Desk.panels[Desk.open.slot].slot]", "Root/W1"},
                          // A reference to an object leads on to its components' fields.
                          {"Desk.panels[Desk.lamp.slot]", "Root/P2"}};
    for (const Case& c : cases) {
        std::string error;
        eng::GameObject* o = eng::TargetResolver::Resolve(c.target, &error);
        // Must be an ASSERT, since the next line dereferences the object.
        ASSERT_NE(o, nullptr) << c.target << ": " << error;
        EXPECT_EQ(o->Path(), c.path) << c.target;
    }
}

TEST_F(TargetsTest, WhatCannotBeReadSaysWhy) {
    // The fixture points open at P1; clearing it sets up the case that reads a field through an
    // empty reference.
    desk->open = nullptr;
    struct Case {
        const char* target;
        const char* message;  // a part of the error
    };
    // A failure inside an index is wrapped in the outer message, so both the index text and its
    // own cause can be read. Three windows make 0 to 2 the valid range, and 1.25 is refused rather
    // than rounded.
    const Case cases[] = {
        {"Desk.nothing", "Desk has no field nothing"},
        {"Desk.windows[3]", "windows has 3 elements, no [3]"},
        {"Desk.windows[-1]", "bad index [-1]"},
        {"Desk.windows[Desk.speed]", "holds 1.25, not an index"},
        {"Desk.windows[Desk.nope]", "index [Desk.nope]: target Desk.nope: Desk has no field nope"},
        {"Desk.windows[Desk.nextWindow", "unclosed ["},
        {"Desk.open.isOpen", "open is empty, so it has no field isOpen"},
        {"Desk.panels[0].nope", "Panel has no field nope, nor has any component on P0"},
        {"Desk.lamp.nope", "lamp has no field nope, nor has any component on Lamp"},
        {"Desk.notes[0].nope", "Note has no field nope"},
        {"Desk.speed.x", "speed has no fields"},
        {"Tally.nope", "Tally has no field nope"},
        {"Nowhere.thing", "no component type Nowhere"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::TargetResolver::ResolveValue(c.target, &error)) << c.target;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.target << ": " << error;
    }
    std::string error;
    // Resolve wants an object, so a target that reads well as a value still fails here, and the
    // error tells what was found instead.
    EXPECT_EQ(eng::TargetResolver::Resolve("Desk.speed", &error), nullptr);
    EXPECT_NE(error.find("does not name an object (it holds the value 1.25)"), std::string::npos) << error;
    EXPECT_EQ(eng::TargetResolver::Resolve("Desk.notes", &error), nullptr);
    EXPECT_NE(error.find("a list of 2 elements"), std::string::npos) << error;
}

TEST_F(TargetsTest, AReferenceToWhatIsGoneIsNotRead) {
    // A panel keeps the controller of a stage that has since unloaded: the pointer dangles.
    eng::Scene* stage = runtime.scenes.CreateScene("Stage");
    desk->open = stage->CreateObject("Gone")->AddComponent<Panel>();
    // Reading it once while the panel lives proves the path is right, so the later failure can
    // only come from the unload.
    EXPECT_EQ(Text("Desk.open.isOpen"), "false");
    ASSERT_TRUE(runtime.scenes.UnloadSceneAsync("Stage"));
    // The frame runs between the unload request and the next read, which needs the panel gone.
    runtime.Frame(1.0 / 60);
    std::string error;
    EXPECT_FALSE(eng::TargetResolver::ResolveValue("Desk.open.isOpen", &error));
    EXPECT_NE(error.find("open refers to a component that is gone"), std::string::npos) << error;
}

TEST_F(TargetsTest, EchoedTargetsAreShortAndPrintable) {
    // The whole target could never fit in an error of under 200 characters, so the echo has to be
    // cut.
    std::string huge(10'000'000, 'x');
    std::string error;
    EXPECT_FALSE(eng::TargetResolver::ResolveValue("Desk." + huge, &error));
    EXPECT_LT(error.size(), 200u);
    // The length 8 is the six characters of Desk.a plus two raw bytes, which must come back as the
    // visible text \x01 and \xff.
    EXPECT_FALSE(eng::TargetResolver::ResolveValue(std::string("Desk.a\x01\xff", 8), &error));
    EXPECT_NE(error.find("a\\x01\\xff"), std::string::npos) << error;
}

TEST(RunTimeFields, SceneFilesCannotSetThem) {
    const eng::TypeInfo* type = eng::ComponentRegistry::Get().Find("Desk");
    ASSERT_NE(type, nullptr);
    const eng::FieldInfo* field = type->FindField("nextWindow");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->runTime);
    EXPECT_FALSE(type->FindField("lamp")->runTime);
    eng::LoadContext context;
    Desk desk;
    try {
        field->read(eng::FieldOwner{&desk, nullptr}, eng::Json(3), context);
        // Reached only if read did not throw.
        ADD_FAILURE() << "a run-time field was set from a scene";
    } catch (const eng::FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("a scene file cannot set it"), std::string::npos) << e.what();
    }
    // The refusal has to come before any write, so the field keeps its initial 0.
    EXPECT_EQ(desk.nextWindow, 0);
}

}  // namespace
