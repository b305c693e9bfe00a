#pragma once
#include "engine/core/component.h"

// Base of every stage script (ScStageA7, ...). The stage root calls these steps; each is
// empty unless the stage needs it.
class ScStageBase : public eng::Component {
public:
    // The hero begins its entrance: the stage has just been released to play.
    virtual void StageStarted() {}
    // The hero has finished its entrance (never on stage 1, whose tutorial ends it).
    virtual void PomboShowed() {}
    // The hero reached the goal, after progress was stored and before goalEvent.
    virtual void StageClearGoal() {}
};
