#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/shell/Enums.h"
#include "game/shell/Word.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class SpriteRenderer;
}
class CharaGymnast4;
class HintController;
class ItemController;
class ItemObject;

// Stage B1: a gymnast stands in the way in front of a wall with four coloured spots. A ball
// put into one of the four limb circles sends that hand or foot to the spot of its colour;
// the limbs that turn her sideways lift her off the path and the hero rolls on underneath.
class ScStageB1 : public ScStageBase {
public:
    // The ball pictures in the limb circles: left hand, right hand, left foot, right foot.
    // Each hangs on its circle, whose collider takes the drops and the taps.
    std::vector<eng::SpriteRenderer*> dropBalls;
    // The balls lying in the scene, index = colour number.
    std::vector<ItemObject*> itemBalls;
    // The picture of each colour's ball in a circle.
    std::vector<eng::SpriteRef> ballSps;
    CharaGymnast4* gymnast = nullptr;
    bool hasGottenBall = false;
    bool hasCleared = false;
    bool hasHitGymnast = false;
    // Hints (in the scene): 0, balls go into the circles; 1, turn her sideways.

    static int GetBallNum(ItemType itemType);
    int GetBallNum(const eng::SpriteRef& sprite) const;

    void DropItem(int fukidashiN, ItemType itemType);
    void TouchItemBall(int ballN);
    void TouchFukidashiBall(int ballN);
    void JudgeClear();

private:
    void Prepare() override;
    void CollisionEnterPombo(eng::GameObject* collisionObj) override;
    eng::GameObject* Circle(int n) const;
    eng::Routine DoClear();
};
