// Plane geometry on closed loops of points.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Polygon {

using Loop = std::vector<Vec2>;

// Counter-clockwise.
Vec2 Rotated(Vec2 point, float degrees);
// Positive for a counter-clockwise loop.
float Area(const Loop& loop);
bool Contains(const Loop& loop, Vec2 point);
// Infinite for an empty loop.
float DistanceToEdge(const Loop& loop, Vec2 point);

// Cuts a counter-clockwise outline, less a clockwise cutout that may be empty, into convex parts.
std::vector<Loop> ConvexParts(const Loop& outline, const Loop& cutout, size_t mostCorners);

}  // namespace Polygon
