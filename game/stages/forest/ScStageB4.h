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

// One digit wheel of the lock: the picture of its digit and the button that turns it on.
struct ScStageB4Number {
    static constexpr bool kIsRecord = true;
    eng::GameObject* num = nullptr;
    eng::GameObject* btn = nullptr;
    int currentNum = 0;

    // The next digit, 9 wrapping to 0.
    int AddNumber() {
        currentNum = (currentNum + 1) % 10;
        return currentNum;
    }
};

// Stage B4: a three-digit lock holds the stone over the lift's counterweight. A dozing man
// stands on the lift in the hero's way; the hat laid over the "HAT" notice shows the code.
// 4 9 1 lets the stone go: it drops into the basket with a thud, the basket sinks into the
// pit and the lift carries the man up, and the hero rolls on beneath him. No mistake here.
class ScStageB4 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* eye = nullptr;
    eng::GameObject* itemHat = nullptr;
    TweenAssistance* stone = nullptr;
    TweenAssistance* armL = nullptr;
    TweenAssistance* armR = nullptr;
    std::vector<ScStageB4Number> checkerNums;
    std::vector<eng::SpriteRef> checkerNumSps;
    eng::GameObject* checker = nullptr;
    eng::GameObject* screen = nullptr;

    // Run-time.
    bool hasHitTavik = false;
    bool hasGotHat = false;
    bool hasCleared = false;
    eng::Vec3 screenPos;

    // The code, left to right.
    static constexpr int kCode[3] = {4, 9, 1};

    void touch_numberChange(int btnN);
    void touch_numberDwon(int btnN);
    void touch_numberUp(int btnN);
    void TouchItem(ItemObject* itemObj) override;
    void CollisionEnterPombo(eng::GameObject* colObj) override;

    void Timeline_1() {}
    void JudgeClear();
    void ShakeScreen();

private:
    void Prepare() override;
    bool IsWheel(int btnN) const { return btnN >= 0 && btnN < int(checkerNums.size()); }
    void TintButton(int btnN, float grey);
    eng::Routine DoClear();
    eng::Routine DoMoveEye();
};
