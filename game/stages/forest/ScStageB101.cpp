/*
 * Judges the three fallen brothers by where they come to rest, not by the order in which they
 * fell. Each fall swaps that brother's area object before the base class handles it. Once Finish
 * reports true, JudgeClear starts a routine that waits for the bodies to settle and then either
 * clears or reports a mistake.
 */
#include "ScStageB101.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

ENG_REGISTER(ScStageB101, [](auto& t) {
    t.Base("BrosHoleStage").Required("inArea1s", &ScStageB101::inArea1s).Required("inArea2s", &ScStageB101::inArea2s);
});

void ScStageB101::Prepare() {
    BrosHoleStage::Prepare();
    if (inArea1s.size() != 3 || inArea2s.size() != 3) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": ScStageB101 needs 3 inArea1s and 3 inArea2s");
        return;
    }
    for (int i = 0; i < 3; ++i) {
        inArea1s[size_t(i)]->SetActive(true);
        inArea2s[size_t(i)]->SetActive(false);
    }
}

void ScStageB101::OnFalled(BrosType brosType) {
    const size_t i = size_t(brosType);
    if (i < inArea1s.size() && i < inArea2s.size()) {
        inArea1s[i]->SetActive(false);
        inArea2s[i]->SetActive(true);
    }
    BrosHoleStage::OnFalled(brosType);
}

// With p0 at (-2, 0), p1 at (2, 0) and p2 at (0, 1) this holds, and also with p0 and p1 swapped.
// Equal x or equal height fails.
bool ScStageB101::IsArranged(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2) {
    const bool between = (p0.x < p2.x && p2.x < p1.x) || (p1.x < p2.x && p2.x < p0.x);
    return between && p2.y > p0.y && p2.y > p1.y;
}

void ScStageB101::JudgeClear() {
    // The third brother is only just landing: judge where they come to lie.
    if (!Finish()) return;
    StartRoutine(DoJudge());
}

bool ScStageB101::Settled() const {
    // A brother without a rigid body counts as settled.
    for (CharaAbcBros3* bros : brosses)
        if (bros->rigid && bros->rigid->velocity().Length() > kSettleSpeed) return false;
    return true;
}

eng::Routine ScStageB101::DoJudge() {
    // The deadline keeps a body that goes on jittering from holding up the verdict.
    const float until = eng::Time::time() + kSettleSeconds;
    co_await eng::WaitUntil([this, until] { return Settled() || eng::Time::time() >= until; });
    auto at = [this](size_t i) { return brosses[i]->transform().localPosition(); };
    if (IsArranged(at(0), at(1), at(2)))
        BeginClear();
    else
        ArrangementMistake();
}
