// What the playground's figures wear, carry and leave behind.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"
#include "minigames/character/Role.h"

class ParticleSystem;

namespace playground {

std::vector<Prefab> HatPrefabs();
std::vector<Prefab> PetPrefabs();
// The toy of a Pistol, ShotGun or Sniper. It points along z.
Mesh BlasterMesh(Role role);
// A burst of paint, at each Play.
ParticleSystem& AddPaintSpray(Node& parent, Vec3 at);
// Has a BloodController. The figures are hit by paint, and so paint is all that they shed.
Prefab SplashPrefab();

}  // namespace playground
