#pragma once
#include "engine/core/component.h"

// Keeps a balloon, a load or the plank still while the stage box slides in and the hero rolls
// in: the body rides along as a kinematic follower with its joints off, until the stage script
// lets go once the stage takes input. A joint made during the slide would be anchored where
// the box was, and a dangling load would swing from the slide's jerk.
class C5HoldUntilPlay : public eng::Component {
public:
    void Start() override;
    // The body turns dynamic and its joints are made where it stands now.
    void Release();

private:
    void SetHeld(bool held);
    bool m_released = false;
};
