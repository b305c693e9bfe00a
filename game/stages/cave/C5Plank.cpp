#include "C5Plank.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(C5Plank, [](auto& t) { t.Field("breakSpeed", &C5Plank::breakSpeed); });

void C5Plank::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (isBroken || std::fabs(collision.relativeVelocity.y) < breakSpeed) return;
    isBroken = true;
    SoundSe::Play("break_short", 1);
    StartRoutine(DoBreak());
}

// The brother goes straight through: the plank lets go of the walls and of him at once, drops
// a little way in front of him and is gone.
eng::Routine C5Plank::DoBreak() {
    for (eng::Joint2D* joint : gameObject().GetComponents<eng::Joint2D>()) joint->SetEnabled(false);
    for (eng::Collider2D* collider : gameObject().GetComponents<eng::Collider2D>()) collider->SetEnabled(false);
    co_await eng::Wait(kFallSeconds);
    gameObject().SetActive(false);
}
