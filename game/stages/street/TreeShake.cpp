/*
 * Starts each turn's tween, then waits out its 0.2 s before starting the next.
 */
#include "TreeShake.h"

#include "engine/core/object.h"
#include "engine/motion/tween.h"

eng::Routine DoShakeTree(eng::GameObject* tree) {
    for (float angle : {3.0f, -3.0f, 0.0f}) {
        eng::TweenLocalRotation(tree, angle, 0.2f, eng::Ease::InOutQuad);
        co_await eng::Wait(0.2);
    }
}
