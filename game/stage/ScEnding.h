#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "game/motion/TweenAssistance.h"

namespace eng {
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace eng
class StageRender;

// The scene after the last main stage: a car comes for mother and child Pombo, they jump in,
// the car drives off under rainbows, and a list of links comes up (share, review, the sticker
// set on Japanese devices, the series' apps, the extra stages) with a hand inviting a scroll.
class ScEnding : public eng::Component {
public:
    // Scene-configured; stageBox and stageEnd play the same parts as in a stage scene.
    eng::GameObject* stageCanvas = nullptr;
    eng::GameObject* stageBox = nullptr;
    eng::GameObject* stageEnd = nullptr;
    StageRender* stageRender = nullptr;
    // Slides away as the car leaves.
    TweenAssistance* backdrop = nullptr;
    // Their end positions are their seats in the car.
    TweenAssistance* pomboBoy = nullptr;
    TweenAssistance* pomboMom = nullptr;
    // The child's picture once seated.
    eng::SpriteRef pomboBoySp1;
    // Its end position x is where it stops.
    TweenAssistance* car = nullptr;
    std::vector<eng::GameObject*> tires;
    // Wheel speed, degrees a second.
    float carSpeed = 0;
    eng::GameObject* smokeCenter = nullptr;
    std::vector<eng::SpriteRenderer*> rainbows;
    eng::GameObject* scrollView = nullptr;
    eng::RectTransform* scrollContent = nullptr;
    eng::RectTransform* areaSns = nullptr;
    eng::RectTransform* areaReview = nullptr;
    eng::RectTransform* areaLine = nullptr;
    eng::RectTransform* areaGame = nullptr;
    eng::RectTransform* areaSelect = nullptr;
    eng::Text* snsTx = nullptr;
    eng::Text* reviewTx = nullptr;
    eng::Text* lineTx = nullptr;
    eng::Text* gameTx = nullptr;
    eng::Text* selectTx = nullptr;
    eng::Image* selectMark = nullptr;
    TweenAssistance* tutorialHand = nullptr;

    // Run-time: the areas shown, in display order.
    std::vector<eng::RectTransform*> areas;
    // Off from the hand's first showing until the player scrolls the list.
    bool hasMovedScroll = true;
    bool hasStartedDrive = false;

    // How far the list must be pulled up to count as scrolled, canvas units.
    static constexpr float scrolledY = 26;
    static constexpr float driveSpeed = 1200;

    float stageStartY() const;
    float stageEndY() const;

    // The background has brought the scene in: the ending plays.
    void StartScene();
    void AnimateStageBox(float x, float duration, eng::Ease ease);

    void TouchSns();
    void TouchReview();
    void TouchLine();
    void TouchGame();
    void TouchSelect();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Routine DoStartCcene();
    eng::Routine DoBrinkSelectBtn();

private:
    // Lays the shown areas out top to bottom and sizes the content to them.
    void BuildAreas();
    void TurnTires(float seconds);
    // Wheel speed to `to` over the car's 2.6 s, evenly.
    void TweenCarSpeed(float to);
    // Mother or child leaps from where they wait into their seat, turning over on the way.
    void JumpIn(TweenAssistance* who, float turn, bool faceAway);
    void CheckScrolled();

    eng::RoutineHandle m_sequence;
    eng::RoutineHandle m_blink;
    eng::Tween m_speedTween;
};
