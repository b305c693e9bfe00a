// Numbers in scene files: what the loader refuses, and that what it takes is safe to simulate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

// Holds a plain float, a plain int and a binding, registered without ranges of their own, so the
// cases that use it meet the loader's default limits. Fill is registered as a handler so that
// "Meter.Fill" can be named in a binding; got is not registered, so a scene can't set it.
class Meter : public eng::Component {
public:
    float level = 0;
    int steps = 0;
    eng::Binding onFull;
    float got = 0;
    void Fill(float amount) { got = amount; }
};
ENG_REGISTER(Meter, [](auto& t) {
    t.Field("level", &Meter::level).Field("steps", &Meter::steps).Field("onFull", &Meter::onFull).Handler("Fill", &Meter::Fill);
});

// Builds a chain of objects named N around an empty one. A level adds two JSON values, an object
// and its children array, so Nested(150) is 2 * 150 + 1 = 301 values deep.
std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"J({"name": "N", "children": [)J";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// The text in the failure message is cut to 200 characters because Nested(20000) runs to more than
// half a million.
std::string LoadError(const std::string& text) {
    std::string error;
    EXPECT_EQ(eng::SceneLoader::ParseScene("Broken", text, "Broken.json", &error), nullptr) << text.substr(0, 200);
    return error;
}

}  // namespace

TEST(SceneNumbers, WildNumbersAreRefusedNamingFileObjectFieldAndRange) {
    eng::Runtime runtime;
    struct Case {
        const char* what;
        std::string scene;
        std::string expected;
    };
    // Expected texts are only the start of the message: file, object path, component and field,
    // then the kind of value with its range and the value found. 1e308 fits a double and is
    // refused by the range, while 1e999 doesn't fit and is refused by the parser, with line and
    // column. The two deep scenes meet different limits: 40,001 values break the JSON limit of
    // 400, but 301 pass it and are stopped by the limit on children.
    const Case cases[] = {
        {"a position far away", R"J({"name": "R", "children": [{"name": "Box", "position": [0, 1e308]}]})J",
         "Broken.json: R/Box: position: expected a coordinate (-100000 to 100000), got 1e+308"},
        {"a collider of 1e30", R"J({"name": "R", "components": [{"type": "BoxCollider2D", "size": [1e30, 1]}]})J",
         "Broken.json: R: BoxCollider2D.size: expected a length (0 to 100000), got 1e+30"},
        {"a negative size", R"J({"name": "R", "components": [{"type": "SpriteRenderer", "size": [-5, 10]}]})J",
         "Broken.json: R: SpriteRenderer.size: expected a length (0 to 100000), got -5"},
        {"a negative radius", R"J({"name": "R", "components": [{"type": "CircleCollider2D", "radius": -0.5}]})J",
         "Broken.json: R: CircleCollider2D.radius: expected a length (0 to 100000), got -0.5"},
        {"a mass of nothing", R"J({"name": "R", "components": [{"type": "Rigidbody2D", "mass": 0}]})J",
         "Broken.json: R: Rigidbody2D.mass: expected a mass (0.0001 to 1e+06), got 0"},
        {"a huge scale", R"J({"name": "R", "scale": [1, 2e5]})J",
         "Broken.json: R: scale: expected a scale (-100000 to 100000), got 200000.0"},
        {"a wild turn", R"J({"name": "R", "rotation": -1e300})J",
         "Broken.json: R: rotation: expected a number (-1e+06 to 1e+06), got -1e+300"},
        {"a float field by default", R"J({"name": "R", "components": [{"type": "Meter", "level": 3e38}]})J",
         "Broken.json: R: Meter.level: expected a number (-1e+06 to 1e+06), got 3e+38"},
        {"an int field by default", R"J({"name": "R", "components": [{"type": "Meter", "steps": 10000000000}]})J",
         "Broken.json: R: Meter.steps: expected a whole number (-1e+09 to 1e+09), got 10000000000"},
        {"too many particles", R"J({"name": "R", "components": [{"type": "ParticleEmitter", "maxParticles": 50000000}]})J",
         "Broken.json: R: ParticleEmitter.maxParticles: expected a count (0 to 10000), got 50000000"},
        {"a point of a path", R"J({"name": "R", "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1e9, 0], [0, 1]]]}]})J",
         "Broken.json: R: PolygonCollider2D.paths: [0]: [1]: expected a coordinate (-100000 to 100000), got 1000000000"},
        {"a field of a record", R"J({"name": "R", "components": [{"type": "HingeJoint2D", "motor": {"maxMotorTorque": -1}}]})J",
         "Broken.json: R: HingeJoint2D.motor: maxMotorTorque: expected a force (0 to 1e+09), got -1"},
        {"a colour channel", R"J({"name": "R", "components": [{"type": "SpriteRenderer", "color": [2, 0, 0]}]})J",
         "Broken.json: R: SpriteRenderer.color: expected a colour channel (0 to 1), got 2"},
        {"a binding's argument", R"J({"name": "R", "components": [{"type": "Meter", "onFull": "Meter.Fill(nan)"}]})J",
         "Broken.json: R: Meter.onFull: argument nan: expected a number"},
        {"a binding's argument too large", R"J({"name": "R", "components": [{"type": "Meter", "onFull": {"call": "Meter.Fill", "arg": 1e300}}]})J",
         "Broken.json: R: Meter.onFull: expected a number (-1e+06 to 1e+06), got 1e+300"},
        {"a number past a double", "{\"name\": \"R\",\n \"position\": [0, 1e999]}",
         "Broken.json:2:18: malformed JSON: number 1e999 is too large"},
        {"children 20,000 deep", Nested(20000), "Broken.json: values nest deeper than 400 levels"},
        {"children 150 deep", Nested(150), "Broken.json: N/N/N/"},
    };
    for (const Case& c : cases) {
        std::string error = LoadError(c.scene);
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.what << "\n got: " << error.substr(0, 300) << "\nwanted: " << c.expected;
    }
    // The object path in this message is long, so the table checks only its start and the reason
    // is looked for here.
    EXPECT_NE(LoadError(Nested(150)).find("children nest deeper than 100 levels"), std::string::npos);
}

TEST(SceneNumbers, TheEdgesOfTheRangesLoadAndSimulate) {
    // Each value at the end of its range, bodies falling onto each other: Box2D must neither
    // assert nor turn a position into NaN.
    eng::Runtime runtime;
    // Declared after the runtime it is built on, so it is destroyed first.
    eng::PhysicsWorld physics{runtime};
    // Big and Bigger are each within range, but their scales multiply: 100000 * 100000 * a size of
    // 100000 gives the 1e15 width. Tiny tests the other end, where a scale of 0 shrinks its circle
    // to nothing.
    const std::string scene = R"J({"name": "R", "children": [
      {"name": "Floor", "position": [0, -100000], "components": [{"type": "BoxCollider2D", "size": [100000, 100000]}]},
      {"name": "Heavy", "position": [100000, 100000], "rotation": 1e6, "components": [
        {"type": "Rigidbody2D", "mass": 1e6}, {"type": "CircleCollider2D", "radius": 100000}]},
      {"name": "Light", "position": [-100000, 100000], "scale": [100000, -100000], "components": [
        {"type": "Rigidbody2D", "mass": 0.0001, "gravityScale": 1e6}, {"type": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Tiny", "position": [0, 0], "scale": 0.0, "components": [
        {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 1}]},
      {"name": "Big", "scale": 100000, "children": [{"name": "Bigger", "scale": 100000, "components": [
        {"type": "Rigidbody2D", "mass": 1e6}, {"type": "BoxCollider2D", "size": [100000, 100000]}]}]} ]})J";
    std::string error;
    std::unique_ptr<eng::Scene> loaded = eng::SceneLoader::ParseScene("Edges", scene, "Edges.json", &error);
    ASSERT_NE(loaded, nullptr) << error;
    std::vector<std::string> errors;
    // Set after parsing, so it gathers only errors logged while the scene is added and simulated.
    // The lambda holds a reference to the local errors, which is why the listener is removed again
    // after the last frame.
    eng::Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
    // The runtime takes ownership here and loaded is left empty; live is a plain pointer for the
    // lookups below.
    eng::Scene* live = runtime.scenes.AddScene(std::move(loaded));
    // 120 frames make 2 s of simulated time.
    for (int i = 0; i < 120; ++i) runtime.Frame(1.0 / 60);
    // Exactly one error also means that none of the other extreme values was reported. The check
    // must stop the test on failure because errors[0] is read next.
    eng::Log::SetErrorListener(nullptr);
    // Scales multiply: a collider 1e15 units wide is left out of the physics, with a message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("BoxCollider2D on R/Big/Bigger reaches more than 1e+06 units from its body", 0), 0u) << errors[0];
    // Bigger is checked too: it has lost its collider but still has a body. isfinite turns down
    // infinity as well as NaN.
    for (const char* name : {"R/Heavy", "R/Light", "R/Tiny", "R/Big/Bigger"}) {
        eng::Vec3 p = live->FindPath(name)->transform().position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name;
    }
}
