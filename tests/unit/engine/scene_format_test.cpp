/*
 * Checks that the scene formatter brings scene text to one fixed layout and refuses text it can't
 * read. The first test formats a table of inputs, compares the results with exact text, then
 * formats those results again to show that nothing more changes. The second feeds it broken input
 * and checks the start of the error message and that the output string is left as it was.
 */
#include "engine/core/scene_format.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"

namespace {

// A refusal is reported with its error, but EXPECT_TRUE doesn't stop the test, so the caller still
// gets whatever is in out.
std::string Format(const std::string& text) {
    std::string out, error;
    EXPECT_TRUE(eng::FormatSceneText(text, "Shop.json", out, &error)) << error;
    return out;
}

}  // namespace

TEST(SceneFormat, OneLayoutWithoutDefaults) {
    eng::Runtime runtime;
    struct Case {
        const char* what;
        std::string in, out;
    };
    // What counts as a default depends on the object. A plain child loses "scale": 1, as Moth
    // does, but Glass keeps it because it extends a prefab's child, where leaving it out would let
    // the prefab's value through. For the same reason the Lamp instance keeps position [0, 0] and
    // sortingOrder 0. In a component only values equal to that field's own default go: mass 1 is
    // dropped, gravityScale 0 stays.
    const Case cases[] = {
        {"an object's own keys in order, identity left out",
         R"J({"scale": [1, 1], "position": [0, 0, 0], "rotation": 0, "active": true, "tag": "Untagged", "layer": "Default", "name": "R"})J",
         "{\"name\": \"R\"}\n"},
        {"z 0 and equal scales shortened",
         R"J({"name": "R", "position": [3, 4, 0], "scale": [2, 2, 1]})J",
         "{\"name\": \"R\", \"position\": [3, 4], \"scale\": 2}\n"},
        {"a field at its default is left out, the others keep their order",
         R"J({"name": "R", "components": [{"isTrigger": false, "size": [80, 300], "type": "BoxCollider2D", "enabled": true, "offset": [0, 0]}, {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0}]})J",
         "{\"name\": \"R\", \"components\": [{\"type\": \"BoxCollider2D\", \"size\": [80, 300]}, {\"type\": \"Rigidbody2D\", \"gravityScale\": 0}]}\n"},
        {"empty lists go", R"J({"name": "R", "components": [], "children": []})J", "{\"name\": \"R\"}\n"},
        {"a prefab instance and an extending child keep what may override the prefab",
         R"J({"prefab": "Lamp", "position": [0, 0], "active": true, "components": [{"type": "SpriteRenderer", "sortingOrder": 0}],
             "children": [{"name": "Glass", "extend": true, "scale": 1}, {"name": "Moth", "scale": 1}]})J",
         "{\n"
         "  \"prefab\": \"Lamp\", \"active\": true, \"position\": [0, 0],\n"
         "  \"components\": [{\"type\": \"SpriteRenderer\", \"sortingOrder\": 0}],\n"
         "  \"children\": [\n"
         "    {\"name\": \"Glass\", \"extend\": true, \"scale\": 1},\n"
         "    {\"name\": \"Moth\"}\n"
         "  ]\n"
         "}\n"},
        {"comments stay, after the object's own keys; a null reference is a default",
         R"J({"_": "the shop", "name": "R", "components": [{"type": "BoneFollower", "_why": "rides the arm", "bone": "arm", "skeletonAnimation": null}]})J",
         "{\"name\": \"R\", \"_\": \"the shop\", \"components\": [{\"type\": \"BoneFollower\", \"_why\": \"rides the arm\", \"bone\": \"arm\"}]}\n"},
        {"a long component shares lines; a long list fills them",
         R"J({"name": "Floor", "components": [{"type": "PolygonCollider2D", "isTrigger": true, "friction": 0.25, "bounciness": 0.5, "density": 2, "offset": [10, 20],
             "points": [[-740, 40], [-560, -40], [0, -60], [560, -40], [740, 40], [740, 120], [520, 220], [0, 260], [-520, 220], [-740, 120], [-800, 80], [-820, 60]]}]})J",
         "{\n"
         "  \"name\": \"Floor\",\n"
         "  \"components\": [\n"
         "    {\n"
         "      \"type\": \"PolygonCollider2D\", \"isTrigger\": true, \"friction\": 0.25, \"bounciness\": 0.5, \"density\": 2,\n"
         "      \"offset\": [10, 20],\n"
         "      \"points\": [\n"
         "        [-740, 40], [-560, -40], [0, -60], [560, -40], [740, 40], [740, 120], [520, 220], [0, 260], [-520, 220],\n"
         "        [-740, 120], [-800, 80], [-820, 60]\n"
         "      ]\n"
         "    }\n"
         "  ]\n"
         "}\n"},
        {"an object with children is never one line",
         R"J({"name": "R", "children": [{"name": "A", "children": [{"name": "B"}]}]})J",
         "{\n"
         "  \"name\": \"R\",\n"
         "  \"children\": [\n"
         "    {\n"
         "      \"name\": \"A\",\n"
         "      \"children\": [\n"
         "        {\"name\": \"B\"}\n"
         "      ]\n"
         "    }\n"
         "  ]\n"
         "}\n"},
    };
    for (const Case& c : cases) {
        std::string once = Format(c.in);
        EXPECT_EQ(once, c.out) << c.what;
        // The output must be a fixed point: if a second pass changed anything, formatting a file
        // that is already formatted would alter it.
        EXPECT_EQ(Format(once), once) << c.what << ": formatting again changes it";
    }
}

TEST(SceneFormat, RefusesWhatItCannotReadNamingTheFile) {
    eng::Runtime runtime;
    struct Case {
        std::string in, error;
    };
    // Malformed JSON is reported by line and column (2:15 is the stray brace), while an unknown
    // component is reported by its object path, R/Lamp. The last input opens 1000 arrays, well
    // past the limit of 400 levels.
    const Case cases[] = {
        {"{\"name\": \"R\",\n \"children\": [}", "Shop.json:2:15: malformed JSON"},
        {R"J({"name": "R", "children": [{"name": "Lamp", "components": [{"type": "Doohickey"}]}]})J",
         "Shop.json: R/Lamp: unknown component type Doohickey"},
        {"[1, 2]", "Shop.json: a scene file holds one root object"},
        {std::string(1000, '[') + std::string(1000, ']'), "Shop.json: values nest deeper than 400 levels"},
    };
    for (const Case& c : cases) {
        // The marker text shows that a failed call writes nothing to out, not even a partial
        // result.
        std::string out = "untouched", error;
        EXPECT_FALSE(eng::FormatSceneText(c.in, "Shop.json", out, &error)) << c.in.substr(0, 80);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix; the message may say more after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(out, "untouched");
    }
}
