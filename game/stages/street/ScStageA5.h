#pragma once
#include "SuicaSpitStage.h"

// Stage A5: a man sits on his balcony above the road; a watermelon lies behind the fruit
// shop's window; the hero waits on the shop's terrace above an armchair. Open the window, cut
// the melon with the knife and give him the slice: he eats it and then spits seeds toward the
// finger. Seeds that land on the armchair pile up; once the heap is full a cushion covers it,
// and the hero drops onto the cushion, bounces back from the chair's back, drops to the road,
// bounces back from the terrace wall and rolls away under the chair.
class ScStageA5 : public SuicaSpitStage {
public:
    ScStageA5() : SuicaSpitStage(80) {}

    // The exit run's corners, in the order the hero meets them.
    static constexpr const char* kChairBackName = "s10_corner_out_2";
    static constexpr const char* kTerraceWallName = "s10_corner_out";

    void LaunchSeed(SuicaSeed& next, float angle, eng::Vec3 mouthPos) override;
    // A developer's shortcut straight to the meal. No scene or script can reach it: it is not
    // a registered handler.
    void TouchDebugEat();

private:
    void CollisionEnterPombo(eng::GameObject* other) override;
    void HeapCompleted();
};
