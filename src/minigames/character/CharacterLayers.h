// The tags and layers of the character game's scenes.
#pragma once

#include "engine/scene/Node.h"

namespace CharacterTag {
// On the topmost node of every character, not only the player's.
inline constexpr char kPlayer[] = "Player";
inline constexpr char kBreakable[] = "Breakable";
}  // namespace CharacterTag

namespace CharacterLayer {
inline constexpr int Default = 0;
inline constexpr int Player = 3;
inline constexpr int FPS = 4;
inline constexpr int Ragdoll = 5;
inline constexpr int Ground = 6;
inline constexpr int Obstacle = 7;
}  // namespace CharacterLayer

// The ancestor that is a child of the scene's root.
inline Node& TopmostOf(Node& node) {
    return node.Parent() && node.Parent()->Parent() ? TopmostOf(*node.Parent()) : node;
}
