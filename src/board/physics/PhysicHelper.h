// The board's tags and layers, and the masks made of them.
#pragma once

#include <array>

#include "engine/scene/Node.h"

class Collider2D;

namespace BoardTag {
inline constexpr char kBolt[] = "BOLT";
inline constexpr char kHole[] = "Fill";
inline constexpr char kMask[] = "Mask";
inline constexpr char kBar[] = "Bar";
inline constexpr char kChain[] = "Chain";
}  // namespace BoardTag

namespace BoardLayer {
inline constexpr int Default = 0;
inline constexpr int Bolt = 8;
inline constexpr int Hole = 9;
inline constexpr int Ring = 11;
inline constexpr int Mask = 12;
inline constexpr int Lock = 13;
inline constexpr int SpecialScrew = 14;
// Ring2 to Ring8 follow this one. The builder puts every ring on Ring.
inline constexpr int Ring2 = 24;
}  // namespace BoardLayer

// The layers of the pieces' solid parts. Each has its own colour and depth.
enum class LinkLayer { Link = 10, Link2 = 16, Link3, Link4, Link5 = 20, Link6, Link7, Link8 };

inline constexpr std::array kLinkLayers{LinkLayer::Link,  LinkLayer::Link2, LinkLayer::Link3, LinkLayer::Link4,
                                        LinkLayer::Link5, LinkLayer::Link6, LinkLayer::Link7, LinkLayer::Link8};

namespace PhysicHelper {

// A ring is centred on a hole when their squared distance is below this.
inline constexpr float EPSILON = 0.0012f;

constexpr LayerMask GetLinkMask() {
    LayerMask mask = 0;
    for (LinkLayer layer : kLinkLayers) mask |= MaskOf(static_cast<int>(layer));
    return mask;
}
constexpr LayerMask GetRingMask() {
    return MaskOf(BoardLayer::Ring) | LayerMask{0x7f} << BoardLayer::Ring2;
}
constexpr LayerMask GetChainMask() {
    return GetLinkMask() | GetRingMask();
}

// The place in kLinkLayers; its size for any other layer.
int IndexOf(LinkLayer layer);
bool IsLink(const Node& node);
// The bar or chain that the node is a part of, or null.
Node* PieceOf(Node& part);
// The solid links and the rings of a piece.
std::vector<Collider2D*> CollidersOf(const Node& piece);
// Whether the piece has a ring centred on the point.
bool HasRingAt(const Node& piece, Vec2 point);
// Whether a ring over the point moves so fast that it would be gone when a screw sent there lands.
bool IsRingPassing(Vec2 point);

}  // namespace PhysicHelper
