#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

// The animated "stage clear" title shown over the stage as it slides out, with a wobbling
// ball that carries the stage number. The background controller moves and hides it.
class StageClearLabel : public eng::Component {
public:
    eng::SkeletonAnimation* stageClearAnim = nullptr;
    eng::GameObject* ball = nullptr;
    eng::SpriteRenderer* ballNumImg0 = nullptr;  // a single digit
    eng::SpriteRenderer* ballNumImg1 = nullptr;  // tens
    eng::SpriteRenderer* ballNumImg2 = nullptr;  // units
    eng::GameObject* ballExtra = nullptr;
    eng::SpriteRenderer* balllExtraNumImg0 = nullptr;
    eng::SpriteRenderer* balllExtraNumImg1 = nullptr;
    eng::SpriteRenderer* balllExtraNumImg2 = nullptr;
    // Degrees; the ball tips between +z and -z.
    eng::Vec3 ballR{0, 0, 7};
    eng::RoutineHandle crShowStageClearLabel;

    void ShowStageClearLabel();
    void HideStageClearLabel(bool isAnim);
    // Idle pose while invisible, ready for the next clear.
    void SetNoneState();
    void SetStageNum();

private:
    eng::Routine DoShowStageClearLabel();
    eng::Routine DoHideStageClearLabel();
    eng::Routine DoSetNoneState();
};
