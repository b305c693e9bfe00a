#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng

enum class TopBallBtnType { MainStage = 0, ExtraLabel = 1, ExtraStage = 2 };

// One ball of the stage select: a main stage, the label that introduces the extras, or an
// extra stage. Re-initialised each time the top page shows, so it always reflects progress.
class TopBallBtn : public eng::Component {
public:
    eng::Image* ball = nullptr;
    eng::GameObject* question = nullptr;
    eng::GameObject* extra = nullptr;
    eng::GameObject* newMark = nullptr;
    eng::RectTransform* nums = nullptr;
    eng::Image* num0 = nullptr;
    eng::Image* num1 = nullptr;
    eng::Image* num2 = nullptr;
    eng::SpriteRef extraballSp;
    eng::Text* extraLabelTx = nullptr;
    eng::Tween moveTween;
    eng::Tween rotateTween;
    TopBallBtnType btnType = TopBallBtnType::MainStage;
    int stageNum = 0;

    // Ball index num: 0-29 main stages 1-30, 30 the label, 31-36 extra stages 101-106.
    void Init(int num);
    // The chapter colour of a stage id, by its first letter.
    static eng::Color GetColor(const std::string& playingBaseStageId);
    // Shows num with the main controller's digit sprites: one digit below 10, else two.
    void SetNum(int num);
    void SetLock();
    void touch_ballBtn();

    static constexpr eng::Color kLockColor{160 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};

private:
    void SetInteractable(bool interactable);
    void SetDigit(eng::Image* image, int digit);
    eng::Button* Btn();

    // Where the number sits in the template, so the extra-stage nudge never accumulates.
    bool m_numsPlaceKnown = false;
    eng::Vec2 m_numsPosition;
};
