#pragma once
#include "engine/core/routine.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class GameObject;
}
class CharaGymnast5;
class ItemObject;
namespace Varnel::TweenAssistance {
class TweenAssistance;
}

// Stage C4: the gymnast stands in the gap. A touch opens the washing machine and frees the
// towel; a touch on the jar brings the octopus out (or sends it back). The carried towel
// catches her head and the neck stretches after it; stuck on the octopus, the neck spans the
// gap and the hero rolls over it. The held head touching the hero is the mistake; the release
// band and the washer let the head spring back.
class ScStageC4 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* washer = nullptr;
    ItemObject* itemTowel = nullptr;
    eng::GameObject* coverBox = nullptr;
    CharaGymnast5* gymnast = nullptr;
    Varnel::TweenAssistance::TweenAssistance* octpus = nullptr;
    eng::GameObject* areas = nullptr;
    eng::GameObject* toriggerArea = nullptr;
    eng::GameObject* gymnastArea = nullptr;

    // Run-time.
    bool isMisstake = false;
    bool isShowingOctpus = false;
    bool hasHitGymnast = false;
    bool hasCleared = false;

    void PomboShowed() override;
    void TouchWasher();
    void TouchPot();
    void TouchItem(ItemObject* itemObj) override;
    void DragStart(ItemObject* itemObj);
    void DragEnd(ItemObject* itemObj);
    void OnCatchedHead();
    void CollisionEnterPombo(eng::GameObject* collisionObj) override;
    void Timeline_1() {}
    void Update() override;

private:
    void Prepare() override;
    eng::Routine DoTouchWasher();
    eng::Routine DoClear();
    eng::Routine DoHitPomboMistake();
    bool m_washerOpened = false;
};
