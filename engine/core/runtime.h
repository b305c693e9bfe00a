#pragma once
#include <memory>
#include <string>
#include <vector>

#include "routine.h"
#include "scene.h"
#include "time.h"

namespace eng {

class TweenManager;
class GameObject;
class Component;

/// A part of the engine the loop drives at fixed points of the frame (input, physics,
/// drawing), and that hears when objects go inactive or away.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// Start of a frame, before any component runs (pointer and key events land here).
    virtual void BeginFrame(double /*dt*/) {}
    /// After the components' FixedUpdate of one 0.02 s step.
    virtual void FixedStep(double /*step*/) {}
    /// After LateUpdate and the destroy flush: draw.
    virtual void EndFrame() {}
    virtual void ObjectDeactivated(GameObject& /*object*/) {}
    virtual void ObjectActivated(GameObject& /*object*/) {}
    virtual void ComponentDestroyed(Component& /*component*/) {}
};

/// Everything one run of the engine owns. One is current at a time (tests make their own).
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    TimeState time;
    SceneManager scenes;
    RoutineScheduler routines;
    std::unique_ptr<TweenManager> tweens;

    /// Folders searched for scenes/, prefabs/, sprites/..., first match wins.
    std::vector<std::string> assetRoots;
    std::string FindAsset(const std::string& relative) const;

    void AddSubsystem(Subsystem* subsystem);
    void RemoveSubsystem(Subsystem* subsystem);
    const std::vector<Subsystem*>& subsystems() const { return m_subsystems; }

    /// One frame of dt seconds (unscaled): unloads, input, fixed steps, Update, tweens,
    /// routines, LateUpdate, destroy flush, draw.
    void Frame(double dt);

    // Called by objects as they change state.
    void NotifyDeactivated(GameObject& object);
    void NotifyActivated(GameObject& object);
    void NotifyComponentDestroyed(Component& component);

private:
    std::vector<Subsystem*> m_subsystems;
    double m_accumulator = 0;
    Runtime* m_previous = nullptr;
};

}  // namespace eng
