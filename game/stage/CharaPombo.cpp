/*
 * Turns physics contacts and ground probes into the hero's reactions: animator triggers, bump
 * sounds, a short-lived particle effect and a callback for a listener. Update compares each ground
 * probe with the previous one, so the hop is triggered on the frame where contact ends. Collisions
 * take a separate path with their own speed thresholds for animation and sound, while the callback
 * and the effect have none. The prefab name checked in Awake decides whether effects are made at
 * all.
 */
#include "CharaPombo.h"

#include <algorithm>

#include "engine/anim/frame_animator.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics2d.h"
#include "engine/render/particle_emitter.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(CharaPombo, [](auto& t) {
    t.Field("animator", &CharaPombo::animator)
        .Field("groundLayer", &CharaPombo::groundLayer)
        .Field("particle", &CharaPombo::particle)
        .State("lapTime", &CharaPombo::lapTime)
        .State("isGround", &CharaPombo::isGround)
        .State("collisionEnterAction", &CharaPombo::collisionEnterAction);
});

namespace {

eng::Routine DoDestroyLater(eng::GameObject* object, float seconds) {
    co_await eng::Wait(seconds);
    eng::Destroy(object);
}

}  // namespace

void CharaPombo::Awake() {
    // An unknown prefab is reported once here and its name cleared, so SpawnParticle returns early
    // instead of failing at each collision.
    if (!particle.empty() && eng::Runtime::Current().FindAsset("prefabs/" + particle + ".json").empty()) {
        eng::Log::Error(gameObject().Path(), ": CharaPombo.particle: no prefab file prefabs/", particle, ".json");
        particle.clear();
    }
}

void CharaPombo::Update() {
    const bool onGround = IsOnGround();
    if (isGround && !onGround && animator && animator->IsInState("pombo_wait")) {
        eng::Log::Info("evtJump : ");
        animator->SetTrigger("evtJump");
    }
    // Stored last, because the test above needs the value of the previous frame.
    isGround = onGround;
}

void CharaPombo::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.bodyObject();
    const float v = collision.relativeVelocity.Length();
    const float now = eng::Time::time();
    // The half second between hits keeps a rattling contact from restarting the animation; lapTime
    // moves only when the trigger is really set.
    if (v > 3 && now - lapTime > 0.5f && animator &&
        (animator->IsInState("pombo_wait") || animator->IsInState("pombo_hit"))) {
        animator->SetTrigger("evtHit");
        lapTime = now;
    }
    if (v > 2 && other) {
        // Volume climbs from 0 at speed 2 to full at speed 8: a speed of 5 gives (5 - 2) / 6 =
        // 0.5.
        const float volume = std::min((v - 2) / 6, 1.0f);
        if (other->CompareTag("pelko"))
            SoundSe::Play("pombo_hit_soft", volume);
        else if (other->name() != "boyonbo")
            SoundSe::Play("pombo_hit_hard", volume);
    }
    if (collisionEnterAction && other) collisionEnterAction(other);
    if (!collision.contacts.empty()) SpawnParticle(collision.contacts.front().point);
}

// The hero's own colliders lie inside the probe too; only something else is ground.
bool CharaPombo::IsOnGround() const {
    const eng::Vec3 at = transform().position();
    for (eng::Collider2D* c : eng::Physics2D::OverlapCircleAll({at.x, at.y}, groundProbeRadius, groundLayer))
        if (!c->transform().IsChildOf(&transform())) return true;
    return false;
}

void CharaPombo::SpawnParticle(eng::Vec2 at) {
    if (particle.empty()) return;
    // The effect becomes a sibling of the hero, not a child, so it neither rolls along nor
    // vanishes when the hero is deactivated.
    eng::Transform* parent = transform().parent();
    std::string error;
    eng::GameObject* effect = eng::SceneLoader::Instantiate(particle, parent, gameObject().scene(), &error);
    if (!effect) return;  // the loader has logged what is wrong with the file
    effect->transform().SetPosition({at.x, at.y, -4});
    // Played once in place: emitters that started on creation would throw from the parent's origin.
    for (eng::ParticleEmitter* emitter : effect->GetComponentsInChildren<eng::ParticleEmitter>()) emitter->Play();
    // The effect's own routine ends it: the hero may pass the goal and hide within the second.
    if (effect->components().empty()) {
        eng::Log::Error(particle, ".json: the impact effect has no component on its root");
        eng::Destroy(effect);
        return;
    }
    effect->components().front()->StartRoutine(DoDestroyLater(effect, 1));
}
