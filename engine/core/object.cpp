/*
 * Keeps the tree of transforms and the activation state that depends on it. Transform setters
 * change local values and call MarkDirty, which spreads down the tree; localToWorld rebuilds
 * matrices on demand, climbing through the parents. Activity also flows from parent to child:
 * SetActive and SetParent lead to RefreshActive, which runs Awake, OnEnable or OnDisable and
 * queues starts with the runtime. Those callbacks can re-enter this code, so flags on each
 * component record what has already been called.
 */
#include "object.h"

#include <algorithm>

#include "component.h"
#include "guarded.h"
#include "log.h"
#include "registry.h"
#include "runtime.h"
#include "scene.h"

namespace eng {

// ---- Transform ----

int Transform::GetSiblingIndex() const {
    if (m_parent) {
        auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
        return int(it - m_parent->m_children.begin());
    }
    if (Scene* s = m_owner.scene()) {
        const auto& roots = s->roots();
        auto it = std::find(roots.begin(), roots.end(), &m_owner);
        return it == roots.end() ? 0 : int(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (m_parent) {
        auto& v = m_parent->m_children;
        v.erase(std::find(v.begin(), v.end(), this));
        // The size is taken after the erase, so it is the slot past the last sibling. With three
        // siblings, index 9 is clamped to 2 and the object goes last.
        index = std::clamp(index, 0, int(v.size()));
        v.insert(v.begin() + index, this);
    } else if (Scene* s = m_owner.scene()) {
        auto& v = s->m_roots;
        v.erase(std::find(v.begin(), v.end(), &m_owner));
        index = std::clamp(index, 0, int(v.size()));
        v.insert(v.begin() + index, &m_owner);
    }
}

// Walks one path part at a time. Empty parts and "." are skipped, so "Arm//Hand" equals "Arm/Hand"
// and an empty path returns this transform. Among children of the same name the first wins, with
// no return to try the others. Going ".." above a root gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = at->m_parent;
        } else {
            for (Transform* c : at->m_children)
                if (c->m_owner.name() == part) { next = c; break; }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

// Counts a transform as its own child, which is how SetParent also refuses to put an object under
// itself. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == m_parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: ", m_owner.Path(), " cannot go under its own child ", newParent->m_owner.Path());
        return;
    }
    // The world pose must be read before the links change, since these getters go through
    // m_parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();

    Scene* oldScene = m_owner.scene();
    Scene* newScene = newParent ? newParent->m_owner.scene() : oldScene;
    if (m_parent) {
        auto& v = m_parent->m_children;
        v.erase(std::find(v.begin(), v.end(), this));
    } else if (oldScene) {
        oldScene->RemoveRoot(&m_owner);
    }
    m_parent = newParent;
    // The old scene releases the object before the new one takes it. At this point it is already
    // out of its old sibling list and not yet in a new one.
    if (oldScene && newScene && oldScene != newScene) newScene->Take(oldScene->Release(&m_owner));
    if (m_parent) m_parent->m_children.push_back(this);
    else if (newScene) newScene->AdoptRoot(&m_owner);

    if (keepWorld) {
        Vec3 parentScale = m_parent ? m_parent->lossyScale() : Vec3{1, 1, 1};
        float parentRot = m_parent ? m_parent->rotation() : 0;
        // World x scale 2 under a parent of scale 4 gives a local 0.5. A parent axis of 0 cannot
        // be divided by, so the world value is used as it is.
        m_localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y, worldScale.z};
        m_localRotation = worldRot - parentRot;
        MarkDirty();
        // Works in the new parent's space, because m_parent was replaced above.
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
    bool parentActive = !m_parent || m_parent->m_owner.activeInHierarchy();
    // In a scene that is not live no callbacks may run yet, so the active state is left alone.
    if (m_owner.scene() && m_owner.scene()->isLive()) m_owner.RefreshActive(parentActive);
}

void Transform::SetLocalPosition(Vec3 p) { m_localPosition = p; MarkDirty(); }
void Transform::SetLocalRotation(float degrees) { m_localRotation = degrees; MarkDirty(); }
void Transform::SetLocalScale(Vec3 s) { m_localScale = s; MarkDirty(); }

float Transform::parentWorldZ() const { return m_parent ? m_parent->position().z : 0.0f; }

Vec3 Transform::position() const {
    // Uses the parent's matrix rather than this object's own, so reading a position does not
    // rebuild the own cache.
    Vec2 p = m_parent ? m_parent->localToWorld().Apply(m_localPosition.xy()) : m_localPosition.xy();
    // Depth adds up through the recursion: local z 1 under 2 under 5 gives 8.
    return {p, m_localPosition.z + parentWorldZ()};
}

void Transform::SetPosition(Vec3 p) {
    Vec2 local = m_parent ? m_parent->worldToLocal().Apply(p.xy()) : p.xy();
    m_localPosition = {local, p.z - parentWorldZ()};
    MarkDirty();
}

float Transform::rotation() const { return m_parent ? m_parent->rotation() + m_localRotation : m_localRotation; }

void Transform::SetRotation(float degrees) {
    m_localRotation = m_parent ? degrees - m_parent->rotation() : degrees;
    MarkDirty();
}

Vec3 Transform::lossyScale() const {
    Vec2 s = localToWorld().Scale();
    float z = m_parent ? m_parent->lossyScale().z * m_localScale.z : m_localScale.z;
    return {s.x, s.y, z};
}

const Affine2& Transform::localToWorld() const {
    if (m_dirty) {
        Affine2 local = Affine2::Trs(m_localPosition.xy(), m_localRotation, m_localScale.xy());
        // The parent's matrix stands on the left, so a point goes through the local transform
        // first. The recursive call refreshes any dirty ancestor on the way.
        m_world = m_parent ? m_parent->localToWorld() * local : local;
        m_dirty = false;
    }
    return m_world;
}

void Transform::MarkDirty() {
    // Counted even when already dirty, so someone comparing versions notices a second change made
    // before the matrix was read.
    ++m_version;
    if (m_dirty) {
        // Children may still hold a clean cache computed from an older parent matrix.
        for (Transform* c : m_children) c->MarkDirty();
        return;
    }
    m_dirty = true;
    for (Transform* c : m_children) c->MarkDirty();
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}

// The token is shared with handles, which can outlive the object and learn from this flag that it
// is gone.
GameObject::~GameObject() { m_life->alive = false; }

GameObject* GameObject::parent() const {
    return m_transform.parent() ? &m_transform.parent()->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    std::string path = m_name;
    for (const GameObject* p = parent(); p; p = p->parent()) path = p->m_name + "/" + path;
    return path;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

// Defined here because Component is only forward-declared where the header declares this class.
bool GameObject::IsComponentDestroyed(const Component* c) { return c->m_destroyed; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_object = this;
    // Components from ComponentRegistry::Create already carry their type; others are looked up by
    // dynamic type, which may find nothing.
    if (!c->m_type) c->m_type = ComponentRegistry::Get().Find(typeid(*c));
    m_components.push_back(std::move(component));
    // On an inactive object the component is only stored. Its Awake comes from RefreshActive when
    // the object first becomes active.
    if (m_activeInHierarchy) {
        Guarded(*c, "Awake", [&] { c->Awake(); });
        c->m_awoken = true;
        // Awake may have disabled or destroyed the component or switched the object off, so
        // everything is checked again.
        if (c->m_enabled && !c->m_destroyed && m_activeInHierarchy) {
            // Set before the call, so that an OnEnable which disables its own component still gets
            // the matching OnDisable.
            c->m_enableCalled = true;
            Guarded(*c, "OnEnable", [&] { c->OnEnable(); });
        }
        if (Runtime* rt = Runtime::TryCurrent()) rt->scenes.QueueStart(c);
    }
    return c;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // Outside a live scene, or once destruction is requested, only m_activeSelf changes and no
    // callback runs.
    if (!m_scene || !m_scene->isLive() || m_destroyRequested) return;
    bool parentActive = !parent() || parent()->activeInHierarchy();
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && m_activeSelf && !m_destroyRequested;
    if (now == m_activeInHierarchy) {
        // Children may still differ (a child moved under an inactive parent).
        for (Transform* child : std::vector<Transform*>(m_transform.children()))
            child->gameObject().RefreshActive(now);
        return;
    }
    m_activeInHierarchy = now;
    Runtime* rt = Runtime::TryCurrent();
    if (now) {
        // Loops by index because a callback may add components and reallocate the vector, which
        // would break iterators.
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            if (c->m_destroyed) continue;
            if (!c->m_awoken) {
                // Set first, so a nested refresh from inside Awake does not call it a second time.
                c->m_awoken = true;
                Guarded(*c, "Awake", [&] { c->Awake(); });
                if (!m_activeInHierarchy) return;  // Awake switched us off again
            }
            if (c->m_enabled && !c->m_enableCalled) {
                c->m_enableCalled = true;
                Guarded(*c, "OnEnable", [&] { c->OnEnable(); });
                // The nested deactivation has already run OnDisable and visited the children, so
                // nothing is left to do here.
                if (!m_activeInHierarchy) return;
            }
            if (!c->m_started && rt) rt->scenes.QueueStart(c);
        }
        if (rt) rt->NotifyActivated(*this);
    } else {
        for (size_t i = 0; i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            // OnDisable only answers an OnEnable that was called; components that were disabled
            // all along are passed over.
            if (c->m_enableCalled) {
                c->m_enableCalled = false;
                Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
            }
        }
        if (rt) rt->NotifyDeactivated(*this);
    }
    // Copy: an OnEnable may reparent or create children.
    for (Transform* child : std::vector<Transform*>(m_transform.children()))
        child->gameObject().RefreshActive(m_activeInHierarchy);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    // Each object holds its own scene pointer, so a move has to rewrite the whole subtree.
    m_scene = scene;
    for (Transform* child : m_transform.children()) child->gameObject().SetSceneRecursive(scene);
}

// ---- Component ----

Component::~Component() { m_life->alive = false; }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // While the object is inactive only the flag changes; RefreshActive reads it on the next
    // activation.
    if (!m_object || !m_object->activeInHierarchy() || m_destroyed) return;
    if (enabled && !m_enableCalled) {
        m_enableCalled = true;
        Guarded(*this, "OnEnable", [&] { OnEnable(); });
        if (!m_started) Runtime::Current().scenes.QueueStart(this);
    } else if (!enabled && m_enableCalled) {
        m_enableCalled = false;
        Guarded(*this, "OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object || !m_object->activeInHierarchy() || m_destroyed) {
        Log::Warn("StartRoutine on inactive ", TypeName(), " (", m_object ? m_object->Path() : "?", ") ignored");
        return {};
    }
    return Runtime::Current().routines.Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    Runtime::Current().routines.Stop(handle);
    // Resets the caller's handle, so it no longer refers to the stopped routine.
    handle = {};
}

void Component::StopAllRoutines() { Runtime::Current().routines.StopOwnedBy(this); }

}  // namespace eng
