/*
 * Moves the target of a neck IK chain between resting, following a pointer, springing back and
 * sticking to an anchor. GymnastUpdate probes under the pointer to catch or release the head, then
 * carries the target along while it is held. The eye trigger's collider is enabled only during the
 * hold, and its enter callback chooses between a release, a hit report and the final snap.
 * istweening blocks new probes while the target travels, and hasSnapOctpus shuts out further
 * dragging for good. Init has to run before the first release, because the spring back goes to the
 * position stored there.
 */
#include "CharaGymnast5.h"

#include "engine/anim/ik_constraint.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "game/shell/SoundSe.h"
#include "game/stage/TriggerSender.h"

ENG_REGISTER(CharaGymnast5, [](auto& t) {
    t.Required("headCtrl", &CharaGymnast5::headCtrl)
        .Required("eyeTrigger", &CharaGymnast5::eyeTrigger)
        .Required("octpusHeadPos", &CharaGymnast5::octpusHeadPos)
        .Field("isFrontBend", &CharaGymnast5::isFrontBend)
        .State("isHeadDragging", &CharaGymnast5::isHeadDragging)
        .State("istweening", &CharaGymnast5::istweening)
        .State("hasSnapOctpus", &CharaGymnast5::hasSnapOctpus)
        .State("headCtrlStartPos", &CharaGymnast5::headCtrlStartPos)
        .State("anim", &CharaGymnast5::anim)
        .State("catchedHeadAction", &CharaGymnast5::catchedHeadAction)
        .State("hitPomboAction", &CharaGymnast5::hitPomboAction)
        .State("clearedAction", &CharaGymnast5::clearedAction)
        .Handler("AnimationIdle", &CharaGymnast5::AnimationIdle)
        .Handler("AnimationHit", &CharaGymnast5::AnimationHit);
});

namespace {

// The bend flips only once the towel is this far past her, so it does not flicker over her.
constexpr float kBendDeadZone = 0.01f;

}  // namespace

void CharaGymnast5::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (!anim) {
        eng::Log::Error("CharaGymnast5 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
        return;
    }
    ik = anim->FindIkConstraint("ik_controller");
    if (!ik) eng::Log::Error("CharaGymnast5 on ", gameObject().Path(), ": the skeleton has no IK constraint \"ik_controller\"");
    // Brings the constraint in line with the scene's isFrontBend before any drag can flip it.
    SetBendDirection();
}

void CharaGymnast5::Start() {
    SetHeadTrigger(false);
    eyeTrigger->triggerEnterAction = [this](eng::Collider2D& other) { TriggerEnterHead(other); };
}

void CharaGymnast5::SetHeadTrigger(bool enabled) {
    if (auto* c = eyeTrigger->gameObject().GetComponent<eng::Collider2D>()) c->SetEnabled(enabled);
}

void CharaGymnast5::Init() { headCtrlStartPos = headCtrl->transform().position(); }

void CharaGymnast5::SetBendDirection() {
    if (ik) ik->bendPositive = isFrontBend;
}

void CharaGymnast5::GymnastUpdate(eng::Vec2 s, eng::Vec2 w) {
    if (hasSnapOctpus) return;
    JudgeHeadDrag(s);
    // Read after JudgeHeadDrag, which may have just caught or released the head: a catch follows
    // the pointer in this same call, a release leaves the target to its tween.
    if (!isHeadDragging) return;
    const float x = transform().position().x;
    // With her at x = 2, the bend turns to the back beyond 2.01 and to the front again below 1.99;
    // in between it stays as it was.
    if (isFrontBend && w.x > x + kBendDeadZone) {
        isFrontBend = false;
        SetBendDirection();
    } else if (!isFrontBend && w.x < x - kBendDeadZone) {
        isFrontBend = true;
        SetBendDirection();
    }
    const eng::Vec3 at = headCtrl->transform().position();
    headCtrl->transform().SetPosition({w.x, w.y, at.z});
}

void CharaGymnast5::JudgeHeadDrag(eng::Vec2 s) {
    // No catch while the head is springing back; the tween's completion clears the flag and opens
    // the probe again.
    if (istweening) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 origin = camera->ScreenToWorldPoint(s);
    // Every hit along the probe: the held head lies under the towel and must not hide the
    // release area behind it.
    for (eng::Collider2D* hit : eng::Physics2D::OverlapPointAll(origin)) {
        const std::string& name = hit->gameObject().name();
        if (isHeadDragging && name == "releaseArea0") {
            ReleaseHead();
            // Leaving at once matters: with the drag flag now down, a "head" later in the same
            // list would be caught again straight away.
            return;
        }
        if (!isHeadDragging && name == "head") {
            CatchHead();
            return;
        }
    }
}

void CharaGymnast5::CatchHead() {
    if (hasSnapOctpus) return;
    isHeadDragging = true;
    SoundSe::Play("close", 1);
    SetHeadTrigger(true);
    if (catchedHeadAction) catchedHeadAction();
}

void CharaGymnast5::MoveHeadCtrl(eng::Vec3 to, float duration) {
    m_headTween.Kill();
    // The old tween is killed first so that two do not fight over the target.
    m_headTween = eng::TweenPosition(headCtrl, to, duration, eng::Ease::OutBack).OnComplete([this] { istweening = false; });
}

void CharaGymnast5::ReleaseHead() {
    if (hasSnapOctpus) return;
    // The sound belongs to letting go of a held head, so a call without a hold springs back
    // silently.
    if (isHeadDragging) SoundSe::Play("retry", 1);
    isHeadDragging = false;
    istweening = true;
    SetHeadTrigger(false);
    MoveHeadCtrl(headCtrlStartPos, 0.3f);
}

void CharaGymnast5::SnapOctpus() {
    isHeadDragging = false;
    istweening = true;
    // From here GymnastUpdate, CatchHead and ReleaseHead return early, and LateUpdate takes over
    // once the tween is done.
    hasSnapOctpus = true;
    SoundSe::Play("supo", 1);
    SetHeadTrigger(false);
    // Towards the anchor as it is in each frame: the octopus may still be rising from its jar,
    // and it bounces at the clear; the head stays stuck to it.
    m_headTween.Kill();
    const eng::Vec3 from = headCtrl->transform().position();
    m_headTween = eng::TweenValue(0, 1, 0.12f, [this, from](float t) {
                      const eng::Vec3 to = octpusHeadPos->transform().position();
                      // OutBack carries t briefly past 1, so the head overshoots and settles: from
                      // x = 0 towards 10, t = 1.1 gives 11. Depth keeps its starting value.
                      headCtrl->transform().SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z});
                  }, eng::Ease::OutBack).OnComplete([this] { istweening = false; });
}

void CharaGymnast5::LateUpdate() {
    if (!hasSnapOctpus || istweening) return;
    const eng::Vec3 to = octpusHeadPos->transform().position();
    const eng::Vec3 at = headCtrl->transform().position();
    // Copies the anchor's place each frame after the regular updates, so movement made in them is
    // followed without lagging a frame. The target keeps its own depth.
    headCtrl->transform().SetPosition({to.x, to.y, at.z});
}

void CharaGymnast5::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaGymnast5::AnimationHit() {
    // Track 1 plays over track 0, so the idle pose is not replaced.
    if (anim) anim->SetAnimation(1, "surprise", true);
}

void CharaGymnast5::TriggerEnterHead(eng::Collider2D& cldr) {
    if (!isHeadDragging) return;
    const std::string& name = cldr.gameObject().name();
    if (name == "triggerArea") {
        ReleaseHead();
    } else if (name == "pombo") {
        if (hitPomboAction) hitPomboAction();
    } else if (name == "octpus") {
        // The snap comes before the callback, so whoever handles the clear already finds the head
        // stuck and the drag ended.
        SnapOctpus();
        if (clearedAction) clearedAction();
    }
}
