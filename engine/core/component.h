#pragma once
#include <string>

#include "handle.h"
#include "object.h"
#include "routine.h"

namespace eng {

struct Collision2D;
class Collider2D;
struct TypeInfo;

/// Behaviour attached to an object. Lifecycle, in order: Awake (first activation),
/// OnEnable, Start (before the first FixedUpdate or Update), FixedUpdate (each 0.02 s
/// step), Update, LateUpdate, OnDisable, OnDestroy. Physics callbacks arrive after the
/// step, never inside it. An exception thrown from any callback is logged and the frame
/// goes on.
class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const { return m_object->transform(); }
    const std::string& name() const { return m_object->name(); }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_enabled && m_object && m_object->activeInHierarchy() && !m_destroyed; }
    bool isDestroyed() const { return m_destroyed; }

    /// The registered type, or null for a type the registry does not know.
    const TypeInfo* typeInfo() const { return m_type; }
    std::string TypeName() const;

    template <class T>
    T* GetComponent() const { return m_object->GetComponent<T>(); }

    /// Runs the routine at once up to its first wait. It belongs to this component's
    /// object: deactivating or destroying the object ends it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    Handle<Component> handle() { return {this, m_life}; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend class ComponentRegistry;
    GameObject* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false;
    bool m_started = false;
    bool m_destroyed = false;
    std::shared_ptr<LifeToken> m_life = std::make_shared<LifeToken>();
};

}  // namespace eng
