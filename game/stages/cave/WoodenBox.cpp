/*
 * Runs the smashing of a box as one timed routine. AnimateBreak stores the end callback and starts
 * DoBreak, which swings the hammer, reports the blow through hitAction, swaps the box's picture
 * for the fragments and reports the end before switching the box off. The steps are paced by waits
 * that share their constants with the swing and shrink tweens, not by tween callbacks, so a
 * changed constant moves both together.
 */
#include "WoodenBox.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(WoodenBox, [](auto& t) {
    t.Required("hammer", &WoodenBox::hammer)
        .Field("fragment", &WoodenBox::fragment)
        .Field("fragments", &WoodenBox::fragments)
        .State("completedAction", &WoodenBox::completedAction)
        .State("hitAction", &WoodenBox::hitAction)
        .State("isBreaking", &WoodenBox::isBreaking);
});

namespace {

// A world-space offset as the object's parent measures it.
eng::Vec2 LocalOffset(eng::GameObject* object, eng::Vec2 world) {
    eng::Transform* parent = object->transform().parent();
    return parent ? parent->InverseTransformVector(world) : world;
}

}  // namespace

// The guard lets AnimateBreak run this early without a second pass, since a later call would
// otherwise hide the fragment group in the middle of the break.
void WoodenBox::Start() {
    if (m_started) return;
    m_started = true;
    if (fragment) fragment->SetActive(false);
    // The hammer waits in its raised pose; the blow is its tween to the end.
    hammer->autoInactiveOnComplete = false;
}

void WoodenBox::AnimateBreak(std::function<void()> action) {
    if (isBreaking) return;
    Start();
    isBreaking = true;
    completedAction = std::move(action);
    StartRoutine(DoBreak());
}

eng::Routine WoodenBox::DoBreak() {
    hammer->ForceActive();
    hammer->Animate(1, kSwing, eng::Ease::InQuad, 0, TweenFlag::All);
    co_await eng::Wait(kSwing);

    SoundSe::Play("break_short", 1);
    hammer->gameObject().SetActive(false);
    if (hitAction) hitAction();
    // Hides just the drawing, because the object has to stay active for this routine to reach its
    // end.
    if (auto* picture = GetComponent<eng::SpriteRenderer>()) picture->SetEnabled(false);
    if (fragment) {
        fragment->SetActive(true);
        for (eng::GameObject* piece : fragments) {
            if (!piece) continue;
            eng::Transform& t = piece->transform();
            // The spread is in world units, so it is converted before being added to a local
            // position: under an unrotated parent scaled by 2, a world offset of 3 becomes 1.5.
            const eng::Vec2 fly = LocalOffset(piece, {eng::Random::Range(-kSpread, kSpread), eng::Random::Range(-kSpread, kSpread)});
            const eng::Vec3 at = t.localPosition();
            eng::TweenLocalPosition(piece, {at.x + fly.x, at.y + fly.y, at.z}, kFly, eng::Ease::OutQuad);
            eng::TweenLocalRotation(piece, t.localRotation() + eng::Random::Range(-kTurn, kTurn), kFly, eng::Ease::OutQuad);
            eng::TweenScale(piece, 0, kShrink, eng::Ease::InQuad);
        }
        const eng::Vec2 drop = LocalOffset(fragment, {0, -kGroupDrop});
        eng::TweenLocalPositionY(fragment, fragment->transform().localPosition().y + drop.y, kFly, eng::Ease::InQuad);
    }
    // After 0.25 seconds the pieces have shrunk to nothing, so the group can be hidden although
    // the 0.5 second flight tweens are only halfway.
    co_await eng::Wait(kShrink);

    if (fragment) fragment->SetActive(false);
    isBreaking = false;
    // Told before the box goes, as a stage expects; anything the stage starts lives elsewhere.
    if (completedAction) completedAction();
    // Last of all: deactivating the box ends this routine.
    gameObject().SetActive(false);
}
