// How pieces and screws feel. Every stored solution depends on these: after a change, run the campaign's tests.
#pragma once

#include "engine/math/Math.h"

namespace PieceTuning {

inline constexpr float kChainLinkMass = 0.3f;
// Together they keep a bar that is pinned at its middle from creeping round for ever, however its holes lie.
inline constexpr float kRingMass = 0.002f;
inline constexpr float kPinFriction = 0.04f;
// Anti-gravity's force, in multiples of gravity.
inline constexpr float kLift = -10;

constexpr float BarMass(bool antiGravity, bool weight) {
    // A piece of this mass rises just as fast as any other falls.
    constexpr float kMirroringMass = -kLift / 2;
    if (antiGravity) return kMirroringMass;
    return weight ? 3 : 1;
}

inline constexpr float kWoodFriction = 0.2f;
inline constexpr float kWoodBounciness = 0.1f;
// Slippery, so that a piece slides off a bolt rather than balance on it.
inline constexpr float kBoltFriction = 0.05f;
inline constexpr float kBoltBounciness = 0.2f;

// It eases as a piece gathers speed.
inline float DampingAt(float speed, bool pinned) {
    constexpr float kFastSpeed = 1.6f;
    return pinned ? Lerp(4.2f, 1.3f, speed / kFastSpeed) : Lerp(1.0f, 0.15f, speed / kFastSpeed);
}

// A piece is at rest when it has been this slow for this long.
inline constexpr float kRestSpeed = 0.025f;
inline constexpr float kRestSeconds = 0.3f;

inline const Vec2 kReleaseForce{8, 8};
// A bar released left of this is pushed the other way. Not 0, or rounding would decide on the centre line.
inline constexpr float kLeftOfCentre = -0.005f;
// A piece this close to a hole's centre lies over it.
inline constexpr float kCoveringRadius = 0.095f;
// From the board's centre to where a piece counts as fallen. It grows with the level's zoom.
inline constexpr float kPlaneDistance = 4.3f;

}  // namespace PieceTuning
