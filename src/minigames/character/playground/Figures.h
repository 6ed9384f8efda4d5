// The playground's figures: big heads on small bodies, with six bones, a few clips and a sight cone.
#pragma once

#include "minigames/character/Role.h"
#include "minigames/character/body/SkinData.h"

class Character;

namespace playground {

// Builds the body on the character's node and fills the character's references. The role picks the head.
void BuildFigure(Character& character, Role role, Color coneColour);
// Paints the body in its present skin, faded while it is dead.
void ApplySkin(const Character& character);
// Flings the body away from that point, as a ragdoll.
void Topple(const Character& character, Vec3 from);

}  // namespace playground
