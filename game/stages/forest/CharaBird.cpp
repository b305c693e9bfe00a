/*
 * Flaps a sprite bird's wing by swinging it between two angles in an endless routine. Flutter
 * starts the routine, StopFlutter ends it and hides the wing, and both share the routine handle
 * and the tween in flight.
 */
#include "CharaBird.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"

ENG_REGISTER(CharaBird, [](auto& t) {
    t.Required("wing", &CharaBird::wing)
        .State("crFlutter", &CharaBird::crFlutter)
        .State("wingTween", [](CharaBird& b) { return b.wingTween.IsActive() ? "running" : "none"; })
        .Handler("Flutter", &CharaBird::Flutter)
        .Handler("StopFlutter", &CharaBird::StopFlutter);
});

void CharaBird::Start() {
    // A stage may have set it flapping before this first frame.
    if (!crFlutter.IsRunning()) wing->SetActive(false);
}

void CharaBird::Flutter() {
    StopRoutine(crFlutter);
    // The swing is a tween of its own, apart from the routine, so both are ended before a new flap
    // begins.
    wingTween.Kill();
    crFlutter = StartRoutine(DoFlutter());
}

void CharaBird::StopFlutter() {
    StopRoutine(crFlutter);
    wingTween.Kill();
    wing->SetActive(false);
}

eng::Routine CharaBird::DoFlutter() {
    wing->SetActive(true);
    wing->transform().SetLocalRotation(kWingDown);
    for (;;) {
        wingTween = eng::TweenLocalRotation(wing, kWingUp, kBeat, eng::Ease::Linear);
        co_await eng::Wait(kBeat);
        wingTween = eng::TweenLocalRotation(wing, kWingDown, kBeat, eng::Ease::Linear);
        co_await eng::Wait(kBeat);
    }
}
