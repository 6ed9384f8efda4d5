/*
 * Relates the parts of a piece to the piece itself: a bar or chain is the parent node and its
 * links and rings are direct children, so one step up or down the tree is enough.
 */
#include "board/physics/PhysicHelper.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace PhysicHelper {

int IndexOf(LinkLayer layer) {
    return static_cast<int>(std::ranges::find(kLinkLayers, layer) - kLinkLayers.begin());
}

bool IsLink(const Node& node) {
    return MaskOf(node.Layer()) & GetLinkMask();
}

Node* PieceOf(Node& part) {
    Node* piece = part.Parent();
    return piece && (piece->Tag() == BoardTag::kBar || piece->Tag() == BoardTag::kChain) ? piece : nullptr;
}

std::vector<Collider2D*> CollidersOf(const Node& piece) {
    std::vector<Collider2D*> colliders;
    for (const Node* part : piece.Children())
        if (auto* collider = part->Get<Collider2D>()) colliders.push_back(collider);
    return colliders;
}

bool HasRingAt(const Node& piece, Vec2 point) {
    return std::ranges::any_of(piece.Children(), [&](const Node* part) {
        if (part->Layer() != BoardLayer::Ring) return false;
        // A ring 0.03 from the point gives 0.0009 and counts; one 0.04 away gives 0.0016 and does
        // not. Each child on the Ring layer must have a Rigidbody2D of its own.
        const Vec2 offset = part->Get<Rigidbody2D>()->Position() - point;
        return glm::dot(offset, offset) < EPSILON;
    });
}

bool IsRingPassing(Vec2 point) {
    constexpr float kCatchableSpeed = 0.35f;
    return std::ranges::any_of(Physics2D::OverlapPointAll(point, MaskOf(BoardLayer::Ring)), [](const Collider2D* ring) {
        return glm::length(ring->Body().Velocity()) > kCatchableSpeed;
    });
}

}  // namespace PhysicHelper
