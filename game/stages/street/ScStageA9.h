#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// Stage A9: a padlock keeps the barrier shut. Scissors stick out of the ground, an orange
// hides in the tree and an office chair turns a quarter with every tap. Cut the orange down,
// seat it on the chair and spin it: its fourth face carries the key to the padlock. The
// barrier's arms swing open, a bench drops over the ditch behind them and the hero rolls on.
// No mistake here.
class ScStageA9 : public ScStageBase {
public:
    // Scene-configured.
    TweenAssistance* itemScissors = nullptr;
    // Pose 0.28 peeks out of the leaves, 1 hangs out, 1.3 has dropped off the branch.
    TweenAssistance* treeBtn = nullptr;
    eng::GameObject* treeBox = nullptr;
    // The chair's touch and drop area (a box collider on it).
    eng::GameObject* officeChair = nullptr;
    std::vector<eng::SpriteRef> officeChairSps;
    // The chair's drawing; its assistant's two positions are the seat's two places. The
    // orange on the chair hangs under it, so it follows the seat.
    eng::SpriteRenderer* officeChairBody = nullptr;
    std::vector<eng::SpriteRef> orangeSps;
    eng::SpriteRenderer* orangeBody = nullptr;
    eng::GameObject* itemKey = nullptr;
    TweenAssistance* bench = nullptr;
    TweenAssistance* armL = nullptr;
    TweenAssistance* armR = nullptr;
    eng::GameObject* checker = nullptr;
    eng::GameObject* padlock = nullptr;

    // Run-time.
    int treeBtnCnt = 0;
    int chairDirectionCnt = 0;
    int orangeDirectionCnt = 0;
    static constexpr int directionLength = 4;
    bool hasMountedOrange = false;
    bool hasAppearedScissors = false;
    bool hasGottenKey = false;
    bool hasCleared = false;

    void TouchScissors();
    void TouchTreeBtn();
    void TouchOfficeChair();
    void TouchItem(ItemObject* itemObj) override;

    void Timeline_1();
    void RotateOfficeChair();
    void RotateOrange(bool isReset);

private:
    void Prepare() override;
    void MountOrange();
    eng::Routine DoAppearScissors();
    eng::Routine DoShakeTree(float pose);
    eng::Routine DoCutOrange();
    eng::Routine DoClear();
};
