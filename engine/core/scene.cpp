/*
 * Keeps each scene as a flat list of owned objects plus ordered root pointers, and drives their
 * components through a frame. Once a scene is live its objects are switched on through
 * RefreshActive; components queued by QueueStart get Start in RunPendingStarts, and the later
 * walks reach those that are started, enabled and active. Destroy just queues: FlushDestroyed ends
 * single components first, then whole subtrees. Unloads wait in a queue of their own until
 * ProcessUnloads. The start and destroy queues hold handles, so an entry whose target has gone is
 * skipped.
 */
#include "scene.h"

#include <algorithm>
#include <deque>

#include "component.h"
#include "guarded.h"
#include "log.h"
#include "runtime.h"
#include "scene_loader.h"
#include "../motion/tween.h"

namespace eng {

namespace {

// Parents come before their children. Child lists are iterated in place, so fn must not add or
// remove children during the walk.
void WalkTree(GameObject& object, const std::function<void(GameObject&)>& fn) {
    fn(object);
    for (Transform* child : object.transform().children()) WalkTree(child->gameObject(), fn);
}

}  // namespace

// ---- Scene ----

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* object = owned.get();
    object->m_scene = this;
    m_objects.push_back(std::move(owned));
    if (parent) {
        object->m_transform.m_parent = parent;
        parent->m_children.push_back(&object->m_transform);
    } else {
        m_roots.push_back(object);
    }
    // Runs after linking, because activation can call component code that looks at the parent. In
    // a dormant scene this is left to Activate. Under an inactive parent the argument is false.
    if (m_live) object->RefreshActive(!parent || parent->gameObject().activeInHierarchy());
    return object;
}

// A root that lacks the rest of the path does not end the search: with two roots named "A", the
// path "A/B" is tried under the first and then under the second.
GameObject* Scene::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : m_roots) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Scene::FindName(std::string_view name) const {
    std::deque<GameObject*> queue(m_roots.begin(), m_roots.end());
    while (!queue.empty()) {
        GameObject* o = queue.front();
        queue.pop_front();
        if (o->name() == name && !o->isDestroyed()) return o;
        for (Transform* c : o->transform().children()) queue.push_back(&c->gameObject());
    }
    return nullptr;
}

// The live flag goes up first, so objects created by the callbacks are activated by CreateObject
// itself. The loop uses a copy because those callbacks may add to m_roots.
void Scene::Activate() {
    m_live = true;
    for (GameObject* root : std::vector<GameObject*>(m_roots)) root->RefreshActive(true);
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (GameObject* root : std::vector<GameObject*>(m_roots)) WalkTree(*root, fn);
}

void Scene::AdoptRoot(GameObject* object) { m_roots.push_back(object); }

void Scene::RemoveRoot(GameObject* object) {
    m_roots.erase(std::remove(m_roots.begin(), m_roots.end(), object), m_roots.end());
}

// Moves ownership and nothing else: root list and parent links stay, so the caller has to unlink
// the object. Moved-out slots are null until the erase. The result follows the order of m_objects,
// not the tree.
std::vector<std::unique_ptr<GameObject>> Scene::Release(GameObject* object) {
    // The object and its whole subtree change hands.
    std::vector<GameObject*> subtree;
    WalkTree(*object, [&](GameObject& o) { subtree.push_back(&o); });
    std::vector<std::unique_ptr<GameObject>> out;
    for (auto& owned : m_objects)
        if (std::find(subtree.begin(), subtree.end(), owned.get()) != subtree.end()) out.push_back(std::move(owned));
    std::erase(m_objects, nullptr);
    return out;
}

// Gives the objects an owner but no place in the tree; the caller still makes the top one a root
// or links it to a parent.
void Scene::Take(std::vector<std::unique_ptr<GameObject>> objects) {
    for (auto& o : objects) {
        o->m_scene = this;
        m_objects.push_back(std::move(o));
    }
}

// ---- Destroy ----

void Destroy(GameObject* object) {
    if (!object || object->isDestroyed()) return;
    Runtime::Current().scenes.QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || component->isDestroyed()) return;
    Runtime::Current().scenes.QueueDestroy(component);
}

// ---- SceneManager ----

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() { Clear(); }

Scene* SceneManager::LoadScene(const std::string& name, std::string* error) {
    std::string message;
    std::unique_ptr<Scene> scene = SceneLoader::LoadScene(name, &message);
    if (!scene) {
        Log::Error(message);
        Events::Emit("scene-load-failed ", name);
        if (error) *error = message;
        return nullptr;
    }
    Scene* added = AddScene(std::move(scene));
    Events::Emit("scene-loaded ", name);
    return added;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    return AddScene(std::make_unique<Scene>(name));
}

// The scene joins the list before it is activated, so code run by the activation can already find
// it through the manager.
Scene* SceneManager::AddScene(std::unique_ptr<Scene> scene) {
    Scene* raw = scene.get();
    m_scenes.push_back(std::move(scene));
    raw->Activate();
    return raw;
}

// The count starts at 0 and ProcessUnloads lowers it to -1 before testing for below zero, so the
// next ProcessUnloads call takes the scene. Until then its components keep running, though Find
// and IsLoaded ignore it.
bool SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetScene(name);
    if (!scene || scene->m_unloading) return false;
    scene->m_unloading = true;
    m_unloadQueue.emplace_back(name, 0);
    return true;
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    Scene* s = GetScene(name);
    return s && !s->isUnloading();
}

// Each stage covers all scenes before the next begins, so a path from a root in a later scene
// beats a nested match in an earlier one. For "Panel/Button" with Panel below Canvas, the root
// stage fails, then "Button" is looked up from an object named "Panel" at any depth.
GameObject* SceneManager::Find(std::string_view pathOrName) const {
    for (auto& s : m_scenes) {
        if (s->isUnloading()) continue;
        if (GameObject* o = s->FindPath(pathOrName); o && !o->isDestroyed()) return o;
    }
    if (pathOrName.find('/') != std::string_view::npos) {
        // "Parent/Child" below some root: try each scene's objects named like the head.
        size_t slash = pathOrName.find('/');
        std::string_view head = pathOrName.substr(0, slash);
        for (auto& s : m_scenes) {
            if (s->isUnloading()) continue;
            GameObject* found = nullptr;
            s->ForEachObject([&](GameObject& o) {
                if (found || o.name() != head) return;
                if (Transform* t = o.transform().Find(pathOrName.substr(slash + 1))) found = &t->gameObject();
            });
            if (found) return found;
        }
        return nullptr;
    }
    for (auto& s : m_scenes) {
        if (s->isUnloading()) continue;
        if (GameObject* o = s->FindName(pathOrName)) return o;
    }
    return nullptr;
}

int SceneManager::AddSceneUnloadedListener(UnloadListener listener) {
    m_unloadListeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void SceneManager::RemoveSceneUnloadedListener(int id) {
    std::erase_if(m_unloadListeners, [id](auto& p) { return p.first == id; });
}

void SceneManager::QueueStart(Component* component) { m_pendingStart.push_back(component->handle()); }

void SceneManager::QueueDestroy(GameObject* object) {
    WalkTree(*object, [](GameObject& o) { o.m_destroyRequested = true; });
    m_destroyQueue.push_back(object->handle());
}

// No mark is set here, so a component can be queued twice; the flush skips an entry whose handle
// gives null or whose component is already destroyed.
void SceneManager::QueueDestroy(Component* component) {
    m_componentDestroyQueue.push_back(component->handle());
}

void SceneManager::RunPendingStarts() {
    // Start may add components, which queue more starts: run until none are left.
    while (!m_pendingStart.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(m_pendingStart);
        for (auto& h : batch) {
            Component* c = h.Get();
            // A component that is off at its turn leaves the queue unstarted and needs another
            // QueueStart. m_started is set before the call, so being queued again during Start
            // cannot run it twice.
            if (!c || c->m_started || !c->isActiveAndEnabled()) continue;
            c->m_started = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

void SceneManager::CollectComponents(std::vector<Component*>& out) const {
    out.clear();
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if (c->m_enabled && c->m_started && !c->m_destroyed) out.push_back(c.get());
        for (Transform* child : o.transform().children()) walk(child->gameObject());
    };
    for (auto& s : m_scenes)
        for (GameObject* root : s->roots()) walk(*root);
}

// Collects first and calls afterwards, so callbacks may create objects or load scenes without
// upsetting the walk. The second check drops components that an earlier callback switched off.
template <class Fn>
void SceneManager::ForEachLiveComponent(Fn&& fn) {
    // Swapping the shared buffer out reuses its capacity and leaves m_scratch empty, so a nested
    // walk started by fn cannot overwrite this list.
    std::vector<Component*> list;
    list.swap(m_scratch);
    CollectComponents(list);
    // Pointers stay valid for the whole walk: destruction waits for the end of the frame.
    for (Component* c : list)
        if (c->isActiveAndEnabled()) fn(*c);
    list.swap(m_scratch);
}

void SceneManager::FixedUpdate() {
    ForEachLiveComponent([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void SceneManager::Update() {
    ForEachLiveComponent([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
}

void SceneManager::LateUpdate() {
    ForEachLiveComponent([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void SceneManager::BroadcastFocus(bool hasFocus) {
    ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); }); });
}

void SceneManager::BroadcastPause(bool paused) {
    ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void SceneManager::DestroyNow(GameObject* object) {
    Scene* scene = object->scene();
    Runtime& rt = Runtime::Current();
    // Off first, so OnDisable runs and routines and tweens stop before anything is freed.
    if (object->m_activeInHierarchy) object->RefreshActive(false);
    // Collected after the switch-off, so objects that OnDisable code put under the tree are
    // included.
    std::vector<GameObject*> subtree;
    WalkTree(*object, [&](GameObject& o) { subtree.push_back(&o); });
    for (GameObject* o : subtree) {
        for (auto& c : o->m_components) {
            if (c->m_destroyed) continue;
            c->m_destroyed = true;
            // OnDestroy pairs with Awake: a component that never woke is not told.
            if (c->m_awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            rt.NotifyComponentDestroyed(*c);
        }
        rt.routines.StopOwnedBy(o);
        // Inactive objects heard nothing when they went off; their tweens end here, while
        // the object still exists for OnKill.
        if (rt.tweens) rt.tweens->KillOwnedBy(o);
    }
    if (Transform* p = object->m_transform.m_parent) {
        auto& v = p->m_children;
        v.erase(std::find(v.begin(), v.end(), &object->m_transform));
        object->m_transform.m_parent = nullptr;
    } else if (scene) {
        scene->RemoveRoot(object);
    }
    if (!scene) return;
    std::erase_if(scene->m_objects, [&](const std::unique_ptr<GameObject>& o) {
        return std::find(subtree.begin(), subtree.end(), o.get()) != subtree.end();
    });
}

// Callbacks may call Destroy again, so this repeats until both queues are empty. Each queue is
// swapped out before it is read, so new entries land in a fresh list and not in the one being
// iterated.
void SceneManager::FlushDestroyed() {
    while (!m_componentDestroyQueue.empty() || !m_destroyQueue.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(m_componentDestroyQueue);
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->m_destroyed) continue;
            if (c->m_enableCalled) {
                c->m_enableCalled = false;
                Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            c->m_destroyed = true;
            if (c->m_awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            Runtime::Current().NotifyComponentDestroyed(*c);
            Runtime::Current().routines.StopOwnedBy(c);
            auto& list = c->m_object->m_components;
            // Frees the component, so this has to stay the last use of it.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(m_destroyQueue);
        for (auto& h : objects)
            if (GameObject* o = h.Get()) DestroyNow(o);
    }
}

void SceneManager::TearDown(Scene& scene) {
    for (GameObject* root : std::vector<GameObject*>(scene.m_roots)) DestroyNow(root);
    scene.m_objects.clear();
    scene.m_roots.clear();
}

void SceneManager::ProcessUnloads() {
    std::vector<std::string> ready;
    for (auto& [name, frames] : m_unloadQueue)
        if (--frames < 0) ready.push_back(name);
    std::erase_if(m_unloadQueue, [](auto& p) { return p.second < 0; });
    for (const std::string& name : ready) {
        // Testing m_unloading as well keeps a scene of the same name, loaded in the meantime, from
        // being taken instead.
        auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                               [&](auto& s) { return s->name() == name && s->m_unloading; });
        if (it == m_scenes.end()) continue;
        // Out of the list before teardown, so lookups from OnDestroy no longer see it, and freed
        // before the event, so listeners run once its objects are gone. Listeners are copied
        // because one may add or remove entries while being called.
        std::unique_ptr<Scene> scene = std::move(*it);
        m_scenes.erase(it);
        TearDown(*scene);
        scene.reset();
        Events::Emit("scene-unloaded ", name);
        for (auto& [id, listener] : std::vector<std::pair<int, UnloadListener>>(m_unloadListeners)) listener(name);
    }
}

// Teardown needs a current Runtime; without one the scenes are just freed. Otherwise the newest
// goes first, and a scene added by a callback is taken too. No unload event or listener fires, and
// listeners stay registered.
void SceneManager::Clear() {
    if (!Runtime::TryCurrent()) {
        m_scenes.clear();
        return;
    }
    while (!m_scenes.empty()) {
        std::unique_ptr<Scene> scene = std::move(m_scenes.back());
        m_scenes.pop_back();
        TearDown(*scene);
    }
    m_pendingStart.clear();
    m_destroyQueue.clear();
    m_componentDestroyQueue.clear();
    m_unloadQueue.clear();
}

}  // namespace eng
