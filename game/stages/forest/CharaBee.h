#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/motion/CurveKey.h"
#include "game/motion/TweenAssistance.h"

class ScStageB9;

// A lemon that becomes a bee: stripes and wings are drawn on it as it gets them, and once it
// has both it flies over the gymnast's head, stings and flies off.
class CharaBee : public eng::Component {
public:
    // Scene-configured. The wings' two tween ends are the two flap poses.
    std::vector<TweenAssistance*> wingBoxes;
    eng::GameObject* head = nullptr;
    eng::GameObject* border = nullptr;
    // Where it flies after the sting, in its parent's space.
    eng::Vec3 endPos;
    // The approach to the head, as eases: progress (0 at the start, 1 over the head) over
    // the flight's time (0 to 1), across and up.
    std::vector<CurveKey> xCurve;
    std::vector<CurveKey> yCurve;

    // Run-time.
    bool hasGottenBorder = false;
    bool hasGottenWing = false;
    ScStageB9* stage = nullptr;
    std::function<void()> stungAction;
    eng::RoutineHandle crFlutter;
    bool isRotation = false;
    eng::Vec2 prevPos;
    // Flags which flap pose the wings head for next: a toggle, never a read-back angle.
    bool isWingOpen = false;
    // Set when it takes off: a bee flies once.
    bool hasFlown = false;

    static constexpr float kFlapSeconds = 0.04f;
    static constexpr float kApproachSeconds = 2;
    // How far above the head the approach ends and the sting rises back to.
    static constexpr float kHover = 70;

    void Init(ScStageB9* stage);
    void AddBorder();
    void AddWing();
    void Fly(int headN, std::function<void()> stungAction);
    // Degrees of the way from p1 to p2.
    static float GetAim(eng::Vec2 p1, eng::Vec2 p2);

    void Start() override;
    void Update() override;

private:
    eng::Routine DoFly(int headN);
    eng::Routine DoFlutter();
};
