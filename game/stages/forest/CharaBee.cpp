/*
 * Dresses the bee with border and wings and flies it to one of two heads, down for the sting and
 * away to endPos. DoFly is the timeline: it starts position tweens and waits out their lengths,
 * while DoFlutter flaps the wings beside it. Update turns the bee along its path by comparing
 * positions between frames, and DoFly switches that on for the two long flights and off around the
 * sting. Init has to come before Fly, because the head positions are read from the stage.
 */
#include "CharaBee.h"

#include <cmath>

#include "ScStageB9.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "game/motion/TweenAssistance.h"

ENG_REGISTER(CharaBee, [](auto& t) {
    t.Required("wingBoxes", &CharaBee::wingBoxes)
        .Required("head", &CharaBee::head)
        .Required("border", &CharaBee::border)
        .Field("endPos", &CharaBee::endPos)
        .Required("xCurve", &CharaBee::xCurve)
        .Required("yCurve", &CharaBee::yCurve)
        .State("hasGottenBorder", &CharaBee::hasGottenBorder)
        .State("hasGottenWing", &CharaBee::hasGottenWing)
        .State("stage", &CharaBee::stage)
        .State("stungAction", &CharaBee::stungAction)
        .State("crFlutter", &CharaBee::crFlutter)
        .State("isRotation", &CharaBee::isRotation)
        .State("prevPos", &CharaBee::prevPos)
        .State("isWingOpen", &CharaBee::isWingOpen)
        .State("hasFlown", &CharaBee::hasFlown);
});

void CharaBee::Start() {
    for (TweenAssistance* wing : wingBoxes) {
        // The wings are tweened back and forth without end, so finishing one flap must not switch
        // them off.
        wing->autoInactiveOnComplete = false;
        wing->gameObject().SetActive(false);
    }
    head->SetActive(false);
    border->SetActive(false);
    prevPos = transform().localPosition().xy();
}

void CharaBee::Init(ScStageB9* owner) { stage = owner; }

void CharaBee::AddBorder() {
    hasGottenBorder = true;
    border->SetActive(true);
}

void CharaBee::AddWing() {
    hasGottenWing = true;
    for (TweenAssistance* wing : wingBoxes) wing->gameObject().SetActive(true);
    head->SetActive(true);
}

float CharaBee::GetAim(eng::Vec2 p1, eng::Vec2 p2) {
    // Degrees counted from the positive x axis: from (0, 0) to (0, 5) gives 90. Update takes 90
    // off, so a bee flying straight up has rotation 0.
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / 3.14159265f;
}

namespace {

// Fewer than two keys make no ease: the flight goes straight.
eng::AnimationCurve FlightEase(const std::vector<CurveKey>& keys) {
    return keys.size() < 2 ? eng::AnimationCurve::Linear(0, 0, 1, 1) : ToCurve(keys);
}

}  // namespace

void CharaBee::Update() {
    const eng::Vec2 pos = transform().localPosition().xy();
    // A frame without movement keeps the heading: snapping upright between two tween steps
    // would make the bee flicker.
    if (isRotation && (pos.x != prevPos.x || pos.y != prevPos.y))
        transform().SetLocalRotation(GetAim(prevPos, pos) - 90);
    // Kept up to date even while turning is off, so that the first heading after it is switched on
    // comes from one frame's step and not from an old position.
    prevPos = pos;
}

void CharaBee::Fly(int headN, std::function<void()> action) {
    hasFlown = true;
    stungAction = std::move(action);
    StartRoutine(DoFly(headN));
}

eng::Routine CharaBee::DoFlutter() {
    // Never ends by itself; DoFly stops it through crFlutter.
    for (;;) {
        isWingOpen = !isWingOpen;
        for (TweenAssistance* wing : wingBoxes) wing->Animate(isWingOpen ? 1.0f : 0.0f, kFlapSeconds, eng::Ease::Linear);
        co_await eng::Wait(kFlapSeconds);
    }
}

eng::Routine CharaBee::DoFly(int headN) {
    eng::GameObject* self = &gameObject();
    const eng::Vec3 h = headN == 0 ? stage->head0Pos : stage->head1Pos;
    const eng::Vec3 over = h + eng::Vec3(0, kHover, 0);
    co_await eng::Wait(0.3f);

    // Ends a flutter left from an earlier flight, so that two loops do not drive the same wings
    // against each other.
    StopRoutine(crFlutter);
    crFlutter = StartRoutine(DoFlutter());
    isRotation = true;
    // x and y run as separate tweens over the same time, so their two curves together bend the
    // path; equal curves would give a straight line.
    eng::TweenLocalPositionX(self, over.x, kApproachSeconds).SetEase(FlightEase(xCurve));
    eng::TweenLocalPositionY(self, over.y, kApproachSeconds).SetEase(FlightEase(yCurve));
    co_await eng::Wait(kApproachSeconds);

    isRotation = false;
    // Update leaves the rotation alone from here, so the bee is set upright by hand for the drop
    // onto the head.
    transform().SetLocalRotation(0);
    eng::TweenLocalPositionY(self, h.y, 0.2f, eng::Ease::InQuart);
    co_await eng::Wait(0.2f);

    // Called at the lowest point, after the drop's wait and before the bee rises again.
    if (stungAction) stungAction();
    eng::TweenLocalPositionY(self, over.y, 0.2f, eng::Ease::OutQuart);
    co_await eng::Wait(0.2f);
    co_await eng::Wait(0.1f);

    isRotation = true;
    // The opposite eases bend the way out: halfway through the time x has covered a quarter of its
    // distance and y three quarters.
    eng::TweenLocalPositionX(self, endPos.x, 0.6f, eng::Ease::InQuad);
    eng::TweenLocalPositionY(self, endPos.y, 0.6f, eng::Ease::OutQuad);
    co_await eng::Wait(0.6f);

    StopRoutine(crFlutter);
    isRotation = false;
}
