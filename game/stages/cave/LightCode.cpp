/*
 * Plays a cord's sway, its hand-driven stretch and its spring back on one animation track.
 * AnimationStretch freezes the stretch and keeps its track entry, DragCode then sets that entry's
 * time, and AnimationStretch2 replaces it with an animation that runs by itself.
 */
#include "LightCode.h"

#include <algorithm>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

ENG_REGISTER(LightCode, [](auto& t) {
    t.State("stretchTrack",
            [](LightCode& c) {
                eng::TrackEntry* entry = c.stretchTrack.Get();
                return entry ? entry->animationName() : std::string("none");
            })
        .State("stretchTime", &LightCode::StretchTime)
        .State("stretchDuration", &LightCode::StretchDuration)
        .State("animation", [](LightCode& c) { return c.anim ? c.anim->CurrentAnimationName(0) : std::string(); });
});

namespace {
constexpr const char* kStretch = "stretch";
}

void LightCode::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (!anim) eng::Log::Error("LightCode on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

void LightCode::Start() {
    // A pull that came before the first frame keeps its stretch.
    if (!stretchTrack) AnimationIdle();
}

void LightCode::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", true);
}

void LightCode::AnimationStretch() {
    eng::TrackEntry* entry = anim ? anim->SetAnimation(0, kStretch, false) : nullptr;
    if (!entry) return;
    // Stopped, the animation moves only when DragCode writes its time.
    entry->timeScale = 0;
    stretchTrack = entry->handle();
}

bool LightCode::DragCode(float trackTime) {
    eng::TrackEntry* entry = stretchTrack.Get();
    // The handle may be empty or already hold "stretch2"; a drag then changes nothing and reports
    // no full pull.
    if (!entry || entry->animationName() != kStretch) return false;
    entry->trackTime = std::clamp(trackTime, 0.0f, entry->duration());
    // Tests the unclamped time: with a duration of 1, a pull of 1.2 shows 1 and returns true,
    // while -0.3 shows 0 and returns false.
    return trackTime >= entry->duration();
}

void LightCode::AnimationStretch2() {
    eng::TrackEntry* entry = anim ? anim->SetAnimation(0, "stretch2", false) : nullptr;
    if (!entry) return;
    entry->timeScale = 1;
    stretchTrack = entry->handle();
}

float LightCode::StretchTime() const {
    const eng::TrackEntry* entry = stretchTrack.Get();
    return entry ? entry->trackTime : 0;
}

float LightCode::StretchDuration() const {
    const eng::SkeletonAnimation* a = anim;
    const eng::AnimationState* state = a ? a->state() : nullptr;
    if (!state) return 0;
    // Looked up in the skeleton's data rather than on the track, so the length is known before the
    // first pull.
    const eng::Animation* stretch = state->data().FindAnimation(kStretch);
    return stretch ? stretch->duration : 0;
}
