/*
 * Builds a chain between two world points: a pinned ring at either end, loose links spaced evenly
 * between them, and hinges that tie neighbours together. Build prepares the prefabs, and Create
 * places and joins their instances under a new container. Both rings are instantiated before the
 * links, so child order is first ring, last ring, then links, which differs from the order along
 * the chain. The ChainManager goes on last, once the container holds its parts.
 */
#include "board/pieces/ChainMaker.h"

#include <cmath>

#include "board/level/BoardMetrics.h"
#include "board/look/PieceLook.h"
#include "board/physics/PhysicHelper.h"
#include "board/pieces/ChainManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace {

// From a ring's centre to that of the link beside it.
constexpr float kRingGap = 0.6f * ChainMaker::STEP;
constexpr float kDamping = 0.6f;

void AddBody(Node& part, bool kinematic) {
    Rigidbody& body = part.Add<Rigidbody>(1.0f, kinematic);
    body.linearDamping = body.angularDamping = kDamping;
}

// A ring starts pinned. It meets nothing solid, since a bolt must pass through it.
void BuildRing(Node& ring) {
    ring.SetLayer(BoardLayer::Ring);
    AddBody(ring, true);
    ring.Add<SphereCollider>(BoardMetrics::kHoleRadius).SetContactMask(0);
    ring.Add<look::PieceLook>().ShowChainRing();
}

void BuildLink(Node& link) {
    link.SetLayer(static_cast<int>(LinkLayer::Link));
    AddBody(link, false);
    link.Add<SphereCollider>(BoardMetrics::kChainHalfWidth).SetContactMask(~PhysicHelper::GetChainMask());
    link.Add<look::PieceLook>().ShowChainLink(ChainMaker::STEP, link.SiblingIndex() % 2 == 0);
}

// Zeroing y gives the direction's shadow on the level plane, and the cross product of the two is
// the normal of the upright plane through the chain. The hinges need that normal as the part's z
// axis. Turning the direction by -90 degrees about it gives the up vector: (1, 0, 0) about z gives
// (0, -1, 0), which leaves x along the chain.
Quat LinkRotation(Vec3 dir) {
    Vec3 axis = Normalized(glm::cross(dir, Vec3(dir.x, 0, dir.z)));
    // A level or an upright chain spans no plane with its shadow: it takes the board's.
    if (axis == Vec3(0)) axis = Axis::Forward;
    return LookRotation(axis, glm::angleAxis(glm::radians(-90.0f), axis) * dir);
}

// The anchor is computed from current positions, halfway between the parts, so both must be placed
// before they are joined.
void Join(Node& part, const Node& before) {
    const Vec3 between = (part.Position() + before.Position()) / 2.0f;
    part.Add<HingeJoint>(*before.Get<Rigidbody>(), part.InverseTransformPoint(between), Axis::Forward);
}

}  // namespace

void ChainMaker::Build() {
    ChainBlank = {"Chain", [](Node& chain) { chain.SetTag(BoardTag::kChain); }};
    FirstRing = {"FirstRing", BuildRing};
    LastRing = {"LastRing", BuildRing};
    Link = {"Link", BuildLink};
    PreLastLink = {"PreLastLink", BuildLink};
}

Node& ChainMaker::Create(Node& begin, Node& end) {
    beginPos = begin;
    endPos = end;
    return Create();
}

Node& ChainMaker::Create() {
    const Vec3 begin = beginPos->Position(), end = endPos->Position();
    const Vec3 dir = Normalized(end - begin);
    const Quat rotation = LinkRotation(dir);
    // Rounded up, so that links never lie further apart than STEP. For ends 2 apart, (2 - 0.42) /
    // 0.35 = 4.5 gives 5 links at a spacing of 0.316. Ends closer than 0.42 give no such links,
    // and the pre-last link hangs straight from the first ring.
    const int count = static_cast<int>(std::ceil((glm::distance(begin, end) - 2 * kRingGap) / STEP));

    Node& chain = GetNode().Instantiate(ChainBlank);
    chain.SetPosition(begin);
    const auto place = [&](const Prefab& prefab, Vec3 position) -> Node& {
        Node& part = chain.Instantiate(prefab);
        part.SetPosition(position);
        part.SetRotation(rotation);
        return part;
    };
    Node* last = &place(FirstRing, begin);
    Node& lastRing = place(LastRing, end);
    const Vec3 from = begin + dir * kRingGap, to = end - dir * kRingGap;
    for (int i = 0; i < count; ++i) {
        // The fraction stops short of 1, which leaves the spot at `to` for the pre-last link.
        Node& link = place(Link, Lerp(from, to, static_cast<float>(i) / count));
        // The exchange hands Join the previous part and leaves this link in `last` for the next
        // turn.
        Join(link, *std::exchange(last, &link));
    }
    Node& preLast = place(PreLastLink, to);
    Join(preLast, *last);
    Join(lastRing, preLast);
    chain.Add<Nimbrel::Screw::Mechanics::ChainManager>();
    return chain;
}
