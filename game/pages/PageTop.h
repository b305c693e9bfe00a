#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/shell/Define.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class TopBallController;

// The title and stage select. On the very first launch it plays the logo and goes straight
// into the tutorial stage; otherwise it shows the balls, the menu button and the links.
// Going to a stage is the stage flow's road: the page says which stage was chosen and, when
// the flow asks, folds itself away (DoGotoStage).
class PageTop : public eng::Component {
public:
    eng::GameObject* top = nullptr;
    // [0] any language but Japanese, [1] Japanese.
    std::vector<eng::SpriteRef> logoSps;
    eng::Image* logo = nullptr;
    // Logo heights: [0] end of the first-launch flight, [1] its pause, [2] the normal page,
    // [3] where the flight starts.
    std::vector<float> logoPoses;
    TopBallController* topBallController = nullptr;
    eng::GameObject* scrollObj = nullptr;
    eng::RectTransform* otherBtn = nullptr;
    eng::RectTransform* reviewBtn = nullptr;
    eng::GameObject* gameBanner = nullptr;
    eng::Text* gameBannerTx = nullptr;

    // isFirst once at start-up (sets the logo, makes the balls); false on every return.
    void ShowTop(bool isFirst);
    // A stage was chosen (a ball, or the first launch's tutorial): the flow goes there.
    void GotoStage(int stageN);
    // The page's part of going to a stage: the menu button, the links, the logo and the
    // balls shrink away (0.3 s), the page hides, and a moment passes before the load.
    eng::Routine DoGotoStage();
    eng::Routine DoShowTutorialTop();
    eng::Routine DoShowNormallyTop();

    // The links to the other apps and the review page wait until the player is hooked.
    static bool ShowsLinkButtons(int clearedStageNum) { return clearedStageNum >= Define::topLinksClearedMinN; }

private:
    eng::RectTransform* LogoRect() const;
    void SetLogoY(float y);
    float LogoPose(size_t i) const;

    eng::RoutineHandle m_showRoutine;
};
