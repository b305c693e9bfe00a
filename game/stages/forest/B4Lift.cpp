/*
 * Polls for the stone's arrival, then starts the platform, basket and pulley tweens once, with the
 * same duration and ease so that they move as one. LateUpdate refits the ropes to the branch
 * whether or not the lift has run.
 */
#include "B4Lift.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"

ENG_REGISTER(B4Lift, [](auto& t) {
    t.Required("stone", &B4Lift::stone)
        .Required("platform", &B4Lift::platform)
        .Required("basket", &B4Lift::basket)
        .Required("ropes", &B4Lift::ropes)
        .Required("branch", &B4Lift::branch)
        .Field("pulleys", &B4Lift::pulleys)
        .Field("liftSeconds", &B4Lift::liftSeconds)
        .State("hasLifted", &B4Lift::hasLifted);
});

bool B4Lift::StoneHasLanded() const {
    if (!stone->gameObject().activeInHierarchy()) return false;
    const eng::Vec3 at = stone->transform().localPosition();
    // Both positions are local to the stone's first parent, so this test means nothing once Update
    // has hung the stone under the basket; hasLifted keeps it from being asked again.
    const eng::Vec3 rest = stone->endPosition;
    return std::abs(at.x - rest.x) < 0.5f && std::abs(at.y - rest.y) < 0.5f;
}

void B4Lift::Update() {
    if (hasLifted || !StoneHasLanded()) return;
    hasLifted = true;
    // The stone rides down in the basket from here on.
    stone->transform().SetParent(&basket->transform(), true);
    platform->Animate(1, liftSeconds, eng::Ease::InOutQuad);
    basket->Animate(1, liftSeconds, eng::Ease::InOutQuad);
    for (eng::GameObject* pulley : pulleys)
        if (pulley) eng::TweenLocalRotation(pulley, pulley->transform().localRotation() - 170, liftSeconds, eng::Ease::InOutQuad);
}

void B4Lift::LateUpdate() {
    const float top = branch->transform().position().y;
    for (eng::SpriteRenderer* rope : ropes) {
        // A sprite draws 100 of its units to a world unit at scale 1.
        const float scale = rope->transform().lossyScale().y;
        // Dividing by the world scale makes the drawn length come out right: a branch 3 units
        // above the rope at scale 0.5 gives 3 / 0.5 * 100 = 600. A scale of zero or less gives 0,
        // which is then raised to 1.
        const float length = scale > 0 ? (top - rope->transform().position().y) / scale * 100 : 0;
        rope->size = {rope->size.x, std::max(length, 1.0f)};
    }
}
