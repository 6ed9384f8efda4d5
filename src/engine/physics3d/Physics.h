// Queries on the 3D physics. They see every enabled collider where its node stands now.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

class Collider;

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

enum class Triggers { Hit, Ignore };

namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The nearest hit. A ray does not see the collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Hit);
// Both see triggers too, and list in the order of enabling.
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers);
// `from` and `to` are the centres of the round ends.
std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask = kAllLayers);

}  // namespace Physics
