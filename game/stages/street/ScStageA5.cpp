/*
 * Gives a launched seed a callback that ends the stage. hasCleared lets only the first such call
 * start the clear routine, which gets the chair back before the terrace wall.
 */
#include "ScStageA5.h"

#include "SuicaSeed.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

ENG_REGISTER(ScStageA5, [](auto& t) {
    // heapPos and seedCover are inherited, so the casts retype their member pointers to this
    // class.
    t.Base("SuicaSpitStage")
        .Required("heapPos", static_cast<eng::GameObject* ScStageA5::*>(&ScStageA5::heapPos))
        .Required("seedCover", static_cast<eng::GameObject* ScStageA5::*>(&ScStageA5::seedCover));
});

void ScStageA5::LaunchSeed(SuicaSeed& next, float angle, eng::Vec3 mouthPos) {
    next.Launch(angle, mouthPos, std::function<void()>([this] { HeapCompleted(); }));
}

void ScStageA5::HeapCompleted() {
    if (hasCleared) return;
    hasCleared = true;
    StartRoutine(DoClear({kChairBackName, kTerraceWallName}));
}

void ScStageA5::TouchDebugEat() {
    if (!Interactable()) return;
    DropMan();
}

void ScStageA5::CollisionEnterPombo(eng::GameObject* other) {
    if (other && other->name() == "seedCover") PlaySe("pombo_hit_soft", 0.6f);
}
