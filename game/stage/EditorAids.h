#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

// Records the stage being worked on while the scenes are edited; nothing reads it in play.
class EditingObject : public eng::Component {
public:
    std::string editingStageId;
};

// An authoring marker: scene tools draw a circle of gizmoSize in gizmoColor at the object.
// It does nothing while the game runs.
class Gizmo : public eng::Component {
public:
    float gizmoSize = 0.3f;
    eng::Color gizmoColor{1, 0.92f, 0.016f, 1};
};
