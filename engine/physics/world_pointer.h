#pragma once
#include "../input/hit.h"

namespace eng {

class PhysicsWorld;

/// The world's pointer targets: every collider (triggers too, all layers but "Ignore
/// Raycast") under the screen point through the main camera, with its RenderOrder.
class WorldPointerProvider : public PointerHitProvider {
public:
    explicit WorldPointerProvider(PhysicsWorld& world) : m_world(world) {}
    bool IsUi() const override { return false; }
    void Raycast(Vec2 screen, std::vector<PointerHit>& out) override;
    /// The centre of the object's colliders (its own, else its children's), on the screen; a
    /// point inside the collider when the centre of a concave one is not.
    bool ScreenCenterOf(GameObject& object, Vec2& out) override;

private:
    PhysicsWorld& m_world;
};

}  // namespace eng
