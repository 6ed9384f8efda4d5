// The playground's ground: a lawn with hedges, pumpkins, a tent to hide in and a sparking puddle, in a forest.
#pragma once

#include "engine/scene/Node.h"

class Collider;

namespace playground {

struct Garden {
    // The lawn reaches this far from the origin.
    static constexpr float kReach = 10;

    // Both are triggers.
    Ref<Collider> tent;
    Ref<Collider> puddle;
};

Garden BuildGarden(Node& root);
// Pops a pumpkin, which grows back.
void Smash(Node& breakable);

}  // namespace playground
