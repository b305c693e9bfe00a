#pragma once
#include "KarateCarStage.h"

// Stage A3: a parked van blocks the road and a karate fighter stands between two walls beside
// it. The pattern painted on the ground is a game controller that steers him; punches score
// 1 to 6 by how they are thrown, and the last four points must read the plate, 3 1 2 1.
class ScStageA3 : public KarateCarStage {
public:
    ScStageA3() : KarateCarStage({3, 1, 2, 1}) {}
};
