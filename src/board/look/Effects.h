// The board's particle effects.
#pragma once

#include "engine/scene/Node.h"

class ParticleSystem;

namespace look {

enum class Effect {
    // In world units
    Splash,  // shoots up from where a piece fell
    HammerHit,
    ThunderHit,
    IceBreak,
    Explosion,
    KeySparkle,
    Disappear,
    CoinSplash,
    ScrewDust,
    Wind,  // loops while its node is active, over the whole board
    // In canvas units
    Touch,
};

// Waits for Play; only Wind starts by itself.
ParticleSystem& AddEffect(Node& node, Effect effect);
// Plays once at a world position, under `parent`, and removes itself.
void PlayEffect(Node& parent, Effect effect, Vec3 position);

}  // namespace look
