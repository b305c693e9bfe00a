#include "ScStageC101.h"

#include "CharaAbcBros4.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/items/HintController.h"
#include "game/items/ItemObject.h"
#include "game/items/ItemController.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageC101, [](auto& t) {
    t.Base("ScStageBase")
        .Required("balloons", &ScStageC101::balloons)
        .Required("itemPin", &ScStageC101::itemPin)
        .Required("abcBrros", &ScStageC101::abcBrros)
        // TouchDebug0 is a developer shortcut: left unregistered, no scene can bind it.
        .Handler("Timeline_1", &ScStageC101::Timeline_1)
        .State("crWaitJudgeClear", &ScStageC101::crWaitJudgeClear)
        .State("crWaiteMistake", &ScStageC101::crWaiteMistake)
        .State("hasCleared", &ScStageC101::hasCleared)
        .State("hasBrosAHitMelon", &ScStageC101::hasBrosAHitMelon);
});

void ScStageC101::Prepare() {
    if (balloons.size() < size_t(kBalloonCount))
        eng::Log::Error("StageC101.json: ScStageC101.balloons lists ", balloons.size(), " balloons; the stage needs ",
                        kBalloonCount);
    balloon_bunch::HideLines(balloons);
    for (size_t n = 0; n < abcBrros.size(); ++n)
        abcBrros[n]->collisionEnterAction = [this, n](eng::GameObject* other) { CollisionEnterBros(int(n), other); };
}

void ScStageC101::Update() {
    // A drag the clear or a mistake cut short leaves the controller's picture frozen where it
    // was; the tip must not go on popping balloons from there.
    if (!Interactable()) return;
    if (!m_released) {
        // The bunch hangs still through the slide-in and the hero's roll.
        m_released = true;
        std::vector<eng::GameObject*> loads;
        for (CharaAbcBros4* bros : abcBrros) loads.push_back(&bros->gameObject());
        loads.push_back(stage->pombo);
        balloon_bunch::Release(stage->stageBox, balloons, loads);
    }
    if (const int n = balloon_bunch::BalloonUnderPinTip(*item, balloons); n >= 0) PopBalloon(n);
}

void ScStageC101::PopBalloon(int n) {
    if (!balloon_bunch::Pop(balloons, n, kBurstLines)) return;
    hint->Pass(0, true);
    PlaySe("burst_popcorn", 1);
    if (!hasCleared) WaitJudgeClear();
}

void ScStageC101::TouchDebug0(int balloonN) { PopBalloon(balloonN); }

void ScStageC101::WaitJudgeClear() {
    StopRoutine(crWaitJudgeClear);
    crWaitJudgeClear = StartRoutine(DoWaitJudgeClear());
}

bool ScStageC101::AnyKeptPopped() const {
    for (int n : kToKeep)
        if (size_t(n) < balloons.size() && balloons[size_t(n)].isPoped) return true;
    return false;
}

eng::Routine ScStageC101::DoWaitJudgeClear() {
    if (AnyKeptPopped()) {
        co_await eng::Wait(kMistakeJudgeDelay);
        WaiteMistake();
        co_return;
    }
    co_await eng::Wait(kJudgeDelay);
    JudgeClear();
}

void ScStageC101::JudgeClear() {
    // A mistake already on its way wins: the stage never clears behind the mistake page.
    if (hasCleared || bool(crWaiteMistake) || balloons.size() < size_t(kBalloonCount)) return;
    for (int n : kToPop)
        if (!balloons[size_t(n)].isPoped) return;
    if (AnyKeptPopped()) return;
    hasCleared = true;
    StartRoutine(DoClear());
}

eng::Routine ScStageC101::DoClear() {
    stage->off_btn();
    co_await eng::NextFrame();
    // The brothers in their holes are the hero's way across: one still coming down is waited
    // for, or the hero would roll into his hole ahead of him.
    for (float waited = 0; waited < kSettleSeconds && !BrothersSettled(); waited += eng::Time::deltaTime())
        co_await eng::NextFrame();
    stage->SetStageClear({}, 0.5f);
}

bool ScStageC101::BrothersSettled() const {
    for (const CharaAbcBros4* bros : abcBrros) {
        const auto* body = bros->GetComponent<eng::Rigidbody2D>();
        if (body && eng::Vec2::Distance(body->velocity(), {0, 0}) > kSettledSpeed) return false;
    }
    return true;
}

// The brothers' bumps change nothing here: only the balloons decide.
void ScStageC101::CollisionEnterBros(int, eng::GameObject*) {}

void ScStageC101::WaiteMistake() {
    if (crWaiteMistake || hasCleared) return;
    crWaiteMistake = StartRoutine(DoWaiteMistake());
}

eng::Routine ScStageC101::DoWaiteMistake() {
    co_await MistakeAfter(kMistakeDelay);
}
