/*
 * Holding and letting go are one switch: body type and joints change together, at start and at the
 * one-time release.
 */
#include "C5HoldUntilPlay.h"

#include "engine/core/registry.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

ENG_REGISTER(C5HoldUntilPlay, [](auto&) {});

void C5HoldUntilPlay::Start() {
    // A Release that came before Start must stand, since a body held after it could not be let go
    // again.
    if (!m_released) SetHeld(true);
}

void C5HoldUntilPlay::Release() {
    if (m_released) return;
    m_released = true;
    SetHeld(false);
}

void C5HoldUntilPlay::SetHeld(bool held) {
    if (auto* body = GetComponent<eng::Rigidbody2D>())
        body->SetBodyType(held ? eng::RigidbodyType2D::Kinematic : eng::RigidbodyType2D::Dynamic, true);
    for (eng::Joint2D* joint : gameObject().GetComponents<eng::Joint2D>()) joint->SetEnabled(!held);
}
