#pragma once
#include "engine/core/routine.h"

namespace eng {
class GameObject;
}

// The street trees all shake the same way when touched: 3 degrees one way, 3 the other and
// back, 0.2 s each, about their foot. Awaited by the stage that shakes one.
eng::Routine DoShakeTree(eng::GameObject* tree);
