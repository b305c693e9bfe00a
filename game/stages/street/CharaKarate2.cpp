#include "CharaKarate2.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/SoundSe.h"

namespace {
const bool kBodyTypeRegistered = [] {
    eng::RegisterEnum<CharaKarate2::BodyType>({{"Idle", 0}, {"Walk", 1}, {"Down", 2}});
    return true;
}();

bool IsPunchAnimation(const std::string& name) {
    return name == "strongPunch" || name == "strongDownPunch" || name == "weakPunch" || name == "weakDownPunch";
}
}  // namespace

ENG_REGISTER(CharaKarate2, [](auto& t) {
    t.Field("anim", &CharaKarate2::anim)
        .Field("rigid", &CharaKarate2::rigid)
        .Field("bodyType", &CharaKarate2::bodyType)
        .Field("isJumping", &CharaKarate2::isJumping)
        .Field("jumpStartTime", &CharaKarate2::jumpStartTime)
        .Field("punchTrackIndex", &CharaKarate2::punchTrackIndex)
        .Field("isStrongPunch", &CharaKarate2::isStrongPunch)
        .Field("isDownPunch", &CharaKarate2::isDownPunch)
        .Handler("AnimateIdle", &CharaKarate2::AnimateIdle)
        .Handler("AnimateJump", &CharaKarate2::AnimateJump)
        .Handler("AnimateDown", &CharaKarate2::AnimateDown)
        .Handler("MoveSide", &CharaKarate2::MoveSide)
        .Handler("StartSurprizeAndRun", &CharaKarate2::StartSurprizeAndRun)
        .Handler("EndSurprizeAndRun", &CharaKarate2::EndSurprizeAndRun);
});

void CharaKarate2::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    rigid = GetComponent<eng::Rigidbody2D>();
    if (!anim || !rigid)
        eng::Log::Error("CharaKarate2 on ", gameObject().Path(), ": needs a SkeletonAnimation and a Rigidbody2D on its object");
}

// The skeleton is drawn facing right; a negative x scale turns him round. The size he was
// given in the scene is kept, and so is the depth scale (a zero there would flatten him).
void CharaKarate2::Face(float sign) {
    eng::Vec3 s = transform().localScale();
    transform().SetLocalScale({std::fabs(s.x) * sign, s.y, s.z});
}

void CharaKarate2::MoveSide(float shift) {
    const float sx = transform().localScale().x;
    if (shift < 0 && sx > 0) Face(-1);
    if (shift > 0 && sx < 0) Face(1);
    if (rigid && std::fabs(rigid->velocity().x) < 1) rigid->AddForce({12 * shift, 0});
    if (bodyType != BodyType::Walk) {
        bodyType = BodyType::Walk;
        if (anim) anim->SetAnimation(0, "walk", true);
    }
}

void CharaKarate2::AnimateIdle() {
    if (bodyType == BodyType::Idle) return;
    bodyType = BodyType::Idle;
    if (anim) anim->AddAnimation(0, "idle", false, 0);
}

void CharaKarate2::AnimateJump() {
    AnimateIdle();
    if (isJumping && eng::Time::time() - jumpStartTime < kJumpLock) return;
    isJumping = true;
    jumpStartTime = eng::Time::time();
    if (rigid) rigid->AddForce({0, 340});
}

void CharaKarate2::AnimateDown() {
    if (bodyType == BodyType::Down) return;
    bodyType = BodyType::Down;
    if (anim) anim->AddAnimation(0, "down", false, 0);
}

void CharaKarate2::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (isJumping && eng::Time::time() - jumpStartTime > kLandingAfter) isJumping = false;
    if (!collision.gameObject || collision.gameObject->name() != kHeroName) return;
    // Landing on the hero bounces him up off it; either way the hero is shoved back.
    if (transform().localPosition().y > 30 && rigid) {
        isJumping = true;
        rigid->AddForce({0, 100});
    }
    if (collision.rigidbody) collision.rigidbody->AddForce({-70, 0});
}

bool CharaKarate2::IsPunching() const {
    if (!anim) return false;
    eng::TrackEntry* entry = anim->GetCurrent(punchTrackIndex);
    return entry && IsPunchAnimation(entry->animationName());
}

void CharaKarate2::AnimatePunch(bool isStrong, std::function<void(eng::Vec2, int)> action) {
    if (!anim || IsPunching()) return;
    completedAction = std::move(action);
    isStrongPunch = isStrong;
    StopRoutine(crAnimatePunch);
    isDownPunch = false;
    std::string animation = isStrong ? "strongPunch" : "weakPunch";
    int point = isStrong ? 4 : 1;
    if (bodyType == BodyType::Down) {
        if (transform().localPosition().y > kDownPunchHeight) {
            animation = isStrong ? "strongDownPunch" : "weakDownPunch";
            isDownPunch = true;
            point = isStrong ? 6 : 3;
        } else {
            point = isStrong ? 5 : 2;
        }
    }
    crAnimatePunch = StartRoutine(DoAnimatePunch(animation, point, isStrong));
}

eng::Routine CharaKarate2::DoAnimatePunch(std::string animation, int point, bool isStrong) {
    anim->SetAnimation(punchTrackIndex, animation, false);
    anim->AddAnimation(punchTrackIndex, "idle", false, 0);
    co_await eng::Wait(0.03);
    eng::Bone* hand = anim->FindBone(kPunchBone);
    if (!hand) co_return;
    const eng::Vec2 pos = hand->worldPosition();
    // Every collider under the fist, not only the front-most: his own body, a wall or the
    // car's wheels in front of the car's body must not swallow a punch that reached it.
    for (eng::Collider2D* hit : eng::Physics2D::OverlapPointAll(pos)) {
        if (hit->gameObject().name() != kTargetName) continue;
        SoundSe::Play("pombo_hit_soft", isStrong ? 1.0f : 0.2f);
        if (completedAction) completedAction(pos, point);
        co_return;
    }
}

void CharaKarate2::StartSurprizeAndRun() {
    StopRoutine(crSurprizeAndRun);
    crSurprizeAndRun = StartRoutine(DoSurprizeAndRun());
}

void CharaKarate2::EndSurprizeAndRun() { StopRoutine(crSurprizeAndRun); }

eng::Routine CharaKarate2::DoSurprizeAndRun() {
    if (anim) anim->SetSkin("surpriseFace");
    co_await eng::Wait(0.7);
    bodyType = BodyType::Walk;
    // He runs off the way the road goes, whichever way he was facing.
    Face(1);
    if (anim) {
        if (eng::TrackEntry* run = anim->SetAnimation(0, "walk", true)) run->timeScale = 3;
    }
    while (true) {
        // Forces gather until the next physics step, so frame time x 600 is the same push a
        // second at any frame rate.
        if (rigid && std::fabs(rigid->velocity().x) < 4) rigid->AddForce({600 * eng::Time::deltaTime(), 0});
        co_await eng::NextFrame();
    }
}
