#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng
class TriggerSender;

// A flip of pinAngle toward an end angle over a fixed time, in-sine, advanced one physics
// step at a time: a flip driven by frames would start at a different phase of the steps on
// every press and throw the hero a different height.
struct FlipMotion {
    float from = 0, to = 0, elapsed = 0, duration = 0;
    bool active = false;
    bool IsActive() const { return active; }
    void Kill() { active = false; }
};

// One flipper slot of the table: the body turned by the flips (and the drop target), and the
// flipper mounted on it, which goes back into the item box when touched.
struct PinballPin {
    static constexpr bool kIsRecord = true;
    bool isLeft = false;
    eng::GameObject* box = nullptr;
    eng::GameObject* pin = nullptr;
    float pinAngle = 0;
    // The running flip, stepped with the physics so every throw is the same throw.
    FlipMotion tween;
    int btnN = 0;
};

// Stage C2: the hero is the ball of a pinball table. Flippers sit in five slots, two of them
// mounted at the start; the red button flips the left ones and the blue button the right
// ones while held. A mounted flipper taken off goes into the item box and can be mounted in
// another slot of its side, until a flip sends the hero onto the goal ground. The drain under
// the flippers is the mistake.
class ScStageC2 : public ScStageBase {
public:
    std::vector<PinballPin> pins;
    std::vector<eng::SpriteRenderer*> btns;
    TriggerSender* holeArea = nullptr;

    bool hasCleared = false;
    // The hero went down the drain: the mistake is on its way and nothing else may start.
    bool hasFallen = false;
    std::vector<eng::Color> btnClrs{eng::Color{1, 110 / 255.0f, 110 / 255.0f, 1},
                                   eng::Color{96 / 255.0f, 216 / 255.0f, 1, 1}};
    // How many fingers hold each button, so a second finger lifting leaves the flip up.
    std::array<int, 2> heldCount{0, 0};

    static constexpr float kFlipAngle = 25;
    static constexpr float kFlipSeconds = 0.08f;

    void TouchPin(int pinN);
    void touch_ballDwon(int btnN);
    void touch_ballUp(int btnN);
    void touch_ballClick(int) {}
    void SetPin(int pinN, bool isShownPin);
    void DropPin(int pinN);
    void Timeline_1();
    void FixedUpdate() override;

private:
    void Prepare() override;
    void TouchItem(ItemObject*) override {}
    void CollisionEnterPombo(eng::GameObject* collisionObj) override;
    void DragStart(ItemObject*);
    void DragEnd(ItemObject*);
    void TriggerEnterHole(eng::Collider2D& cldr);
    void Flip(PinballPin& slot, float to);
    void SetButtonColliders(bool enabled);
    void TintButton(int btnN, float shade);
    void AcceptDrop(int pinN);
    eng::Routine DoFallHale();
};
