#pragma once
#include <vector>

#include "BrosHoleStage.h"

// Stage B101: stage B3 with three holes, the middle one shallower. The brothers must end up in
// them as B, C, A from left to right, C lying higher than the other two. Read from the right
// the mirrored arrangement clears too: C, brosses[2], only has to be between the other two.
class ScStageB101 : public BrosHoleStage {
public:
    // Scene-configured, per brother type A, B, C: shown while he is on the path, and once he
    // has fallen.
    std::vector<eng::GameObject*> inArea1s;
    std::vector<eng::GameObject*> inArea2s;

    // The bodies count as come to rest below this speed (world units a second), or after
    // kSettleSeconds at the most.
    static constexpr float kSettleSpeed = 0.05f;
    static constexpr float kSettleSeconds = 1;

    void OnFalled(BrosType brosType) override;
    void JudgeClear() override;
    // The arrangement rule on three local positions: the third strictly between the other two
    // in x, and higher than both.
    static bool IsArranged(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2);

private:
    void Prepare() override;
    bool Settled() const;
    eng::Routine DoJudge();
};
