/*
 * Runs the mushroom part of the stage, from the end of the meal to the third hit. DoAfterEating
 * raises mushroom 0 and leaves it up; LaunchSeed hands each seed a callback into HitFungus, which
 * filters hits and starts DoKnockOut. That routine stops the random popping, flies the mushroom to
 * the next ground spot, then restarts DoRandomMode or clears the stage. fungusHitCount ties these
 * together: it picks the spot, sets the popping speed and decides the end.
 */
#include "ScStageA102.h"

#include "SuicaSeed.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/polygon_collider.h"
#include "game/items/HintController.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER_RECORD(ScA102Fungi, [](auto& r) { r.Field("ta", &ScA102Fungi::ta); });

ENG_REGISTER(ScStageA102, [](auto& t) {
    // heapPos and seedCover are inherited, so their member pointers have the base class's type;
    // the casts turn them into pointers to members of ScStageA102.
    t.Base("SuicaSpitStage")
        .Field("heapPos", static_cast<eng::GameObject* ScStageA102::*>(&ScStageA102::heapPos))
        .Field("seedCover", static_cast<eng::GameObject* ScStageA102::*>(&ScStageA102::seedCover))
        .Required("itemKnife", &ScStageA102::itemKnife)
        .Required("fungus", &ScStageA102::fungus)
        .Required("groundFungus", &ScStageA102::groundFungus)
        .Required("bakuhatsu", &ScStageA102::bakuhatsu)
        .Field("fungusHitCount", &ScStageA102::fungusHitCount)
        .Field("currentFungusN", &ScStageA102::currentFungusN)
        .Field("prevHitTime", &ScStageA102::prevHitTime);
});

namespace {

constexpr int kFungusCount = 6;
constexpr int kSpotCount = 3;

}  // namespace

eng::PolygonCollider2D* ScA102Fungi::Collider() const { return ta ? ta->GetComponent<eng::PolygonCollider2D>() : nullptr; }

// Every rise resets the pose first, because a knocked-out mushroom was left inactive and far from
// its hole. The collider is enabled by the tween's end, not here.
void ScA102Fungi::ShowFungi(float duration) {
    SoundSe::Play("fungus", 1);
    ta->gameObject().SetActive(true);
    ta->transform().SetLocalPosition(ta->startPosition);
    ta->transform().SetLocalRotation(ta->startEulerAngles.z);
    eng::PolygonCollider2D* collider = Collider();
    eng::TweenLocalPosition(&ta->gameObject(), ta->endPosition, duration, eng::Ease::OutQuad).OnComplete([collider] {
        if (collider) collider->SetEnabled(true);
    });
}

void ScA102Fungi::HideFungi() {
    // The collider goes off before the mushroom sinks, so a seed can't hit it on its way down.
    if (eng::PolygonCollider2D* collider = Collider()) collider->SetEnabled(false);
    eng::TweenLocalPosition(&ta->gameObject(), ta->startPosition, 0.1f, eng::Ease::OutQuad);
}

void ScStageA102::Prepare() {
    SuicaSpitStage::Prepare();
    for (eng::GameObject* spot : groundFungus) spot->SetActive(false);
    for (ScA102Fungi& fungi : fungus) {
        if (eng::PolygonCollider2D* collider = fungi.Collider()) collider->SetEnabled(false);
        fungi.ta->transform().SetLocalPosition(fungi.ta->startPosition);
    }
    bakuhatsu->gameObject().SetActive(false);
}

void ScStageA102::LaunchSeed(SuicaSeed& next, float angle, eng::Vec3 mouthPos) {
    next.Launch(angle, mouthPos, std::function<void(int, eng::Vec3)>([this](int n, eng::Vec3 pos) { HitFungus(n, pos); }));
}

void ScStageA102::TouchDebugEat() {
    if (!Interactable()) return;
    itemKnife->SetActive(false);
    DropMan();
}

eng::Routine ScStageA102::DoAfterEating() {
    co_await eng::Wait(0.8);
    // Index 0 is stored as the current hole, so it matches the mushroom raised next. Nothing hides
    // this one: DoRandomMode only starts after the first hit.
    currentFungusN = 0;
    // The first one comes up where the player can aim at it calmly.
    fungus[0].ShowFungi(0.4f);
}

eng::Routine ScStageA102::DoRandomMode() {
    co_await eng::Wait(1.2);
    for (;;) {
        // Any other hole than the last: five choices, the last one's skipped over.
        int n = eng::Random::Range(0, kFungusCount - 1);
        // With 2 as the last hole, draws 0 and 1 stand, while 2, 3 and 4 become 3, 4 and 5.
        if (n >= currentFungusN) ++n;
        currentFungusN = n;
        fungus[n].ShowFungi(0.2f);
        // The time up includes the 0.2 s rise. After one hit it is 0.98 s, after two 0.74 s; the
        // end holes 0 and 5 get 0.1 s more, so 1.08 s or 0.84 s.
        float up = fungusHitCount < 2 ? 0.98f : 0.74f;
        if (n == 0 || n == 5) up += 0.1f;
        if (n == 1) up += 0.03f;
        co_await eng::Wait(up);
        fungus[n].HideFungi();
        co_await eng::Wait(0.4);
    }
}

void ScStageA102::HitFungus(int n, eng::Vec3 pos) {
    // Three spots make the way: a hit after the third (a seed already in the air) is none.
    if (hasCleared || fungusHitCount >= kSpotCount || n < 0 || n >= int(fungus.size())) return;
    // One accepted hit a second also keeps knock-outs apart: DoKnockOut waits 0.5 s in all before
    // it raises fungusHitCount, so a second one started meanwhile would use the same ground spot.
    if (eng::Time::time() - prevHitTime < kHitDebounce) return;
    prevHitTime = eng::Time::time();
    StartRoutine(DoKnockOut(n, pos));
}

eng::Routine ScStageA102::DoKnockOut(int n, eng::Vec3 pos) {
    // The spot follows the number of hits, not the hole, so the ground spots fill in list order
    // whichever mushroom is hit.
    eng::GameObject* spot = groundFungus[fungusHitCount];
    eng::GameObject* mushroom = &fungus[n].ta->gameObject();
    if (eng::PolygonCollider2D* collider = fungus[n].Collider()) collider->SetEnabled(false);
    hint->Pass(3, true);
    // The popping loop and any rise or sink tween must end here, or they would move the mushroom
    // while it flies.
    StopRoutine(crRandomMode);
    eng::KillTweensOf(mushroom);
    PlaySe("pombo_hit_soft", 0.5f);

    eng::GameObject* flash = &bakuhatsu->gameObject();
    flash->SetActive(true);
    flash->transform().SetLocalPosition({pos.x, pos.y, flash->transform().localPosition().z});
    flash->transform().SetLocalScale(bakuhatsu->startScale);
    eng::TweenScale(flash, bakuhatsu->endScale, 0.15f, eng::Ease::OutQuart).OnComplete([flash] { flash->SetActive(false); });

    const eng::Vec3 from = mushroom->transform().localPosition();
    const eng::Vec3 to = spot->transform().localPosition();
    // Depth jumps to the spot's at once; x and y are tweened apart to make an arc. The 0.2 s up
    // and 0.3 s down add up to the 0.5 s of the sideways move.
    mushroom->transform().SetLocalPosition({from.x, from.y, to.z});
    eng::TweenLocalPositionX(mushroom, to.x, 0.5f, eng::Ease::Linear);
    eng::TweenLocalPositionY(mushroom, from.y + kHopHeight, 0.2f, eng::Ease::OutQuad)
        .OnComplete([mushroom, to] { eng::TweenLocalPositionY(mushroom, to.y, 0.3f, eng::Ease::InQuad); });
    // A tumble, head over heels and upright again, not a swing there and back.
    eng::TweenLocalRotationFull(mushroom, 181, 0.25f, eng::Ease::Linear);
    co_await eng::Wait(0.25);
    eng::TweenLocalRotationFull(mushroom, 360, 0.25f, eng::Ease::Linear);
    co_await eng::Wait(0.25);

    mushroom->transform().SetLocalRotation(0);
    // The flying mushroom is swapped for the one lying at the spot, which frees it to pop up again
    // from its hole.
    mushroom->SetActive(false);
    spot->SetActive(true);
    if (fungusHitCount < 2) {
        crRandomMode = StartRoutine(DoRandomMode());
    } else {
        hasCleared = true;
        StartRoutine(DoClear({}));
    }
    // The count still holds the earlier hits in the test above: 0 and 1 restart the popping, 2
    // clears. DoRandomMode waits 1.2 s before it reads the count, so it sees the raised value.
    ++fungusHitCount;
}
