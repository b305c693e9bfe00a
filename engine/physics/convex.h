#pragma once
#include <vector>

#include "../core/math.h"

namespace eng {

/// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(const std::vector<Vec2>& outline);
bool IsConvex(const std::vector<Vec2>& outline);

/// Splits a simple closed outline (either winding) into convex counter-clockwise pieces of
/// at most maxPoints each: ear clipping, then neighbouring pieces merged while they stay
/// convex. False when the outline crosses itself (`out` then gets its convex hull) or has
/// no area.
bool SplitConvex(const std::vector<Vec2>& outline, int maxPoints, std::vector<std::vector<Vec2>>& out);

}  // namespace eng
