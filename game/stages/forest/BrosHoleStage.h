#pragma once
#include <vector>

#include "CharaAbcBros3.h"
#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// What stages B3 and B101 share: two yellow buttons walk the three brothers left or right for
// as long as one is held, a hamburger pops up on the side they walk to, and the brothers fall
// into the holes in the path. When the third has fallen the stage judges how they lie; the hero
// running into a brother before the clear is a mistake. The clear and both mistakes share one
// end: whichever starts first stops the brothers, and nothing else starts after it.
class BrosHoleStage : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* hamburgerBox = nullptr;
    TweenAssistance* hamburgerTw = nullptr;
    // 0 the left button, 1 the right one.
    std::vector<eng::SpriteRenderer*> lrBtn;
    std::vector<CharaAbcBros3*> brosses;

    // Run-time.
    float pressTime = 0;
    float hamburgerStartX = 0;
    bool hasCleared = false;
    bool isMisstake = false;
    // Set when the clear, the hit or the judgement of the third fall begins; nothing starts after.
    bool hasFinished = false;
    std::vector<BrosType> fallList;
    // The button held by an accepted press: -1 left, +1 right, 0 none.
    int heldShift = 0;

    static constexpr float kHintHoldSeconds = 0.45f;

    // Bound to the buttons' press and release: shift -1 left, +1 right.
    void touch_LRDwon(int shift);
    void touch_LRUp(int shift);
    virtual void OnFalled(BrosType brosType);
    // The third brother has fallen: clear or mistake.
    virtual void JudgeClear() = 0;
    // The stage has no timeline and no items.
    void Timeline_1() {}

protected:
    void Prepare() override;
    void TouchItem(ItemObject*) override {}
    void CollisionEnterPombo(eng::GameObject* colObj) override;

    // Takes the end for the caller: input off, the brothers stopped; false if another end came
    // first.
    bool Finish();
    // Finish, then the clear or the wrong arrangement's mistake.
    void StartClear();
    void ShowArrangementMistake();
    // After Finish: the clear's pause and the hero's exit run.
    void BeginClear();
    // After Finish: the mistake page at once, with no sound and no bounce.
    void ArrangementMistake();
    // Both buttons let go: white, the hamburger away, the brothers standing.
    void ReleaseBoth();

private:
    eng::Routine DoClear();
    eng::Routine DoHitPomboBros();
};
