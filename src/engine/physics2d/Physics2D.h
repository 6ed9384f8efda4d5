// Queries on the 2D physics. They see every enabled collider, triggers too, in the order of enabling.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Collider2D;

namespace Physics2D {

inline const Vec2 kGravity{0, -9.81f};

std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask);
// Null when there is none.
Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask);
Collider2D* OverlapPoint(Vec2 point, LayerMask mask);
// The first collider that the ray passes through, each lying flat at its node's z.
Collider2D* GetRayIntersection(const Ray& ray, float distance, LayerMask mask);

// Holds until either collider is disabled or deactivated.
void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);

}  // namespace Physics2D
