/*
 * Turns scene and prefab JSON into game objects in three passes. BuildObject walks the tree,
 * creating objects and components and queueing one FieldJob per component entry; ApplyFields then
 * reads the queued fields, and CheckRequired looks for required ones left unset. The passes must
 * run in that order, because a field may refer to an object or component that appears later in the
 * file. A LoadError ends the load from any depth: ParseScene and Instantiate catch it, hand back
 * its message and return null.
 */
#include "scene_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "json_error.h"
#include "layers.h"
#include "log.h"
#include "runtime.h"

namespace eng {

namespace {

// Carries a finished message with file and object path. FieldError holds only the reason, so the
// code that knows the place catches it and rethrows it as this type.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One component whose fields wait until the whole tree exists.
struct FieldJob {
    // Not owned: the component belongs to its game object, which must stay alive until the checks
    // are done.
    Component* component;
    // A copy of the whole entry, because a prefab's parsed document is gone once BuildObject
    // returns.
    Json fields;
    std::string file;
    GameObject* pathRoot;  // where this file's paths start
};

// State of one load: the queued jobs and the current nesting level. The scene is held by reference
// and must outlive the builder.
class Builder {
public:
    Builder(Scene& scene, std::string file) : m_scene(scene), m_file(std::move(file)) {}

    /// pathRoot: the root of the file this object is written in (null: this object is it).
    GameObject* BuildObject(const Json& j, Transform* parent, const std::string& file, int depth, GameObject* pathRoot) {
        // Depth grows only on entering a prefab file, not for children. The file being loaded is
        // 0, so 16 prefabs inside one another pass and the 17th throws.
        if (depth > kMaxPrefabDepth) throw LoadError(file + ": prefabs nest too deep (a prefab that contains itself?)");
        // Each level of children is a call here: a runaway file must not run the stack out.
        if (m_level >= kMaxLevels)
            throw LoadError(file + ": " + Where(parent) + ": children nest deeper than " + std::to_string(kMaxLevels) + " levels");
        // Counts this call for as long as it runs. The destructor also lowers the level when an
        // exception leaves the function, so the count stays right on every way out.
        struct Level {
            int& level;
            explicit Level(int& l) : level(l) { ++level; }
            ~Level() { --level; }
        } level(m_level);
        if (!j.is_object()) throw LoadError(file + ": " + Where(parent) + ": an object must be a JSON object, got " + JsonTypeName(j));
        GameObject* object = nullptr;
        if (j.contains("prefab")) {
            if (!j["prefab"].is_string()) throw LoadError(file + ": " + Where(parent) + ": prefab must be a name");
            std::string prefab = j["prefab"].get<std::string>();
            Json pj = ReadJsonFile("prefabs/" + prefab + ".json", prefab + ".json");
            // The prefab is built completely first, with its own root as the start of its paths.
            // The loop below then applies this entry's keys to the same object, which is how an
            // instance overrides its prefab.
            object = BuildObject(pj, parent, prefab + ".json", depth + 1, nullptr);
        } else {
            std::string name = "GameObject";
            if (j.contains("name")) {
                if (!j["name"].is_string()) throw LoadError(file + ": " + Where(parent) + ": name must be a text");
                name = j["name"].get<std::string>();
            }
            object = m_scene.CreateObject(name, parent);
        }
        // Only the root of a file arrives with null. For an instance inside a scene, pathRoot
        // stays the scene's root, so paths in the instance's own entries start there, while those
        // written in the prefab start at the prefab's root.
        if (!pathRoot) pathRoot = object;
        for (auto& [key, value] : j.items()) {
            if (!key.empty() && key[0] == '_') continue;
            try {
                ApplyObjectKey(*object, key, value, file, depth, pathRoot);
            } catch (const FieldError& e) {
                // A LoadError from a child is not caught here, so it keeps the deeper path it was
                // made with and gets no second prefix.
                throw LoadError(file + ": " + object->Path() + ": " + key + ": " + e.what());
            }
        }
        return object;
    }

    // Jobs run in the order they were queued. A prefab's entries are queued before those of its
    // instance, so the later write wins: if the prefab sets a field to 2 and the scene to 5, both
    // are read and 5 remains.
    void ApplyFields() {
        for (size_t i = 0; i < m_jobs.size(); ++i) {
            FieldJob& job = m_jobs[i];
            Component* c = job.component;
            const TypeInfo* type = c->typeInfo();
            GameObject* self = &c->gameObject();
            LoadContext ctx;
            // Both callbacks capture variables of this iteration by reference, so a field reader
            // may call them during Read but must not keep them. Paths start at the root of the
            // file that holds the entry, component lookups at the component's own object.
            ctx.resolvePath = [&](const std::string& p) { return Resolve(job.pathRoot, p); };
            ctx.findComponent = [&](const std::string& typeName) { return FindComponent(self, typeName); };
            for (auto& [key, value] : job.fields.items()) {
                // AddComponent has already used type and enabled; they are still here because the
                // job holds the entire entry.
                if (key == "type" || key == "enabled" || (!key.empty() && key[0] == '_')) continue;
                const FieldInfo* field = type->FindField(key);
                std::string where = job.file + ": " + self->Path() + ": " + type->name + "." + key;
                if (!field) throw LoadError(where + ": unknown field");
                try {
                    field->Read(FieldOwner{c, nullptr}, value, ctx);
                } catch (const FieldError& e) {
                    throw LoadError(where + ": " + e.what());
                } catch (const Json::exception& e) {
                    // ParseScene and Instantiate catch only LoadError, so an exception of the JSON
                    // library has to be converted here or it would escape the load.
                    throw LoadError(where + ": " + e.what());
                }
            }
        }
    }

    /// Every required field of the components this load made is set, once all are wired.
    void CheckRequired() {
        std::vector<Component*> seen;
        // The last entry of a component names the file that configured it last: the scene
        // for an instance, the prefab otherwise.
        for (size_t i = m_jobs.size(); i-- > 0;) {
            Component* c = m_jobs[i].component;
            // If a component has a prefab entry at index 0 and a scene entry at index 3, the walk
            // meets 3 first and skips 0 here, so the message names the scene file.
            if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
            seen.push_back(c);
            std::string where = m_jobs[i].file + ": " + c->gameObject().Path() + ": " + c->typeInfo()->name + ".";
            CheckType(*c->typeInfo(), FieldOwner{c, nullptr}, where);
        }
    }

    Json ReadJsonFile(const std::string& relative, const std::string& label) {
        std::string path = Runtime::Current().FindAsset(relative);
        if (path.empty()) throw LoadError(label + ": file not found (looked for " + relative + " in the asset folders)");
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // A failed open sets the fail bit without the end-of-file bit, so a path that was found
        // but cannot be opened stops here. An empty file goes on to Parse as empty text.
        if (!in && !in.eof()) throw LoadError(label + ": cannot read " + path);
        return Parse(buffer.str(), label);
    }

    // Static because ParseScene needs it before it has a builder. It turns the parser's error into
    // a LoadError, the one type the entry points handle.
    static Json Parse(const std::string& text, const std::string& label) {
        try {
            return ParseJsonText(text, label, kMaxJsonDepth);
        } catch (const JsonTextError& e) {
            throw LoadError(e.what());
        }
    }

private:
    // Walks the base types first, with the same owner, so that required fields a component
    // inherits are checked too.
    static void CheckType(const TypeInfo& type, FieldOwner owner, const std::string& where) {
        for (const TypeInfo* base : type.bases) CheckType(*base, owner, where);
        CheckFields(type.fields, owner, where);
    }

    static void CheckFields(const std::vector<FieldInfo>& fields, FieldOwner owner, const std::string& where) {
        for (const FieldInfo& field : fields) {
            // A required field without an isSet function cannot be judged and passes.
            if (field.required && field.isSet && !field.isSet(owner))
                throw LoadError(where + field.name + ": required, but the scene does not set it" +
                                (field.kind == FieldKind::List ? " (or leaves an element empty)" : ""));
            // Only records and lists can hold further fields with requirements of their own.
            if (field.kind != FieldKind::Record && field.kind != FieldKind::List) continue;
            FieldView view = field.view(owner);
            CheckRecords(view, where + field.name);
        }
    }

    // Works in turn with CheckFields to reach any depth of lists and records, extending the path
    // on the way: the third element of a list field "waves" adds "[2]", and a field "name" in it
    // gives "waves[2].name". Plain values match neither branch and end the descent.
    static void CheckRecords(const FieldView& view, const std::string& where) {
        if (view.record && view.recordInstance) {
            CheckFields(view.record->fields, FieldOwner{nullptr, view.recordInstance}, where + ".");
        } else if (view.size && view.element) {
            for (size_t i = 0, n = view.size(); i < n; ++i)
                CheckRecords(view.element(i), where + "[" + std::to_string(i) + "]");
        }
    }

    // Used for errors raised before the object exists, so it can name only the parent, with "/?"
    // for the missing part.
    std::string Where(Transform* parent) const {
        return parent ? parent->gameObject().Path() + "/?" : std::string("(root)");
    }

    // Applies one key for both BuildObject and ExtendChild. Bad values throw a FieldError without
    // a location, which those callers add.
    void ApplyObjectKey(GameObject& o, const std::string& key, const Json& v, const std::string& file, int depth,
                        GameObject* pathRoot) {
        // Has no path or component callbacks, since none of the keys read with it refers to
        // another object; only its range is filled in.
        LoadContext none;
        if (key == "name") {
            if (!v.is_string()) ThrowExpected("a text", v);
            // For a prefab instance this renames the prefab's root; a plain object was already
            // created with this name.
            o.SetName(v.get<std::string>());
        } else if (key == "prefab") {
            // handled by BuildObject
        } else if (key == "active") {
            if (!v.is_boolean()) ThrowExpected("true or false", v);
            o.SetActive(v.get<bool>());
        } else if (key == "tag") {
            if (!v.is_string()) ThrowExpected("a text", v);
            o.SetTag(v.get<std::string>());
        } else if (key == "layer") {
            // Accepts an index from 0 to kCount - 1 or a known layer name. A number out of range
            // fails both tests and ends in the error.
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < Layers::kCount) {
                o.SetLayer(v.get<int>());
            } else if (v.is_string() && Layers::NameToLayer(v.get<std::string>()) >= 0) {
                o.SetLayer(Layers::NameToLayer(v.get<std::string>()));
            } else {
                throw FieldError("unknown layer " + v.dump());
            }
        } else if (key == "position") {
            Vec3 p;
            none.range = &kCoordinate;
            FieldCodec<Vec3>::Read(p, v, none);
            o.transform().SetLocalPosition(p);
        } else if (key == "rotation") {
            if (!v.is_number()) ThrowExpected("an angle in degrees", v);
            o.transform().SetLocalRotation(float(ReadNumberJson(v, none, kAnyNumber, false)));
        } else if (key == "scale") {
            none.range = &kScale;
            if (v.is_number()) {
                float s = float(ReadNumberJson(v, none, kScale, false));
                // One number scales x and y and leaves z at 1, so 2 gives {2, 2, 1}.
                o.transform().SetLocalScale({s, s, 1});
            } else {
                // The defaults fill what the list leaves out: [2, 3] gives {2, 3, 1}.
                float f[3] = {1, 1, 1};
                if (!v.is_array() || v.size() < 2 || v.size() > 3) ThrowExpected("a number or [x, y]", v);
                for (size_t i = 0; i < v.size(); ++i) {
                    if (!v[i].is_number()) ThrowExpected("a number or [x, y]", v);
                    f[i] = float(ReadNumberJson(v[i], none, kScale, false));
                }
                o.transform().SetLocalScale({f[0], f[1], f[2]});
            }
        } else if (key == "components") {
            if (!v.is_array()) ThrowExpected("a list of components", v);
            // Only what the prefab brought can be configured; the list's own entries always add.
            std::vector<Component*> fromPrefab;
            // Taken before any entry is handled, because AddComponent extends the object's own
            // list. An extended child goes the same way, as its components already exist.
            for (auto& c : o.components()) fromPrefab.push_back(c.get());
            for (const Json& cj : v) AddComponent(o, cj, file, pathRoot, fromPrefab);
        } else if (key == "children") {
            if (!v.is_array()) ThrowExpected("a list of objects", v);
            for (const Json& child : v) {
                // An entry that is not an object falls through to BuildObject, which reports it.
                if (child.is_object() && child.contains("extend")) {
                    ExtendChild(o, child, file, depth, pathRoot);
                    continue;
                }
                BuildObject(child, &o.transform(), file, depth, pathRoot);
            }
        } else {
            throw FieldError("unknown key");
        }
    }

    /// `{"name": "StageBox", "extend": true, ...}` in a prefab instance's children configures
    /// the child the prefab brought instead of making another: its keys apply, its children add.
    void ExtendChild(GameObject& o, const Json& j, const std::string& file, int depth, GameObject* pathRoot) {
        // "extend": false is an error, not a request for a new child.
        if (!j["extend"].is_boolean() || !j["extend"].get<bool>())
            throw LoadError(file + ": " + o.Path() + ": extend must be true");
        if (!j.contains("name") || !j["name"].is_string())
            throw LoadError(file + ": " + o.Path() + ": an extending child needs the name of the child it extends");
        const std::string name = j["name"].get<std::string>();
        GameObject* target = nullptr;
        // Looks at direct children only, as they stand now, and takes the first of that name. To
        // reach a grandchild, the entry nests another extending child in its own "children".
        for (Transform* child : o.transform().children())
            if (child->gameObject().name() == name) { target = &child->gameObject(); break; }
        if (!target) throw LoadError(file + ": " + o.Path() + ": no child \"" + name + "\" to extend");
        for (auto& [key, value] : j.items()) {
            if (key == "name" || key == "extend" || (!key.empty() && key[0] == '_')) continue;
            // ApplyObjectKey passes over "prefab" silently, so without this check the key would be
            // dropped unnoticed.
            if (key == "prefab") throw LoadError(file + ": " + target->Path() + ": an extending child cannot name a prefab");
            try {
                ApplyObjectKey(*target, key, value, file, depth, pathRoot);
            } catch (const FieldError& e) {
                throw LoadError(file + ": " + target->Path() + ": " + key + ": " + e.what());
            }
        }
    }

    // Finds or makes the component for one entry and queues the entry's fields. The caller passes
    // the same fromPrefab to every entry of a list, so the slots used up by earlier entries stay
    // used.
    void AddComponent(GameObject& o, const Json& cj, const std::string& file, GameObject* pathRoot,
                      std::vector<Component*>& fromPrefab) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            throw LoadError(file + ": " + o.Path() + ": each component needs \"type\": \"Name\"");
        std::string typeName = cj["type"].get<std::string>();
        const TypeInfo* type = ComponentRegistry::Get().Find(typeName);
        if (!type) throw LoadError(file + ": " + o.Path() + ": unknown component type " + typeName);
        // The match is on the exact type: an entry naming a base type does not configure a derived
        // component but asks for a new one.
        Component* component = nullptr;
        // An instance's entry for a type the prefab already has configures that component: the
        // first entry the first such component, the second the second, and so on.
        for (Component*& existing : fromPrefab)
            if (existing && existing->typeInfo() == type) {
                component = existing;
                // The loop variable refers into fromPrefab, so this marks the component as taken.
                // With two from the prefab and three entries of that type, the third finds none
                // and creates one.
                existing = nullptr;
                break;
            }
        if (!component) {
            std::unique_ptr<Component> made = ComponentRegistry::Get().Create(typeName);
            if (!made) throw LoadError(file + ": " + o.Path() + ": component type " + typeName + " cannot be created (abstract)");
            component = o.AddComponent(std::move(made));
        }
        // Applied at once, not queued. Without the key, a prefab's component keeps the state it
        // has.
        if (cj.contains("enabled")) {
            if (!cj["enabled"].is_boolean())
                throw LoadError(file + ": " + o.Path() + ": " + typeName + ".enabled: expected true or false");
            component->SetEnabled(cj["enabled"].get<bool>());
        }
        m_jobs.push_back({component, cj, file, pathRoot});
    }

    // Returns null when nothing matches and leaves it to the field reader to decide what that
    // means.
    GameObject* Resolve(GameObject* root, const std::string& path) {
        if (path.empty() || path == ".") return root;
        // Only the leading slash is removed: "/Main/Root/Door" is looked up as "Main/Root/Door"
        // among the runtime's scenes.
        if (path[0] == '/') return Runtime::Current().scenes.Find(std::string_view(path).substr(1));
        Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    // Searches from near to far: the object itself, its ancestors, the scene being built, then the
    // other loaded scenes. IsA lets a derived component answer for its base type; an unknown type
    // name gives null.
    Component* FindComponent(GameObject* from, const std::string& typeName) {
        const TypeInfo* type = ComponentRegistry::Get().Find(typeName);
        if (!type) return nullptr;
        auto match = [&](GameObject& o) -> Component* {
            for (auto& c : o.components())
                if (c->typeInfo() && c->typeInfo()->IsA(type)) return c.get();
            return nullptr;
        };
        for (GameObject* o = from; o; o = o->parent())
            if (Component* c = match(*o)) return c;
        Component* found = nullptr;
        auto search = [&](const Scene& s) {
            s.ForEachObject([&](GameObject& o) {
                // The walk visits every object regardless, so this test keeps the first match from
                // being replaced by a later one.
                if (!found) found = match(o);
            });
        };
        // During Instantiate this is the scratch scene. The scene the instance will join is
        // reached by the loop below, and the future parent is not yet among the ancestors.
        search(m_scene);
        if (found) return found;
        for (auto& s : Runtime::Current().scenes.scenes()) {
            if (s.get() == &m_scene || s->isUnloading()) continue;
            search(*s);
            if (found) return found;
        }
        return nullptr;
    }

    static constexpr int kMaxPrefabDepth = 16;
    // A child costs two JSON levels, the "children" list and the object itself, so 100 nested
    // objects use about 200 and leave room for their fields.
    static constexpr int kMaxJsonDepth = 400;
    static constexpr int kMaxLevels = 100;  // objects inside objects, prefabs included

    Scene& m_scene;
    std::string m_file;
    std::vector<FieldJob> m_jobs;
    int m_level = 0;
};

}  // namespace

std::unique_ptr<Scene> SceneLoader::ParseScene(const std::string& sceneName, const std::string& text,
                                               const std::string& fileLabel, std::string* error) {
    auto scene = std::make_unique<Scene>(sceneName);
    try {
        Json j = Builder::Parse(text, fileLabel);
        Builder builder(*scene, fileLabel);
        // BuildObject would refuse this too, but this message says what a scene file must hold.
        if (!j.is_object()) throw LoadError(fileLabel + ": a scene file holds one root object");
        builder.BuildObject(j, nullptr, fileLabel, 0, nullptr);
        builder.ApplyFields();
        builder.CheckRequired();
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        // The half-built scene is destroyed with its unique_ptr, so a failed load leaves no
        // objects behind.
        return nullptr;
    }
    return scene;
}

std::unique_ptr<Scene> SceneLoader::LoadScene(const std::string& name, std::string* error) {
    const std::string label = name + ".json";
    std::string path = Runtime::Current().FindAsset("scenes/" + label);
    if (path.empty()) {
        if (error) *error = label + ": scene file not found (looked for scenes/" + label + " in the asset folders)";
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseScene(name, buffer.str(), label, error);
}

GameObject* SceneLoader::Instantiate(const std::string& prefab, Transform* parent, Scene* scene, std::string* error) {
    // A parent decides the scene; the scene argument counts only when there is no parent.
    if (parent) scene = parent->gameObject().scene();
    if (!scene) {
        if (error) *error = prefab + ".json: no scene to instantiate into";
        return nullptr;
    }
    // Build in a scratch scene, so a broken prefab leaves nothing half-made behind.
    Scene scratch(scene->name());
    GameObject* root = nullptr;
    try {
        Builder builder(scratch, prefab + ".json");
        Json j = builder.ReadJsonFile("prefabs/" + prefab + ".json", prefab + ".json");
        root = builder.BuildObject(j, nullptr, prefab + ".json", 0, nullptr);
        builder.ApplyFields();
        builder.CheckRequired();
    } catch (const LoadError& e) {
        if (error) *error = e.what();
        // Logged as well as returned, so that a caller passing no error string still leaves a
        // trace.
        Log::Error(e.what());
        return nullptr;
    }
    // Ownership must leave the scratch scene before the function returns, or the returned pointer
    // would outlive its object.
    scratch.RemoveRoot(root);
    scene->Take(scratch.Release(root));
    if (parent) {
        // The link is made by hand in both directions; the child's parent and the parent's child
        // list must always agree.
        root->transform().m_parent = parent;
        parent->m_children.push_back(&root->transform());
        root->transform().MarkDirty();
    } else {
        scene->AdoptRoot(root);
    }
    // Comes last because it needs the final parent: under an inactive one the instance is told
    // false, as a root true.
    if (scene->isLive()) root->RefreshActive(!parent || parent->gameObject().activeInHierarchy());
    return root;
}

}  // namespace eng
