#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace eng {
class GameObject;
}
class ScStage;
class ItemController;
class HintController;
class ItemObject;

// Base of every stage script (ScStageA7, ...). When the script starts it does the wiring every
// stage needs: it fetches the stage root's parts, routes touched pick-ups to TouchItem and the
// hero's contacts to CollisionEnterPombo, then lets the stage prepare its props. The stage's
// hints are data in its scene (HintController.hints). Required scene references are declared
// with `Required` in the script's registration, so a scene that leaves one out does not load.
//
// The stage root calls StageStarted, PomboShowed and StageClearGoal; each is empty unless the
// stage needs it.
class ScStageBase : public eng::Component {
public:
    // Run-time: the stage root's parts, on the script's own object.
    ScStage* stage = nullptr;
    ItemController* item = nullptr;
    HintController* hint = nullptr;

    // The hero begins its entrance: the stage has just been released to play.
    virtual void StageStarted() {}
    // The hero has finished its entrance (never on the tutorial stage, whose notes end it).
    virtual void PomboShowed() {}
    // The hero reached the goal, after progress was stored and before goalEvent.
    virtual void StageClearGoal() {}

    // The wiring and Prepare, once: on the script's first frame, or earlier when a retried
    // stage is released in the same frame it loads.
    void SetUp();

    void Awake() final;
    void Start() final;
    void OnDestroy() final;

protected:
    // The stage's own first frame, once the wiring is done: put the props in their first
    // state, register drop targets, hook the relays.
    virtual void Prepare() {}
    // Ends with the stage: what a script must undo when it goes.
    virtual void Teardown() {}
    // A pick-up the player touched went into the box (the item controller's touchAction).
    virtual void TouchItem(ItemObject*) {}
    // The hero touched something ("the other" is the other body's object).
    virtual void CollisionEnterPombo(eng::GameObject*) {}

    // The input gate: false during the entrance, animations that block input, and the end.
    bool Interactable() const;
    void PlaySe(std::string_view key, float volume = 1) const;
    // The clear of the stage script contract: input off at once, a pause, the exit run.
    eng::Routine ClearAfter(float pause, std::vector<std::string> reverseNames = {}, float ajustForce = 0);
    // A failure after its reaction: input stays off, the pause, then the mistake page.
    eng::Routine MistakeAfter(float pause);
    // The mistake page over the stage, which stays loaded beneath it.
    void ShowMistake();

    // Listens to an event of a longer-lived object; the listener goes when the stage does.
    template <class... Args, class Fn>
    void Subscribe(eng::CallbackList<Args...>& list, Fn&& fn) {
        const int id = list.Add(std::forward<Fn>(fn));
        m_unsubscribe.push_back([&list, id] { list.Remove(id); });
    }
    // Anything else to undo when the stage goes (a hook set on a main-scene object).
    void OnStageEnd(std::function<void()> undo) { m_unsubscribe.push_back(std::move(undo)); }

private:
    std::vector<std::function<void()>> m_unsubscribe;
    bool m_setUp = false;
};
