/*
 * Turns the JSON text of a scene into a canonical text: fixed key order, values equal to their
 * defaults left out, lines broken at a set width. FormatSceneText parses the text, Normaliser
 * builds a reordered and reduced copy of the tree, and Layout prints that copy. Normaliser settles
 * whether a component field matters by having Defaults read it into a real component and compare
 * that with an untouched one. Layout and the two Break functions call each other down the tree,
 * passing a Role that says which part of a scene is being printed. Component types must be
 * registered beforehand, since an unknown one ends the run with an error.
 */
#include "scene_format.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>

#include "json_error.h"
#include "registry.h"
#include "scene.h"

namespace eng {

namespace {

// Keeps the author's key order, which the layout then normalises.
using OJson = nlohmann::ordered_json;

constexpr size_t kWidth = 120;
// An object's own keys, in the order they are written.
const char* const kHeadKeys[] = {"name", "prefab", "extend", "active", "tag", "layer", "position", "rotation", "scale"};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The place of a value in the scene tree, which picks its line-breaking rules. Everything below a
// Value is a Value too, so a component field that happens to be called "children" gets no special
// layout.
enum class Role { Value, Object, Objects, Component, Components };

bool IsComment(const std::string& key) { return !key.empty() && key[0] == '_'; }

bool IsHeadKey(const std::string& key) {
    for (const char* k : kHeadKeys)
        if (key == k) return true;
    return false;
}

// The type test must come first, because get<double> throws on a string or an array.
bool IsZero(const OJson& v) { return v.is_number() && v.get<double>() == 0; }
bool IsOne(const OJson& v) { return v.is_number() && v.get<double>() == 1; }

// Columns a text takes: one a code point.
size_t Width(const std::string& text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "é" is C3 A9, and only
    // C3 adds to n.
    for (unsigned char c : text) n += (c & 0xc0) != 0x80;
    return n;
}

std::string Scalar(const OJson& v) { return v.dump(-1, ' ', false); }

// Recurses by hand because a compact dump puts no space after commas and colons; this gives [1,
// 2], not [1,2].
std::string OneLine(const OJson& v) {
    if (v.is_object()) {
        std::string out = "{";
        for (auto it = v.begin(); it != v.end(); ++it)
            out += (it == v.begin() ? "" : ", ") + Scalar(OJson(it.key())) + ": " + OneLine(it.value());
        return out + "}";
    }
    if (v.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + OneLine(v[i]);
        return out + "]";
    }
    return Scalar(v);
}

bool HasChildren(const OJson& v) { return v.contains("children") && v["children"].is_array() && !v["children"].empty(); }

Role RoleOf(Role owner, const std::string& key) {
    if (owner != Role::Object) return Role::Value;
    if (key == "children") return Role::Objects;
    if (key == "components") return Role::Components;
    return Role::Value;
}

Role ElementRole(Role list) {
    if (list == Role::Objects) return Role::Object;
    if (list == Role::Components) return Role::Component;
    return Role::Value;
}

// Declared early for the mutual recursion. column is where the value's first character lands,
// after any key, and trailing is the room needed behind it for a comma.
std::string Layout(const OJson& v, Role role, size_t indent, size_t column, size_t trailing);

std::string BreakObject(const OJson& v, Role role, size_t indent) {
    const std::string pad(indent + 2, ' ');
    // An object's own keys and a component's fields share lines; comments, components,
    // children, the keys of other objects and values too long for a line take a line each.
    auto packed = [&](const std::string& key, const OJson& value) {
        bool shares = role == Role::Object ? IsHeadKey(key) : role == Role::Component && !IsComment(key);
        // The sum is padding, quoted key, colon and space, value, comma. At indent 4 a key of 6
        // columns with its quotes leaves 120 - 4 - 2 - 6 - 2 - 1 = 105 columns for the value.
        return shares && indent + 2 + Width(Scalar(OJson(key))) + 2 + Width(OneLine(value)) + 1 <= kWidth;
    };
    std::string out = "{\n", line;
    size_t left = v.size();
    auto flush = [&] {
        if (!line.empty()) out += pad + line + "\n";
        line.clear();
    };
    for (auto it = v.begin(); it != v.end(); ++it) {
        const bool last = --left == 0;
        const std::string key = Scalar(OJson(it.key())) + ": ";
        if (packed(it.key(), it.value())) {
            std::string pair = key + OneLine(it.value()) + (last ? "" : ",");
            // line holds no padding, so indent + 2 is added here; the 1 is the space that would
            // join the pair to the line.
            if (!line.empty() && indent + 2 + Width(line) + 1 + Width(pair) > kWidth) flush();
            line += (line.empty() ? "" : " ") + pair;
            continue;
        }
        // Pairs still waiting in line must go out first, or they would end up after this key and
        // change the order.
        flush();
        out += pad + key + Layout(it.value(), RoleOf(role, it.key()), indent + 2, indent + 2 + Width(key), last ? 0 : 1) +
               (last ? "" : ",") + "\n";
    }
    flush();
    return out + std::string(indent, ' ') + "}";
}

std::string BreakArray(const OJson& v, Role role, size_t indent) {
    const std::string pad(indent + 2, ' ');
    // Only plain lists may be filled, and an element that is an object or holds nested structures
    // turns filling off. A list of points such as [[0, 0], [1, 0]] still fills.
    bool fill = role == Role::Value;
    for (const OJson& e : v)
        if (e.is_object() || (e.is_array() && std::any_of(e.begin(), e.end(), [](const OJson& x) { return x.is_structured(); })))
            fill = false;
    std::string out = "[\n";
    if (fill) {
        // Short values: as many a line as fit.
        std::string line;
        for (size_t i = 0; i < v.size(); ++i) {
            std::string item = OneLine(v[i]) + (i + 1 < v.size() ? "," : "");
            if (!line.empty() && indent + 2 + Width(line) + 1 + Width(item) > kWidth) {
                out += pad + line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + item;
        }
        // Needs no test for an empty line: Layout sends no empty arrays here, and the loop always
        // leaves its last item in line.
        out += pad + line + "\n";
    } else {
        for (size_t i = 0; i < v.size(); ++i) {
            const bool last = i + 1 == v.size();
            out += pad + Layout(v[i], ElementRole(role), indent + 2, indent + 2, last ? 0 : 1) + (last ? "" : ",") + "\n";
        }
    }
    return out + std::string(indent, ' ') + "]";
}

std::string Layout(const OJson& v, Role role, size_t indent, size_t column, size_t trailing) {
    // Scalars and empty containers have nothing to break, so they stay on one line even past the
    // width. The Break functions rely on this and see only non-empty containers.
    if (!v.is_structured() || v.empty()) return OneLine(v);
    // The tree shows in the indentation: an object with children, and a list of children, break.
    const bool mustBreak = role == Role::Objects || (role == Role::Object && v.is_object() && HasChildren(v));
    std::string one = OneLine(v);
    // With column 20 and a value 100 wide, trailing 0 gives 120 and fits, while a following comma
    // gives 121 and breaks the value.
    if (!mustBreak && column + Width(one) + trailing <= kWidth) return one;
    return v.is_object() ? BreakObject(v, role, indent) : BreakArray(v, role, indent);
}

// ---- what is left out ----

/// Default values of each component type, from fresh components on an object of their own.
class Defaults {
public:
    Defaults() : m_scene("Defaults") {}

    /// Whether `value` read into `key` of a fresh `type` gives its default. Values that cannot be
    /// read on their own (references, bindings, assets that are not found) count as set.
    bool IsDefault(const TypeInfo& type, const std::string& key, const OJson& value) {
        const FieldInfo* field = type.FindField(key);
        Component* fresh = Fresh(type);
        // Without a field, a comparison or a component to compare with, the answer is no, which
        // keeps the value in the file.
        if (!field || !field->same || !fresh) return false;
        // A new probe for every question, so a field read earlier cannot influence the comparison.
        std::unique_ptr<Component> scratch = ComponentRegistry::Get().Create(type.name);
        GameObject* holder = m_scene.CreateObject("Scratch");
        Component* probe = holder->AddComponent(std::move(scratch));
        LoadContext ctx;
        ctx.resolvePath = [](const std::string&) -> GameObject* { return nullptr; };
        ctx.findComponent = [](const std::string&) -> Component* { return nullptr; };
        try {
            // Goes through text because the tree here is ordered_json, while Read is given a Json.
            field->Read(FieldOwner{probe, nullptr}, Json::parse(value.dump()), ctx);
        } catch (const std::exception&) {
            return false;
        }
        return field->same(FieldOwner{fresh, nullptr}, FieldOwner{probe, nullptr});
    }

private:
    Component* Fresh(const TypeInfo& type) {
        auto it = m_fresh.find(type.name);
        if (it != m_fresh.end()) return it->second;
        std::unique_ptr<Component> made = ComponentRegistry::Get().Create(type.name);
        Component* c = made ? m_scene.CreateObject("Default")->AddComponent(std::move(made)) : nullptr;
        // A null result is stored as well, so a type that cannot be created is tried only once.
        // The pointers are borrowed from objects that m_scene owns.
        m_fresh[type.name] = c;
        return c;
    }

    Scene m_scene;  // never live: nothing here is awoken
    std::map<std::string, Component*> m_fresh;
};

class Normaliser {
public:
    explicit Normaliser(std::string label) : m_label(std::move(label)) {}

    /// `fresh`: the object is made here (not a prefab's root nor a child it extends), so its
    /// defaults are the types' own.
    OJson Object(const OJson& j, const std::string& path) {
        if (!j.is_object()) return j;
        // On a prefab's root or an extended child, a value equal to the type's default may be
        // there to override another one, so nothing is dropped as a default.
        const bool fresh = !j.contains("prefab") && !j.contains("extend");
        // The path serves error messages only: a child "Leaf" under "Root" is reported as
        // Root/Leaf.
        const std::string here = path.empty() ? j.value("name", std::string("(root)")) : path + "/" + j.value("name", std::string("?"));
        OJson out = OJson::object();
        for (const char* key : kHeadKeys) {
            if (!j.contains(key)) continue;
            // Shortening comes before the default test, which knows only the short forms: scale
            // [1, 1, 1] becomes 1 and is then dropped.
            OJson v = Head(key, j[key]);
            if (fresh && IsDefaultHead(key, v)) continue;
            out[key] = v;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (IsComment(it.key())) out[it.key()] = it.value();
        if (j.contains("components") && j["components"].is_array()) {
            OJson list = OJson::array();
            for (const OJson& c : j["components"]) list.push_back(Component(c, here, fresh));
            if (!list.empty()) out["components"] = list;
        } else if (j.contains("components")) {
            // A value of the wrong kind is copied unchanged rather than lost.
            out["components"] = j["components"];
        }
        if (j.contains("children") && j["children"].is_array()) {
            OJson list = OJson::array();
            for (const OJson& child : j["children"]) list.push_back(Object(child, here));
            if (!list.empty()) out["children"] = list;
        } else if (j.contains("children")) {
            out["children"] = j["children"];
        }
        // Keys the loader does not know stay where the author can see them.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!out.contains(it.key()) && !IsHeadKey(it.key()) && !IsComment(it.key()) && it.key() != "components" &&
                it.key() != "children")
                out[it.key()] = it.value();
        // The loop above skips head keys because one missing from out was dropped on purpose and
        // would otherwise come back.
        return out;
    }

private:
    static OJson Head(const std::string& key, const OJson& v) {
        // [x, y, 0] is [x, y]; [x, y, 1] and [s, s] scales are [x, y] and s.
        if (key == "position" && v.is_array() && v.size() == 3 && IsZero(v[2])) return OJson::array({v[0], v[1]});
        if (key == "scale" && v.is_array()) {
            OJson s = v;
            if (s.size() == 3 && IsOne(s[2])) s = OJson::array({s[0], s[1]});
            // [2, 2, 1] has become [2, 2] by now and ends as 2; [2, 3] and [2, 2, 3] keep their
            // arrays.
            if (s.size() == 2 && s[0].is_number() && s[1].is_number() && s[0].get<double>() == s[1].get<double>()) return s[0];
            return s;
        }
        return v;
    }

    static bool IsDefaultHead(const std::string& key, const OJson& v) {
        if (key == "active") return v == OJson(true);
        if (key == "tag") return v == OJson("Untagged");
        if (key == "layer") return IsZero(v) || v == OJson("Default");
        if (key == "rotation") return IsZero(v);
        if (key == "scale") return IsOne(v);
        if (key == "position") return v.is_array() && std::all_of(v.begin(), v.end(), IsZero);
        // The other head keys, name, prefab and extend, have no default and are kept whenever
        // present.
        return false;
    }

    OJson Component(const OJson& c, const std::string& path, bool fresh) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return c;
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = ComponentRegistry::Get().Find(typeName);
        // The exception leaves the whole recursion, so one unknown type means no output for the
        // file.
        if (!type) throw FormatError(m_label + ": " + path + ": unknown component type " + typeName);
        OJson out = OJson::object();
        out["type"] = typeName;
        // Only a true on a fresh object is left out; false is kept everywhere.
        if (c.contains("enabled") && !(fresh && c["enabled"] == OJson(true))) out["enabled"] = c["enabled"];
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type" || it.key() == "enabled") continue;
            // Comment keys are ruled out before the lookup, as they are not fields of the type.
            if (fresh && !IsComment(it.key()) && m_defaults.IsDefault(*type, it.key(), it.value())) continue;
            out[it.key()] = it.value();
        }
        return out;
    }

    std::string m_label;
    Defaults m_defaults;
};

}  // namespace

// Returns false with a message in error, which may be null, when the text is refused. out is
// assigned only after the whole tree has been normalised and laid out, so a refusal leaves it
// untouched.
bool FormatSceneText(const std::string& text, const std::string& label, std::string& out, std::string* error) {
    try {
        // The same checks as the loader: malformed text and runaway nesting are refused.
        ParseJsonText(text, label);
        // Parsed a second time into ordered_json, whose key order decides where comments,
        // component fields and unknown keys are written.
        OJson j = OJson::parse(text);
        if (!j.is_object()) throw FormatError(label + ": a scene file holds one root object");
        OJson canonical = Normaliser(label).Object(j, "");
        out = Layout(canonical, Role::Object, 0, 0, 0) + "\n";
    } catch (const JsonTextError& e) {
        if (error) *error = e.what();
        return false;
    } catch (const FormatError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace eng
