#include "ScStageC5.h"

#include "CharaAbcBros4.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/items/HintController.h"
#include "game/items/ItemObject.h"
#include "game/items/ItemController.h"
#include "game/items/MenuBtn.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/CollisionSender.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageC5, [](auto& t) {
    t.Base("ScStageBase")
        .Required("balloons", &ScStageC5::balloons)
        .Required("itemPin", &ScStageC5::itemPin)
        .Required("abcBrros", &ScStageC5::abcBrros)
        .Required("cornerLeft", &ScStageC5::cornerLeft)
        // TouchDebug0 is a developer shortcut: left unregistered, no scene can bind it.
        .Handler("Timeline_1", &ScStageC5::Timeline_1)
        .State("crWaitJudgeClear", &ScStageC5::crWaitJudgeClear)
        .State("crWaiteMistake", &ScStageC5::crWaiteMistake)
        .State("hasBrosAHitMelon", &ScStageC5::hasBrosAHitMelon)
        .State("hasCornerHitMelon", &ScStageC5::hasCornerHitMelon)
        .State("hasCleared", &ScStageC5::hasCleared);
});

namespace {

bool IsAnyOf(const std::string& name, const char* a, const char* b) { return name == a || name == b; }

}  // namespace

void ScStageC5::Prepare() {
    balloon_bunch::HideLines(balloons);
    cornerLeft->collisionEnterAction = [this](const eng::Collision2D& c) { CollisionEnterCornerLeft(c); };
    for (size_t n = 0; n < abcBrros.size(); ++n)
        abcBrros[n]->collisionEnterAction = [this, n](eng::GameObject* other) { CollisionEnterBros(int(n), other); };
}

// The bunch hangs still through the slide-in and the hero's roll; it is set loose once the
// stage takes input. Balloons of different loads never jostle either: the melon's hangs right
// beside A's, and one pushing the other off the roof would carry the melon off A's head.
void ScStageC5::ReleaseBunch() {
    m_released = true;
    std::vector<eng::GameObject*> loads;
    for (CharaAbcBros4* bros : abcBrros) loads.push_back(bros ? &bros->gameObject() : nullptr);
    loads.push_back(stage->pombo);
    balloon_bunch::Release(stage->stageBox, balloons, loads);
}

void ScStageC5::Update() {
    // A drag the clear or a mistake cut short leaves the controller's picture frozen where it
    // was; the tip must not go on popping balloons from there.
    if (!Interactable()) return;
    if (!m_released) ReleaseBunch();
    if (const int n = balloon_bunch::BalloonUnderPinTip(*item, balloons); n >= 0) PopBalloon(n);
}

void ScStageC5::PopBalloon(int n) {
    if (n < 0 || size_t(n) >= balloons.size() || balloons[size_t(n)].isPoped || !balloons[size_t(n)].main) return;
    C5Balloon& balloon = balloons[size_t(n)];
    hint->Pass(0, true);
    PlaySe("burst_popcorn", 1);

    balloon_bunch::Burst(balloon, 3);

    if (n == 0) StartRoutine(DoPopedBalloon0());
    balloon.isPoped = true;
    WaitJudgeClear();
}

void ScStageC5::TouchDebug0(int balloonN) { PopBalloon(balloonN); }

void ScStageC5::WaitJudgeClear() {
    StopRoutine(crWaitJudgeClear);
    crWaitJudgeClear = StartRoutine(DoWaitJudgeClear());
}

eng::Routine ScStageC5::DoWaitJudgeClear() {
    co_await eng::Wait(kJudgeDelay);
    JudgeClear();
}

void ScStageC5::JudgeClear() {
    // A mistake already on its way wins: the stage never clears behind the mistake page.
    if (hasCleared || bool(crWaiteMistake) || balloons.size() < 6) return;
    auto kept = [this](size_t from, size_t to) {
        int count = 0;
        for (size_t i = from; i <= to; ++i) count += balloons[i].isPoped ? 0 : 1;
        return count;
    };
    if (kept(1, 3) != 1 || !hasBrosAHitMelon || kept(4, 5) != 1) return;
    hasCleared = true;
    StopRoutine(crWaitJudgeClear);
    StartRoutine(DoClear());
}

eng::Routine ScStageC5::DoClear() {
    stage->off_btn();
    co_await eng::NextFrame();
    // The brothers are the hero's way across the pits: one still coming down is waited for, or
    // the hero would roll into a pit ahead of him.
    for (float waited = 0; waited < kSettleSeconds && !BrothersSettled(); waited += eng::Time::deltaTime())
        co_await eng::NextFrame();
    // A brother who reached his crystals meanwhile is a mistake after all.
    if (crWaiteMistake) co_return;
    m_heroSetOff = true;
    stage->SetStageClear({}, 0.5f);
}

bool ScStageC5::BrothersSettled() const {
    for (size_t n = 0; n < abcBrros.size(); ++n) {
        // A still hanging from his own balloon sways where he is, out of the hero's way.
        if (n == 0 && balloons.size() > 1 && !balloons[1].isPoped) continue;
        const auto* body = abcBrros[n] ? abcBrros[n]->GetComponent<eng::Rigidbody2D>() : nullptr;
        if (body && eng::Vec2::Distance(body->velocity(), {0, 0}) > kSettledSpeed) return false;
    }
    return true;
}

eng::Routine ScStageC5::DoPopedBalloon0() {
    MenuBtn* menuBtn = ScIndex::instance->menuBtn;
    if (menuBtn) menuBtn->off_btn();
    co_await eng::Wait(kMelonWatchSeconds);
    if (!hasBrosAHitMelon && !hasCornerHitMelon) {
        WaiteMistake();
    } else if (!hasCleared && !bool(crWaiteMistake) && menuBtn) {
        menuBtn->on_btn();
    }
}

void ScStageC5::CollisionEnterCornerLeft(const eng::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->name() == "watermelon") hasCornerHitMelon = true;
}

void ScStageC5::CollisionEnterBros(int n, eng::GameObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (n == 0 && name == "watermelon") {
        hasBrosAHitMelon = true;
        JudgeClear();
    } else if ((n == 1 && IsAnyOf(name, "holeB_0", "holeB_1")) || (n == 2 && IsAnyOf(name, "holeC_0", "holeC_1"))) {
        WaiteMistake();
    }
}

void ScStageC5::WaiteMistake() {
    // Once the hero is on its way out, a brother still settling into his pit changes nothing.
    if (crWaiteMistake || m_heroSetOff) return;
    crWaiteMistake = StartRoutine(DoWaiteMistake());
}

eng::Routine ScStageC5::DoWaiteMistake() {
    co_await MistakeAfter(kMistakeDelay);
}
