#pragma once

namespace eng {

class RenderContext;

/// Draws the current physics world over the frame, in world units: collider outlines
/// (green dynamic, blue kinematic, grey static, yellow triggers; dim while asleep or out of
/// the simulation), a spoke on circles to show their turn, and joints as lines between
/// their anchors. Call it after the world pass (`--debug-physics`).
void DrawPhysicsDebug(RenderContext& context);

}  // namespace eng
