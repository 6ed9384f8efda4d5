/*
 * Turns one PieceData into a small tree of jointed rigid bodies. BuildPiece places the root first,
 * because the parts copy their depth from it, and then hands over to the bar or the chain builder.
 * Links and rings are siblings under that root, held together by hinges and not by parenting.
 * Parts are placed in board coordinates, while outlines, holes and badges use the link's own
 * space.
 */
#include "board/level/PieceBuilder.h"

#include <algorithm>
#include <cmath>

#include "board/level/BoardMetrics.h"
#include "board/level/LevelData.h"
#include "board/look/SpecialLooks.h"
#include "board/physics/PieceMotion.h"
#include "board/physics/PieceTuning.h"
#include "board/pieces/ChainManager2D.h"
#include "board/pieces/HitSounds.h"
#include "board/pieces/Skins.h"
#include "board/specials/Hazards.h"
#include "board/world/WorldAPI.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

// Pieces of one layer cross where they share a screw. At one depth they would be drawn as a single shape.
constexpr int kPiecesPerLayer = 7;
constexpr float kPieceDepth = BoardMetrics::kDepthStep / kPiecesPerLayer;

using namespace BoardMetrics;
using namespace PieceTuning;

// The depth comes from the root, so the root must already be in place. The layer is set before a
// collider exists because MakeSolid reads it back from the node.
Node& AddPart(Node& piece, const char* name, int layer, Vec2 position, float angle) {
    Node& part = piece.AddChild(name);
    part.SetLayer(layer);
    part.SetPosition({position, piece.Position().z});
    part.SetEulerAngles({0, 0, angle});
    return part;
}

void MakeSolid(Collider2D& link) {
    link.SetContactMask(MaskOf(link.GetNode().Layer()) | MaskOf(BoardLayer::Bolt))
        .SetMaterial(kWoodFriction, kWoodBounciness);
}

// The empty contact mask keeps the ring from colliding with anything; the hinge at its own centre
// is what carries it along with the link.
Node& AddRing(Node& piece, Rigidbody2D& link, Vec2 position) {
    Node& ring = AddPart(piece, "Ring", BoardLayer::Ring, position, 0);
    ring.Add<Rigidbody2D>(BodyType::Dynamic, kRingMass);
    ring.Add<CircleCollider2D>(kHoleRadius).SetContactMask(0);
    ring.Add<HingeJoint2D>(link, position, kPinFriction);
    return ring;
}

// A plain bar becomes a capsule whose length runs between the centres of its round ends. With a
// half-width of 0.5, an outline reaching x = 3 gives 2 * (3 - 0.5) = 5. The outline must not be
// empty and must be centred along x.
Collider2D& AddOutline(Node& link, const BarShape& shape) {
    if (shape.id != BarID::BAR) return link.Add<PolygonCollider2D>(shape.outline, shape.cutout);
    const float halfLength = std::ranges::max(shape.outline, {}, [](Vec2 corner) { return corner.x; }).x;
    return link.Add<CapsuleCollider2D>(2 * (halfLength - kBarHalfWidth), kBarHalfWidth);
}

// On the wood, clear of the holes, and as near the shape's middle as that allows.
Node& AddBadge(Node& link, const BarShape& shape) {
    constexpr float kStep = kCell / 8, kClearance = 0.45f, kWorthOfClearance = 20;
    // Lower is better. Clearance stops counting at 0.45, after which nearness to the middle
    // decides: a point 1 away with full clearance and no overhang scores 1 - 20 * 0.45 = -8 and
    // beats a middle that lies on a hole, which scores 0 at best.
    const auto flaw = [&](Vec2 point) {
        float clearance = kClearance;
        for (Vec2 hole : shape.holes) clearance = std::min(clearance, glm::distance(point, hole));
        const float overhang = std::max(0.0f, shape.DistanceTo(point) + kBarHalfWidth);
        return glm::length(point) + kWorthOfClearance * (overhang - clearance);
    };
    Vec2 best{0, 0};
    // Tries 49 by 49 points, three cells out each way. On a tie the earlier point stays.
    for (int x = -24; x <= 24; ++x)
        for (int y = -24; y <= 24; ++y) best = std::ranges::min(best, Vec2(x, y) * kStep, {}, flaw);
    Node& badge = link.AddChild("Badge");
    badge.SetLocalPosition({best, -kPieceDepth / 2});
    return badge;
}

void BuildBar(Node& root, const PieceData& bar) {
    const LinkLayer layer = kLinkLayers[bar.layer];
    Node& link = AddPart(root, "Link", static_cast<int>(layer), bar.position, bar.angle);
    auto& body = link.Add<Rigidbody2D>(BodyType::Dynamic, BarMass(bar.antiGravity, bar.weight));
    MakeSolid(AddOutline(link, bar.shape));
    link.Add<BarSound>();
    for (Vec2 hole : bar.shape.holes) AddRing(root, body, bar.ToBoard(hole));

    auto& skin = root.Add<BarSkin>();
    skin.m_layer = layer;
    skin.m_BarID = bar.shape.id;
    skin.bar = link.Add<look::PieceLook>();
    look::BarShape drawn{bar.shape.outline, bar.shape.holes};
    if (!bar.shape.cutout.empty()) drawn.cutouts.push_back(bar.shape.cutout);
    skin.bar->ShowBar(drawn);
    skin.bar->SetColour(look::BarTheme::Wood, bar.layer);

    // A bar flagged as both is dressed as anti-gravity alone, though BarMass is given both values.
    if (bar.antiGravity) {
        link.Add<AntiGravity>();
        look::DressAntiGravity(AddBadge(link, bar.shape));
    } else if (bar.weight) {
        link.Add<WeighSound>();
        look::DressWeight(AddBadge(link, bar.shape), kBarHalfWidth);
    }
}

void BuildChain(Node& root, const PieceData& chain) {
    auto& skin = root.Add<ChainSkin>();
    skin.m_layer = kLinkLayers[chain.layer];
    std::vector<Rigidbody2D*> links;
    // Each pair of neighbouring joints makes a link. A chain needs at least two joints, since the
    // first and last links are read below.
    for (size_t i = 0; i + 1 < chain.joints.size(); ++i) {
        const Vec2 from = chain.joints[i], along = chain.joints[i + 1] - from;
        const float angle = glm::degrees(std::atan2(along.y, along.x));
        Node& link = AddPart(root, "Link", static_cast<int>(skin.m_layer), from + along / 2.0f, angle);
        links.push_back(&link.Add<Rigidbody2D>(BodyType::Dynamic, kChainLinkMass));
        MakeSolid(link.Add<CapsuleCollider2D>(glm::length(along), kChainHalfWidth));
        if (i > 0) link.Add<HingeJoint2D>(*links[i - 1], from);
        skin.nodes.emplace_back(link.Add<look::PieceLook>())->ShowChainLink(glm::length(along), i % 2 == 0);
    }
    // Inner joints are plain hinges between links; the two ends alone get rings.
    for (Node* eye :
         {&AddRing(root, *links.front(), chain.joints.front()), &AddRing(root, *links.back(), chain.joints.back())})
        skin.nodes.emplace_back(eye->Add<look::PieceLook>())->ShowChainRing();
    for (const auto& node : skin.nodes) node->SetColour(look::BarTheme::Metal, chain.layer);
}

}  // namespace

Node& BuildPiece(Node& parent, const PieceData& piece) {
    const char* tag = piece.IsChain() ? BoardTag::kChain : BoardTag::kBar;
    Node& root = parent.AddChild(tag);
    root.SetTag(tag);
    const Vec2 centre = piece.IsChain() ? piece.joints[piece.joints.size() / 2] : piece.position;
    // The lift runs from 0 to 6 slices, which stays short of a whole layer step. Sibling index 9
    // gets slice 2.
    const float lift = static_cast<float>(root.SiblingIndex() % kPiecesPerLayer) * kPieceDepth;
    root.SetPosition({centre, WorldAPI::GetDepthOfLayer(kLinkLayers[piece.layer]) - lift});
    if (piece.IsChain()) {
        BuildChain(root, piece);
    } else {
        BuildBar(root, piece);
    }
    root.Add<ChainManager2D>();
    root.Add<PieceMotion>();
    return root;
}
