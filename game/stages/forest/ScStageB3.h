#pragma once
#include "BrosHoleStage.h"

// Stage B3: three brothers stand on the path, which has a hole in it. The yellow buttons walk
// them left or right; they fall in one after another and fill it. Only if the brother with the
// hat fell first, so that he lies at the far right, is the stage cleared.
class ScStageB3 : public BrosHoleStage {
public:
    void JudgeClear() override;
};
