#include "ScStageB8.h"

#include <algorithm>
#include <cmath>

#include "CharaBird.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"
#include "game/stage/TriggerSender.h"

ENG_REGISTER(ScStageB8, [](auto& t) {
    t.Base("ScStageBase")
        .Required("birds0", &ScStageB8::birds0)
        .Required("birds1", &ScStageB8::birds1)
        .Required("itemEye", &ScStageB8::itemEye)
        .Required("itemDryer", &ScStageB8::itemDryer)
        .Required("outlet", &ScStageB8::outlet)
        .Required("outletHole", &ScStageB8::outletHole)
        .Required("holeDryer", &ScStageB8::holeDryer)
        .Required("holeDryerCodeBox", &ScStageB8::holeDryerCodeBox)
        .Required("dryerAir", &ScStageB8::dryerAir)
        .Required("holeArea", &ScStageB8::holeArea)
        .State("birdFlyCount0", &ScStageB8::birdFlyCount0)
        .State("birdFlyCount1", &ScStageB8::birdFlyCount1)
        .State("hasFlyedAllBird0", &ScStageB8::hasFlyedAllBird0)
        .State("hasFlyedAllBird1", &ScStageB8::hasFlyedAllBird1)
        .State("hasJumpedEye", &ScStageB8::hasJumpedEye)
        .State("hasTouchedDryer", &ScStageB8::hasTouchedDryer)
        .State("isBlowing", &ScStageB8::isBlowing)
        .State("isWinding", &ScStageB8::isWinding)
        .State("hasWound", &ScStageB8::hasWound)
        .State("windTime", [](ScStageB8&) { return ScStageB8::windTime; })
        .State("remainTime", &ScStageB8::remainTime)
        .Handler("TouchDryer", &ScStageB8::TouchDryer)
        .Handler("TouchRobot", &ScStageB8::TouchRobot);
});

namespace {

// Hints, in the order the scene lists them. The last one (plug the dryer in) is never passed:
// the clear follows it.
constexpr int kHintFace = 0;
constexpr int kHintDryer = 1;
constexpr int kHintPutFace = 2;

// The face's hop off the robot: up, then down to where it lands, kHop each.
constexpr float kHop = 0.5f;
constexpr float kAirFlicker = 0.25f;

void SetColliderEnabled(eng::GameObject& object, bool enabled) {
    if (auto* box = object.GetComponent<eng::Collider2D>()) box->SetEnabled(enabled);
}

}  // namespace

void ScStageB8::Prepare() {
    SetColliderEnabled(itemEye->gameObject(), false);
    dryerAir->SetActive(false);
    outletHole->SetActive(false);
    holeDryer->SetActive(false);
    // Both groups perch from the start (their fly-off tweens would otherwise hide them).
    for (CharaBird* bird : birds0) bird->gameObject().SetActive(true);
    for (CharaBird* bird : birds1) bird->gameObject().SetActive(true);

    holeArea->triggerEnterAction = [this](eng::Collider2D& cldr) { TriggerEnterArea(cldr); };
    item->AddAction(outlet, ItemType::Mark, [this] { DropEye(); }, {}, true);
    item->AddAction(outletHole, ItemType::FanCover, [this] { DropDryer(); }, {}, true);
}

// Birds leave the dryer even while the stage takes no input; only the pick-up waits for it.
void ScStageB8::TouchDryer() {
    if (hasFlyedAllBird0) {
        if (hasTouchedDryer || !Interactable()) return;
        item->touch_item(itemDryer);
        // Counted only once it is in the box: a refused pick-up must leave it to take later.
        if (!IsInItemBox(itemDryer)) return;
        hasTouchedDryer = true;
        hint->Pass(kHintDryer, true);
        return;
    }
    FlyBird0(1.2f);
    FlyBird0(1.1f);
}

void ScStageB8::TouchRobot() {
    if (!Interactable()) return;
    if (hasFlyedAllBird1) {
        if (hasJumpedEye) return;
        hasJumpedEye = true;
        StartRoutine(DoTouchRobot());
        return;
    }
    FlyBird1(1.0f);
    FlyBird1(1.1f);
}

void ScStageB8::FlyBird0(float duration) { FlyBird(birds0, birdFlyCount0, hasFlyedAllBird0, false, duration); }

void ScStageB8::FlyBird1(float duration) { FlyBird(birds1, birdFlyCount1, hasFlyedAllBird1, true, duration); }

void ScStageB8::FlyBird(std::vector<CharaBird*>& birds, int& flyCount, bool& hasFlyedAll, bool faceOtherWay,
                        float duration) {
    const int k = flyCount;
    const int size = int(birds.size());
    if (k + 1 >= size) hasFlyedAll = true;
    if (k >= size) return;
    ++flyCount;
    CharaBird* bird = birds[size_t(k)];
    eng::GameObject* obj = &bird->gameObject();
    bird->Flutter();
    if (faceOtherWay) {
        eng::Vec3 s = obj->transform().localScale();
        obj->transform().SetLocalScale({-std::abs(s.x), s.y, s.z});
    }
    SetColliderEnabled(*obj, false);
    const eng::Vec3 to = bird->GetComponent<TweenAssistance>()->endPosition;
    eng::TweenLocalPositionY(obj, to.y, duration, eng::Ease::InQuad);
    eng::TweenLocalPositionX(obj, to.x, duration, eng::Ease::OutQuad).OnComplete([bird] { bird->StopFlutter(); });
}

eng::Routine ScStageB8::DoTouchRobot() {
    const float d = kHop;
    eng::GameObject* face = &itemEye->gameObject();
    TweenAssistance* landing = face->GetComponent<TweenAssistance>();
    const float startY = face->transform().localPosition().y;
    const eng::Vec3 end = landing->endPosition;
    PlaySe("jump", 1);
    eng::TweenLocalPositionX(face, end.x, 2 * d, eng::Ease::Linear);
    eng::TweenLocalPositionY(face, startY + (end.y - startY) * -0.3f, d, eng::Ease::OutQuad);
    landing->AnimateRotation(1, 2 * d, eng::Ease::Linear);
    co_await eng::Wait(d);

    eng::TweenLocalPositionY(face, end.y, d, eng::Ease::InQuad);
    co_await eng::Wait(d);

    PlaySe("pombo_hit_soft", 0.5f);
    // Landed: now it can be taken.
    SetColliderEnabled(*face, true);
}

void ScStageB8::TouchItem(ItemObject* itemObj) {
    if (itemObj && itemObj->itemType == ItemType::Mark) hint->Pass(kHintFace, true);
}

void ScStageB8::DropEye() {
    hint->Pass(kHintPutFace, true);
    outletHole->SetActive(true);
    // The socket covers the bare outlet: a drop there now belongs to the socket alone.
    SetColliderEnabled(*outlet, false);
}

void ScStageB8::DropDryer() { StartRoutine(DoDropDryer()); }

eng::Routine ScStageB8::DoDropDryer() {
    holeDryer->SetActive(true);
    co_await eng::Wait(0.1f);

    holeDryerCodeBox->Animate(1, 0.5f, eng::Ease::InQuad, 0, TweenFlag::All);
    co_await eng::Wait(0.5f);

    PlaySe("grasp", 1);
    dryerAir->SetActive(true);
    isBlowing = true;
    StartRoutine(DoClear());
    StartRoutine(DoFlickerAir());
}

// The air flickers for as long as the stage is there.
eng::Routine ScStageB8::DoFlickerAir() {
    for (;;) {
        const eng::Vec3 s = dryerAir->transform().localScale();
        dryerAir->transform().SetLocalScale({s.x, -s.y, s.z});
        co_await eng::Wait(kAirFlicker);
    }
}

eng::Routine ScStageB8::DoClear() { co_await ClearAfter(0.5f); }

void ScStageB8::TriggerEnterArea(eng::Collider2D& cldr) {
    // The air lifts once, and only once it blows: a hero that met the hole's air before the
    // dryer was plugged in still gets its lift at the way out.
    if (!isBlowing || hasWound) return;
    if (cldr.gameObject().name() != "pombo") return;
    hasWound = true;
    isWinding = true;
}

void ScStageB8::FixedUpdate() {
    if (!isWinding) return;
    if (remainTime <= 0) {
        isWinding = false;
        return;
    }
    eng::GameObject* hero = stage ? stage->pombo : nullptr;
    if (auto* body = hero ? hero->GetComponent<eng::Rigidbody2D>() : nullptr)
        body->AddForce({0, (windTime - remainTime) * kLiftGrowth});
    remainTime -= eng::Time::deltaTime();
}

bool ScStageB8::IsInItemBox(const ItemObject* itemObj) const {
    return std::find(item->itemBoxObjs.begin(), item->itemBoxObjs.end(), itemObj) != item->itemBoxObjs.end();
}
