#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class Rigidbody2D;
class Text;
struct Collision2D;
}  // namespace eng

// Stage A7: a toy car stands between the hero and a gap in the road. The controller that
// drives it lacks its backwards button, which hides in a tree; fitted and held, it backs the
// car into the gap, where the car becomes the hero's bridge. Driving it into the hero fails.
class ScStageA7 : public ScStageBase {
public:
    // Scene-configured.
    eng::Rigidbody2D* car = nullptr;
    // The wheels' rims, spun from the car's speed. The first one's hub (its parent, which
    // does not spin, so its collider is not rebuilt every step) carries a CollisionSender.
    std::vector<eng::GameObject*> carTire;
    TweenAssistance* controller = nullptr;
    TweenAssistance* treeBtn = nullptr;
    eng::GameObject* treeBox = nullptr;
    eng::GameObject* controllerDownBtn = nullptr;
    eng::GameObject* controllerDownBtnDrop = nullptr;
    std::vector<eng::GameObject*> carCracks;
    eng::GameObject* manFace2 = nullptr;
    eng::GameObject* manLine = nullptr;
    eng::GameObject* tutorialNote1 = nullptr;
    eng::Text* tutorialNote1_tx = nullptr;

    // Run-time.
    bool isPressingControlBtn = false;
    float speedScale = 0;
    bool hasAppearedTreeBtn = false;
    bool hasFallenCar = false;
    bool hasFallenTire0 = false;
    bool isMisstake = false;
    float rigidParkingStartTime = 0;

    // The names of the pieces at the bottom of the gap that count as a landing.
    static constexpr const char* kCornerClearName = "s10_corner_out_clear";
    static constexpr const char* kGroundClearName = "s10_ground__clear";
    // Where a car that landed crooked is put after kParkingLimit seconds, in its parent's units.
    static constexpr float kParkingX = 217.83f;
    static constexpr float kParkingY = 2.09f;
    static constexpr float kParkingLimit = 2.8f;

    void TouchTreeBtn();
    void DwonControlBtn(int shift);
    void UpControlBtn(int shift);

    void StageStarted() override;
    void PomboShowed() override;
    void StageClearGoal() override;

    void FixedUpdate() override;

private:
    void Prepare() override;
    void CollisionEnterPombo(eng::GameObject* other) override;
    void CollisionEnterCarTire0(const eng::Collision2D& collision);
    void CollisionEnterCar(const eng::Collision2D& collision);
    void StartClear();
    eng::Routine ShowTutorialNote1();
    eng::Routine DoShakeTree();
    eng::Routine DoClear();
    eng::Routine DoCrack();
    eng::Routine DoMisstake();
};
