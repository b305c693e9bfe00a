#pragma once
#include "KarateCarStage.h"

// Stage A101, the extra number-plate stage: stage A3's fighter and van on a harder plate,
// 6 3 2 1, which starts with two punches thrown from above.
class ScStageA101 : public KarateCarStage {
public:
    ScStageA101() : KarateCarStage({6, 3, 2, 1}) {}
};
