#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../core/component.h"
#include "../render/sprite.h"
#include "callback_list.h"

namespace eng {

/// A named run of sprite frames.
struct FrameState {
    static constexpr bool kIsRecord = true;
    std::string name;
    std::vector<SpriteRef> frames;
    float frameRate = 12;  // frames per second
    bool loop = true;      // false: holds the last frame
};

/// A way from one state to another: on a trigger, at an exit time, or on both together.
struct FrameTransition {
    static constexpr bool kIsRecord = true;
    std::string from;     // a state name; "" or "*" for any state
    std::string to;
    std::string trigger;  // "" for none
    bool hasExitTime = false;
    /// In passes of the state's frames: 1 is the end of the state (a loop passes 1 after its
    /// first pass).
    float exitTime = 1;
};

/// Plays sprite frames by state, switching on triggers and when a state has played out.
///
/// Each Update the state's time moves on by deltaTime x speed, then at most one transition
/// is taken: first those from any state, then those from the current one, each in list
/// order. A transition is taken when its trigger is set (if it names one) and the state has
/// reached its exit time (if it has one); the trigger is then used up. A trigger nothing
/// takes stays set until a transition takes it or ResetTrigger clears it. Entering a state
/// starts it from its first frame (also when it is the state already playing) and calls
/// onStateStart with its name.
class FrameAnimator : public Component {
public:
    std::vector<FrameState> states;
    std::vector<FrameTransition> transitions;
    /// "" starts in the first state.
    std::string defaultState;
    float speed = 1;

    /// Shows a frame: called on every frame change and on entering a state. Unset, the
    /// frames go to the SpriteRenderer on the same object.
    std::function<void(const Sprite*)> applySprite;
    CallbackList<const std::string&> onStateStart;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return m_triggers.count(trigger) > 0; }
    /// Jumps to a state now. Unknown names log an error and change nothing.
    bool Play(const std::string& state);

    /// "" before the first state starts (or when there are no states).
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    /// Passes of the current state's frames played: 0.5 is half-way through the first.
    float normalizedTime() const;
    int currentFrame() const { return m_frame; }
    const Sprite* currentSprite() const;

    /// One step of dt seconds (before speed): what Update does with deltaTime.
    void Advance(float dt);

    void Awake() override;
    void Update() override;

private:
    int FindState(const std::string& name) const;
    bool Validate();
    bool Ready(const FrameTransition& t) const;
    void Enter(int state);
    void ShowFrame();
    void Show(const Sprite* sprite);

    Handle<Component> m_renderer;
    bool m_lookedForRenderer = false;
    std::set<std::string> m_triggers;
    int m_current = -1;
    int m_frame = -1;
    float m_time = 0;
    bool m_valid = false;
};

}  // namespace eng
