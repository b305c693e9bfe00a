#pragma once
#include "engine/anim/animation_state.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class SkeletonAnimation;
}

// The pull cord under stage C1's lamp. It sways while nobody holds it; held, its "stretch"
// stands still and the stage sets its time from the finger (one second is the whole pull);
// pulled all the way, "stretch2" lets it spring back.
class LightCode : public eng::Component {
public:
    // Fetched when the component is created: the cord's skeleton on the same object.
    eng::SkeletonAnimation* anim = nullptr;
    // The frozen "stretch" while it is pulled, then "stretch2"; empty before the first pull.
    eng::Handle<eng::TrackEntry> stretchTrack;

    void AnimationIdle();
    void AnimationStretch();
    // Puts the frozen stretch at trackTime seconds, clamped to the animation; true once
    // trackTime reaches its end.
    bool DragCode(float trackTime);
    void AnimationStretch2();

    // Where the cord stands, seconds of the stretch playing now (0 before the first pull).
    float StretchTime() const;
    // The animation's length: how far the cord must be pulled, in seconds of the stretch.
    float StretchDuration() const;

    void Awake() override;
    void Start() override;
};
