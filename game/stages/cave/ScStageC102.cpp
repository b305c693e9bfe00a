#include "ScStageC102.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "game/items/GameMenuPanel.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/ScIndex.h"
#include "game/stage/CollisionSender.h"
#include "game/stage/ScStage.h"

ENG_REGISTER_RECORD(C5Watermelon, [](auto& r) {
    r.Required("main", &C5Watermelon::main)
        .State("isFallen", &C5Watermelon::isFallen)
        .State("hitMellonNames", &C5Watermelon::hitMellonNames);
});

ENG_REGISTER(ScStageC102, [](auto& t) {
    t.Base("ScStageBase")
        .Required("balloons", &ScStageC102::balloons)
        .Required("melons", &ScStageC102::melons)
        .Required("itemPin", &ScStageC102::itemPin)
        // TouchDebug0 is a developer shortcut: left unregistered, no scene can bind it.
        .State("crWaiteMistake", &ScStageC102::crWaiteMistake)
        .State("hasCleared", &ScStageC102::hasCleared)
        .State("hasMistaken", &ScStageC102::hasMistaken)
        .State("reg", &ScStageC102::reg);
});

bool C5Watermelon::GetIsFirstHitMelon(const std::string& hitName) {
    if (std::find(hitMellonNames.begin(), hitMellonNames.end(), hitName) != hitMellonNames.end()) return false;
    hitMellonNames.push_back(hitName);
    return true;
}

void ScStageC102::Prepare() {
    if (melons.size() != kMelonCount)
        eng::Log::Error("StageC102.json: ScStageC102.melons lists ", melons.size(), " melons; the stage needs ", kMelonCount);
    for (size_t n = 0; n < melons.size(); ++n) {
        eng::GameObject* melon = melons[n].main;
        // A strike is told by the striker's name: each melon must be named after its place.
        if (MelonIndexOf(melon->name()) != int(n))
            eng::Log::Error("StageC102.json: ScStageC102.melons[", n, "] is \"", melon->name(), "\"; it must be named watermelon", n);
        auto* sender = melon->GetComponent<CollisionSender>();
        if (!sender) {
            eng::Log::Error("StageC102.json: ScStageC102.melons[", n, "] (", melon->name(), ") has no CollisionSender");
            continue;
        }
        sender->collisionEnterAction = [this, n](const eng::Collision2D& c) { CollisionEnterMelon(int(n), c); };
    }
    m_stillFor.assign(melons.size(), 0);
    balloon_bunch::HideLines(balloons);
}

void ScStageC102::Update() {
    if (!m_released && Interactable()) {
        // The bunch hangs still through the slide-in and the hero's roll.
        m_released = true;
        std::vector<eng::GameObject*> loads;
        for (C5Watermelon& melon : melons) loads.push_back(melon.main);
        loads.push_back(stage->pombo);
        balloon_bunch::Release(stage->stageBox, balloons, loads);
    }
    if (hasCleared || hasMistaken) return;
    WatchLostMelons();
    // A drag that a watch or the clear cut short leaves the controller's picture frozen where
    // it was; the tip must not go on popping balloons from there.
    if (!Interactable()) return;
    if (const int n = balloon_bunch::BalloonUnderPinTip(*item, balloons); n >= 0) PopBalloon(n);
}

void ScStageC102::PopBalloon(int n) {
    if (!balloon_bunch::Pop(balloons, n, kBurstLines)) return;
    hint->Pass(0, true);
    PlaySe("burst_popcorn", 1);
}

void ScStageC102::TouchDebug0(int balloonN) { PopBalloon(balloonN); }

std::string ScStageC102::StripDigits(const std::string& name) const { return std::regex_replace(name, m_reg, ""); }

int ScStageC102::MelonIndexOf(const std::string& name) const {
    if (name.empty() || StripDigits(name) != "watermelon") return -1;
    const char last = name.back();
    if (last < '0' || last > '9') return -1;
    const int k = last - '0';
    return size_t(k) < melons.size() ? k : -1;
}

void ScStageC102::CollisionEnterMelon(int n, const eng::Collision2D& collision) {
    if (n < 0 || size_t(n) >= melons.size() || !collision.gameObject || hasCleared || hasMistaken) return;
    C5Watermelon& melon = melons[size_t(n)];
    const std::string& otherName = collision.gameObject->name();
    const std::string s = StripDigits(otherName);
    if (!melon.isFallen && s == "ground_bottom") {
        melon.isFallen = true;
        JudgeClear();
    } else if (melon.isFallen && s == "watermelon") {
        const int k = MelonIndexOf(otherName);
        // A name we cannot place, or a melon already lying in a hole jostling this one, is
        // no strike to judge.
        if (k < 0 || k == n || melons[size_t(k)].isFallen) return;
        // A strike while another is watched stays unjudged here; the striker is still caught
        // if it comes to rest outside every hole.
        if (crWaiteMistake.IsRunning()) return;
        if (melon.GetIsFirstHitMelon(otherName)) WaiteMistake(k);
    }
}

void ScStageC102::JudgeClear() {
    if (hasCleared || hasMistaken) return;
    for (const C5Watermelon& melon : melons)
        if (!melon.isFallen) return;
    hasCleared = true;
    StartRoutine(ClearAfter(kClearPause, {}, kClearForce));
}

void ScStageC102::WaiteMistake(int k) {
    // One watch at a time; once it ends without a mistake the next strike is judged again.
    if (hasCleared || hasMistaken || crWaiteMistake.IsRunning()) return;
    crWaiteMistake = StartRoutine(DoWaiteMistake(k));
}

eng::Routine ScStageC102::DoWaiteMistake(int k) {
    if (stage) stage->off_btn();
    const C5Watermelon& watched = melons[size_t(k)];
    // The watch is over as soon as the melon reaches a bottom: the player goes on at once.
    for (float waited = 0; waited < kMistakeWatch && !watched.isFallen && !hasCleared; waited += eng::Time::deltaTime())
        co_await eng::NextFrame();
    if (hasCleared) co_return;
    if (watched.isFallen) {
        if (stage) stage->on_btn();
        co_return;
    }
    hasMistaken = true;
    // The menu opened before the strike does not forgive it: the page waits until it closes.
    co_await eng::WaitUntil([] {
        const GameMenuPanel* menu = ScIndex::instance ? ScIndex::instance->gameMenuPanel : nullptr;
        return !menu || !menu->isOpen;
    });
    if (stage) stage->off_btn();
    ShowMistake();
}

bool ScStageC102::IsLoose(size_t n) const {
    const auto* body = melons[n].main->GetComponent<eng::Rigidbody2D>();
    for (const C5Balloon& balloon : balloons) {
        if (balloon.isPoped || !balloon.main) continue;
        for (const eng::DistanceJoint2D* joint : balloon.main->GetComponents<eng::DistanceJoint2D>())
            if (joint->connectedBody == body) return false;
    }
    return true;
}

void ScStageC102::WatchLostMelons() {
    // A melon that lies still outside every hole, or leaves the stage, has missed them all:
    // it is judged as a struck one would be, so the stage never waits for nothing.
    const float floorY = stage && stage->stageBox ? stage->stageBox->transform().position().y : 0;
    for (size_t n = 0; n < melons.size(); ++n) {
        if (melons[n].isFallen || !IsLoose(n)) {
            m_stillFor[n] = 0;
            continue;
        }
        const auto* body = melons[n].main->GetComponent<eng::Rigidbody2D>();
        const bool gone = melons[n].main->transform().position().y < floorY - kOutOfStage;
        const bool still = body && eng::Vec2::Distance(body->velocity(), {0, 0}) < kStillSpeed;
        m_stillFor[n] = still ? m_stillFor[n] + eng::Time::deltaTime() : 0;
        if (gone || m_stillFor[n] >= kLostAfter) WaiteMistake(int(n));
    }
}
