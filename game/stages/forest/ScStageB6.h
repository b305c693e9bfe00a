#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
}
class CharaKarate3;

// Stage B6: two holes in the path want a log each. The karate man under the block jumps and
// punches it; the bird on the block starts and shows a question mark for two seconds. Taken
// and put on the block, the mark turns the next punch into a log that grows out of the block.
// That log and the one lying by the path fill the holes, and the hero rolls over them. No
// mistake here.
class ScStageB6 : public ScStageBase {
public:
    // Scene-configured.
    CharaKarate3* karate = nullptr;
    // Rest (start) and bounce (end) positions; its object takes the question mark.
    TweenAssistance* block1 = nullptr;
    // End pose = startled.
    TweenAssistance* bird = nullptr;
    // The question mark over the bird, a pick-up of type Mark.
    eng::GameObject* hatena = nullptr;
    // The two holes (drop targets for logs) and the logs shown lying in them.
    std::vector<eng::GameObject*> holes;
    std::vector<eng::GameObject*> holeMarutas;
    // The question mark put on the block, and the log that grows out of it (end = fully out).
    eng::GameObject* blockHatena = nullptr;
    TweenAssistance* blockMaruta = nullptr;

    // Run-time.
    eng::RoutineHandle crJumpBlock;
    eng::RoutineHandle crBirdReaction;
    bool hasSetHatena = false;
    bool hasGottenHatena = false;
    int holeDropCount = 0;
    // The grown log can be picked up (it is out of the block).
    bool isMarutaOut = false;
    bool hasCleared = false;

    static constexpr float kBounce = 0.13f;
    static constexpr float kLogGrow = 0.8f;
    // How long the question mark stays over the bird after a punch.
    static constexpr float kHatenaShown = 2;

    void TouchKarate();
    void TouchItem(ItemObject* itemObj) override;
    void DropHatena();
    void DropBoard(int holeN);
    void JumpBlock();

private:
    void Prepare() override;
    void EnableTouch(eng::GameObject* object, bool enabled);
    eng::Routine DoJumpBlock();
    eng::Routine DoBirdReaction();
    eng::Routine DoMarutaOut();
    eng::Routine DoClear();

    eng::Tween m_blockTween;
    eng::Tween m_hatenaTween;
    eng::RoutineHandle m_marutaOut;
};
