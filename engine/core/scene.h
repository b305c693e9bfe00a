#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "object.h"

namespace eng {

/// A loaded scene: it owns its objects. Roots are kept in order; paths start at a root's name.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return m_name; }

    /// A new object, active, at the root or under parent (which must belong to this scene).
    /// While the scene is being built it stays dormant until Activate.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return m_roots; }
    /// "Root/Child/Leaf", starting at a root's name.
    GameObject* FindPath(std::string_view path) const;
    /// First object with that name, breadth first.
    GameObject* FindName(std::string_view name) const;
    size_t objectCount() const { return m_objects.size(); }
    bool isUnloading() const { return m_unloading; }
    bool isLive() const { return m_live; }

    /// Brings every root to life (Awake and OnEnable down the tree).
    void Activate();

    /// Calls fn for each object, roots first, parents before children.
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

private:
    friend class SceneLoader;
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;
    void AdoptRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    std::vector<std::unique_ptr<GameObject>> Release(GameObject* object);
    void Take(std::vector<std::unique_ptr<GameObject>> objects);

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    bool m_live = false;
    bool m_unloading = false;
};

/// Ends an object and its children at the end of the frame (OnDisable, OnDestroy, gone).
void Destroy(GameObject* object);
/// Removes one component at the end of the frame.
void Destroy(Component* component);

/// The loaded scenes, in load order, and the per-frame walk over their components.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Loads assets/scenes/<name>.json additively and brings it to life. On a broken file
    /// nothing is added and the message names the file, the object path and the field.
    Scene* LoadScene(const std::string& name, std::string* error);
    /// An empty live scene made by code (tests, objects made at run time).
    Scene* CreateScene(const std::string& name);
    /// Adds a scene built elsewhere (the loader) and activates it.
    Scene* AddScene(std::unique_ptr<Scene> scene);
    /// Marks the scene; it is torn down on a later frame, then sceneUnloaded fires with its name.
    bool UnloadSceneAsync(const std::string& name);
    Scene* GetScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    bool IsLoaded(std::string_view name) const;

    /// A path ("Root/Child") or a name, searched in every loaded scene, newest last.
    GameObject* Find(std::string_view pathOrName) const;

    using UnloadListener = std::function<void(const std::string& sceneName)>;
    int AddSceneUnloadedListener(UnloadListener listener);
    void RemoveSceneUnloadedListener(int id);

    // The frame, in the loop's order.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);
    /// Destroys what Destroy marked, then finishes unloads asked for on an earlier frame.
    void FlushDestroyed();
    void ProcessUnloads();

    /// Unloads everything at once (shutdown and tests).
    void Clear();

    // Bookkeeping called by objects.
    void QueueStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);

private:
    void CollectComponents(std::vector<Component*>& out) const;
    void DestroyNow(GameObject* object);
    void TearDown(Scene& scene);
    template <class Fn>
    void ForEachLiveComponent(Fn&& fn);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<Handle<Component>> m_pendingStart;
    std::vector<Handle<GameObject>> m_destroyQueue;
    std::vector<Handle<Component>> m_componentDestroyQueue;
    std::vector<std::pair<std::string, int>> m_unloadQueue;  // name, frames to wait
    std::vector<std::pair<int, UnloadListener>> m_unloadListeners;
    std::vector<Component*> m_scratch;
    int m_nextListener = 1;
};

}  // namespace eng
