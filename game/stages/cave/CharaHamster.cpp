/*
 * Switches a skeleton between idling and running on track 0, and leaves the calls without visible
 * effect when no skeleton was found.
 */
#include "CharaHamster.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

ENG_REGISTER(CharaHamster, [](auto& t) {
    t.State("animation", [](CharaHamster& c) { return c.anim ? c.anim->CurrentAnimationName(0) : std::string(); });
});

void CharaHamster::Awake() {
    anim = gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (!anim) eng::Log::Error("CharaHamster on ", gameObject().Path(), ": no SkeletonAnimation on the object or below");
}

void CharaHamster::Start() {
    // An animation already on the track, such as a run requested before Start, is kept.
    if (anim && anim->CurrentAnimationName(0).empty()) anim->SetAnimation(0, "idle", true);
}

void CharaHamster::AnimationIdle(float mixDuration) {
    if (!anim) return;
    // Plays once, unlike the looping idle from Start; the blend time needs a real entry.
    if (eng::TrackEntry* entry = anim->SetAnimation(0, "idle", false)) entry->mixDuration = mixDuration;
}

void CharaHamster::AnimationRunning(std::function<void()> action) {
    completedAction = std::move(action);
    if (anim) anim->SetAnimation(0, "running", true);
}
