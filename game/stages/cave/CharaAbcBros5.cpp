/*
 * Pushes a balloon with physics forces in time with a fan's cheering animations. The hit area's
 * callbacks, bound in Start, keep isStayingHitArea current, and the cheer routines read it to
 * decide whether to push. AnimationCheer picks the routine from isHavePen at the moment it is
 * called, so taking the pen does not alter a cheer already running. The penlight loop and
 * FixedUpdate hand over through isForward: the loop raises it with a hard push, FixedUpdate lowers
 * it after a count of physics steps, and only then can the loop push again.
 */
#include "CharaAbcBros5.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/SoundSe.h"
#include "game/stage/TriggerSender.h"

ENG_REGISTER(CharaAbcBros5, [](auto& t) {
    t.Field("brosType", &CharaAbcBros5::brosType)
        .Required("hitArea", &CharaAbcBros5::hitArea)
        .Required("balloon", &CharaAbcBros5::balloon)
        .Handler("AnimationIdle", &CharaAbcBros5::AnimationIdle)
        .Handler("AnimationCheer", &CharaAbcBros5::AnimationCheer)
        .Handler("HavePen", &CharaAbcBros5::HavePen)
        .State("anim", &CharaAbcBros5::anim)
        .State("balloonRigid", &CharaAbcBros5::balloonRigid)
        .State("isStayingHitArea", &CharaAbcBros5::isStayingHitArea)
        .State("isHavePen", &CharaAbcBros5::isHavePen)
        .State("crAnimationCheer", &CharaAbcBros5::crAnimationCheer)
        .State("forwardCount", &CharaAbcBros5::forwardCount)
        .State("isForward", &CharaAbcBros5::isForward);
});

namespace {
const char* const kPenSkins[] = {"spectator_a_pen", "spectator_b_pen", "spectator_c_pen"};
}

void CharaAbcBros5::Awake() {
    // The skeleton draws on a child at the art's scale, so the fan's own object keeps canvas units.
    anim = gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaAbcBros5 on ", gameObject().Path(), ": no SkeletonAnimation on the object or under it");
}

void CharaAbcBros5::Start() {
    balloonRigid = balloon->GetComponent<eng::Rigidbody2D>();
    if (!balloonRigid) eng::Log::Error("CharaAbcBros5 on ", gameObject().Path(), ": the balloon ", balloon->Path(), " has no Rigidbody2D");
    AnimationIdle();
    hitArea->triggerEnterAction = [this](eng::Collider2D& c) { TriggerEnterHitArea(c); };
    hitArea->triggerExitAction = [this](eng::Collider2D& c) { TriggerExitHitArea(c); };
}

// True for a collider on the balloon's own object, and also for one elsewhere whose attached
// rigidbody sits on the balloon, so child colliders count too.
bool CharaAbcBros5::IsBalloon(eng::Collider2D& cldr) const {
    const eng::Rigidbody2D* body = cldr.attachedRigidbody();
    return &cldr.gameObject() == balloon || (body && &body->gameObject() == balloon);
}

void CharaAbcBros5::TriggerEnterHitArea(eng::Collider2D& cldr) {
    if (IsBalloon(cldr)) isStayingHitArea = true;
}

void CharaAbcBros5::TriggerExitHitArea(eng::Collider2D& cldr) {
    if (IsBalloon(cldr)) isStayingHitArea = false;
}

void CharaAbcBros5::AnimationIdle() {
    // Ends the penlight loop, but leaves isForward alone: a drive already begun still runs out its
    // steps in FixedUpdate.
    StopRoutine(crAnimationCheer);
    if (!m_anim) return;
    if (eng::TrackEntry* entry = anim->SetAnimation(0, "spectator_idle", true)) entry->mixDuration = kMix;
}

void CharaAbcBros5::AnimationCheer() {
    SoundSe::Play("injecting_air", 1);
    // A second cheer replaces the first; otherwise two loops or two delayed pushes could act on
    // the balloon together.
    StopRoutine(crAnimationCheer);
    crAnimationCheer = StartRoutine(isHavePen ? DoLight() : DoCheer());
}

eng::Routine CharaAbcBros5::DoCheer() {
    if (m_anim) {
        if (eng::TrackEntry* entry = anim->SetAnimation(0, "spectator_cheer", false)) entry->mixDuration = kMix;
    }
    co_await eng::Wait(kCheerPushDelay);
    // Tested after the wait, so what counts is where the balloon is at that moment, not when the
    // cheer began.
    if (isStayingHitArea) Push(kCheerForce);
}

eng::Routine CharaAbcBros5::DoLight() {
    if (m_anim) {
        if (eng::TrackEntry* entry = anim->SetAnimation(0, "spectator_light", true)) entry->mixDuration = kMix;
    }
    for (;;) {
        if (isStayingHitArea && !isForward) {
            Push(kLightForce);
            forwardCount = 0;
            isForward = true;
        }
        co_await eng::NextFrame();
    }
}

void CharaAbcBros5::HavePen() {
    isHavePen = true;
    if (!m_anim) return;
    anim->SetSkin(brosType >= 0 && brosType < 3 ? kPenSkins[brosType] : "");
    anim->SetSlotsToSetupPose();
}

// Away from where his reach's object stands, in world space: the fans and the balloon need not
// share a parent, and a scaled or mirrored fan still pushes the right way.
void CharaAbcBros5::Push(float force) {
    if (!balloonRigid) return;
    const eng::Vec3 to = balloon->transform().position() - hitArea->transform().position();
    eng::Vec2 direction{to.x, to.y};
    const float length = direction.Length();
    // A balloon right on the hit area gives no direction, and the division below would blow up.
    if (length <= 1e-6f) return;
    // Scales the offset to the wanted strength whatever the distance: an offset of (3, 4) has
    // length 5, so force 200 becomes (120, 160).
    balloonRigid->AddForce(direction * (force / length));
}

void CharaAbcBros5::FixedUpdate() {
    if (!isForward) return;
    if (balloonRigid && balloonRigid->velocity().x < kForwardSpeed) balloonRigid->AddForce({kForwardForce, 0});
    // The count goes up even in steps that add no force, so the drive lasts 31 steps from the
    // reset to 0, however fast the balloon moves.
    if (++forwardCount >= kForwardSteps) isForward = false;
}
