#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
}
class CharaBee;
class CharaGymnast2;

// Stage B9: a gymnast stands in the way. Two lemons hide in a paper bag on a rock; a lemon
// given stripes and wings is a bee, which flies over her head and stings her. The stripes are
// her pants' and the line that shows on her back once she drinks the soda put on her dish;
// the wings are two flowers, one of them behind a rock. The second sting sends her running.
class ScStageB9 : public ScStageBase {
public:
    // Scene-configured.
    TweenAssistance* boxBox = nullptr;  // the paper bag; its end look is tipped over
    eng::GameObject* lemonBox = nullptr;  // the bag's touch area
    eng::GameObject* dish = nullptr;
    eng::GameObject* sodaOnDish = nullptr;
    CharaGymnast2* gymnast = nullptr;
    eng::GameObject* footArea = nullptr;  // her pants' stripes: touch area and a Mark
    eng::GameObject* moveLine = nullptr;  // the line on her back: a Mark
    std::vector<CharaBee*> bees;  // each with a TweenAssistance whose end look is its landing
    eng::SpriteRef flowerItemSp;  // what a picked flower leaves behind
    TweenAssistance* flower1 = nullptr;  // the flower behind the rock; its end look is shown
    // Where a bee stings her head: standing for the first sting, crouched for the second.
    eng::Vec3 head0Pos;
    eng::Vec3 head1Pos;

    // Run-time.
    bool hasShownFlower1 = false;
    bool isDrinking = false;
    // She sits in the drink's split until a bee makes her stand.
    bool isInSplit = false;
    bool hasHitGymnast = false;
    bool hasCleared = false;
    int stungCount = 0;

    static constexpr int kBees = 2;

    void TouchBox();
    void TouchFoot();
    void TouchFlower1();
    // A development shortcut, bound in no shipped scene: bee 1 gets both parts and flies.
    void TouchDebugFly();

    void DropSoda();
    void DropBorder(int beeN);
    void DropFlower(int beeN);
    void BeeFly(int beeN);

private:
    void Prepare() override;
    void TouchItem(ItemObject* itemObj) override;
    void CollisionEnterPombo(eng::GameObject* colObj) override;
    void AddBorderAction(int beeN);
    void AddFlowerAction(int beeN);
    eng::Routine DoDrink();
    eng::Routine DoSting();
    eng::Routine DoClear();
    eng::Routine DoTouchBox();
    eng::Routine DoTouchFlower1();
};
