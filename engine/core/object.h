#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "handle.h"
#include "math.h"

namespace eng {

class Component;
class Scene;
class GameObject;

/// Position, rotation (degrees about z) and scale of an object relative to its parent.
/// z of a position is depth: it orders drawing and is added, not scaled, down the tree.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }
    Transform* parent() const { return m_parent; }
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    Transform* GetChild(int i) const { return m_children.at(size_t(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Finds a descendant by a slash-separated path of names ("Arm/Hand").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    /// Moves this object under newParent (null: a root of its scene). With keepWorld the
    /// world pose stays where it is; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);

    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;
    void SetRotation(float degrees);
    /// World scale with the sign of a mirrored axis on y; exact when no parent rotates a
    /// non-uniformly scaled child.
    Vec3 lossyScale() const;

    const Affine2& localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().Apply(world); }
    Vec2 TransformVector(Vec2 local) const { return localToWorld().ApplyVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return worldToLocal().ApplyVector(world); }
    Vec2 right() const { return TransformVector({1, 0}).Normalized(); }
    Vec2 up() const { return TransformVector({0, 1}).Normalized(); }

    /// Bumped whenever this transform or an ancestor changes; lets physics see moves made by code.
    unsigned version() const { return m_version; }

private:
    friend class SceneLoader;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    void MarkDirty();
    float parentWorldZ() const;

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_localPosition;
    float m_localRotation = 0;
    Vec3 m_localScale{1, 1, 1};
    mutable Affine2 m_world;
    mutable bool m_dirty = true;
    unsigned m_version = 0;
};

/// A named node of a scene: a transform plus components. Its scene owns it; create it with
/// Scene::CreateObject or Instantiate, end it with Destroy (deferred to the end of the frame).
class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    GameObject* parent() const;
    Scene* scene() const { return m_scene; }
    /// Slash-separated names from the scene root down to this object.
    std::string Path() const;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Activation runs Awake (first time only) and OnEnable on every newly active component,
    /// parents before children; deactivation runs OnDisable and stops the routines and tweens
    /// of every object that goes inactive.
    void SetActive(bool active);
    bool isDestroyed() const { return m_destroyRequested; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// Adds an already-built component (the scene loader's path).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* t = GetComponent<T>(); t && (includeInactive || m_activeInHierarchy)) return t;
        for (Transform* child : m_transform.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    Handle<GameObject> handle() { return {this, m_life}; }

    /// Used by routines and tweens to learn quickly whether anything is tied to this object.
    int& linkCount() { return m_linkCount; }
    int linkCount() const { return m_linkCount; }

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class World;
    friend class SceneManager;
    friend class SceneLoader;
    Component* Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroyed(const Component* c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(c.get())) out.push_back(t);
        for (Transform* child : m_transform.children()) child->gameObject().CollectInChildren(out, includeInactive);
    }
    void RefreshActive(bool parentActive);
    void SetSceneRecursive(Scene* scene);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    Transform m_transform;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyRequested = false;
    int m_linkCount = 0;
    std::shared_ptr<LifeToken> m_life = std::make_shared<LifeToken>();
};

}  // namespace eng

// Component templates above need the complete type wherever objects are used.
#include "component.h"
