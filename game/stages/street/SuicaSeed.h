#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace eng {
class Collider2D;
}

// One watermelon seed spat by the seated man. A stage keeps a pool of them (instances of the
// SuicaSeed prefab under the template seed's parent) and launches one after another from the
// mouth. A seed flies straight; by the name of what it enters it vanishes ("s10_ground_w200",
// "chair2"), settles into the heap on the chair ("chair1", 8 places a row, 6 rows), or reports
// a hit on a numbered target ("fungi0" to "fungi5").
//
// At 1500 units a second a seed crosses 25 units a frame, more than it is thick: its body is a
// kinematic trigger, which the physics sweeps along the way it moved, so a thin target it
// crossed between two frames still reports it.
class SuicaSeed : public eng::Component {
public:
    static constexpr int seedMaxRow = 8;
    static constexpr int seedMaxCol = 6;
    static constexpr int kHeapPlaces = seedMaxRow * seedMaxCol;
    static constexpr float seedMarginX = 17;
    static constexpr float seedMarginY = 16;
    // Local units a second, along angle.
    static constexpr float kSpeed = 1500;
    // A seed whose world position leaves this box has left the screen (with room for the
    // margins of screens wider or taller than the design).
    static constexpr float kBoundsX = 6.5f;
    static constexpr float kBoundsY = 11;
    static constexpr float kHeapSeconds = 0.8f;

    // The seeds in the heap; every stage that uses seeds resets it when it starts.
    static inline int heapedSeedCount = 0;

    bool isHeaping = false;
    int heapCount = 0;
    float startZ = 0;
    float angle = 0;
    eng::RoutineHandle crHeap;
    eng::Vec2 heapFirstPos;
    std::function<void()> heapCompleteAction;
    std::function<void(int target, eng::Vec3 localPos)> hitAction;

    void Init(eng::Vec2 heapFirstPos);
    void Launch(float angle, eng::Vec3 mouthPos, std::function<void()> heapCompleteAction);
    void Launch(float angle, eng::Vec3 mouthPos, std::function<void(int, eng::Vec3)> hitAction);
    void Hide();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // The target number of "fungi0" to "fungi5", -1 for any other name.
    static int TargetNumber(const std::string& name);

private:
    void Fly(float angle, eng::Vec3 mouthPos);
    eng::Routine DoHeap();

    bool m_started = false;
    bool m_launched = false;
};
