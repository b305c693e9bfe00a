#pragma once
#include <vector>

#include "engine/core/component.h"

class ItemController;

// One balloon of a cave bunch: what floats, the burst lines shown when it pops, and the
// highlight drawn on it (optional).
struct C5Balloon {
    static constexpr bool kIsRecord = true;
    eng::GameObject* main = nullptr;
    eng::GameObject* line = nullptr;
    eng::GameObject* reflection = nullptr;
    bool isPoped = false;
};

// What the balloon stages share: the red pin's tip, the burst, and a bunch that hangs still
// until the stage takes input.
namespace balloon_bunch {

// The pin's tip, in design pixels left of and below the carried picture's centre.
inline constexpr float kPinTipOffset = 18;

// The balloon under the tip of the red pin being carried from the box, or -1.
int BalloonUnderPinTip(const ItemController& item, const std::vector<C5Balloon>& balloons);

// Bursts the balloon: its picture, collider and strings go at once (the load drops the moment
// it bursts), and the burst lines grow from half size to lineScale while they fade; the
// balloon's object is hidden when they are gone.
void Burst(C5Balloon& balloon, float lineScale);

// Burst, with lines grown to `lineLength` in the stage's units whatever the balloon's own
// scale: a mirrored or flattened balloon turns them neither inside out nor huge.
void BurstToLength(C5Balloon& balloon, float lineLength);

// Pops balloon n of the list if it is there and whole (BurstToLength, then isPoped); false
// when there is nothing to pop.
bool Pop(std::vector<C5Balloon>& balloons, int n, float lineLength);

// Hides every balloon's burst lines.
void HideLines(std::vector<C5Balloon>& balloons);

// Lets the held bunch under stageBox go, and keeps the balloons off the loads: off the
// given bodies (the brothers, the hero), off whatever their own strings carry, and off the
// balloons of other loads, so a falling load passes in front of them and no balloon pushes
// another out of its notch.
void Release(eng::GameObject* stageBox, std::vector<C5Balloon>& balloons, const std::vector<eng::GameObject*>& loads);

}  // namespace balloon_bunch
