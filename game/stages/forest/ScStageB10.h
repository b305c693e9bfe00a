#pragma once
#include "PointCounterStage.h"

// Stage B10: the honest way to 3000 points is 3000 pecks. Each peck pops a "+1" out of the
// button; taken and dropped on the point total, one puts a 1 in front of it (5 becomes 15),
// which gets there fast. Dropped on the denominator it does the same there, which only makes
// the goal harder, until the denominator has six digits and takes no more. No mistake here.
class ScStageB10 : public PointCounterStage {
public:
    void ChangePoint(bool isDropped);
    void ChangeDenominator(bool isDropped);
    void ShowNumTx();
    void TouchItem(ItemObject* itemObj) override;

    // From here on the denominator takes no more numbers.
    static constexpr float kDenominatorFull = 100000;

private:
    void Prepare() override;
    void PeckHit() override { ShowNumTx(); }
};
