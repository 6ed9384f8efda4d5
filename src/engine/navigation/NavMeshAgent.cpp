/*
 * Moves a node along the corners of a path, a little each frame. SetDestination fills the path,
 * Update turns the speed into a distance, and Advance spends that distance corner by corner and
 * drops the corners it reaches. While position updates are on, the position is read from the node
 * again before a search or a move, so that changes made to the node elsewhere count.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMesh.h"

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same turn, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain. A dot of 0.7071 means 90 degrees, so a limit
    // of 30 slerps by a third.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

bool NavMeshAgent::IsOnNavMesh() const {
    return IsActiveAndEnabled() && NavMesh::Surface();
}

void NavMeshAgent::OnEnable() {
    position_ = GetNode().Position();
    velocity_ = {};
    pace_ = 0;
    ResetPath();
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    if (!IsOnNavMesh()) return false;
    FollowNode();
    // A failed search also drops the path held before.
    path_ = NavMesh::Surface()->FindPath(position_, destination);
    return HasPath();
}

void NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    Place(NavMesh::Surface() ? NavMesh::Surface()->Nearest(position) : position);
}

void NavMeshAgent::Move(Vec3 offset) {
    if (!IsOnNavMesh()) return;
    FollowNode();
    Place(NavMesh::Surface()->Nearest(position_ + offset));
}

void NavMeshAgent::FollowNode() {
    if (updatePosition) position_ = GetNode().Position();
}

void NavMeshAgent::Place(Vec3 position) {
    position_ = position;
    if (updatePosition) GetNode().SetPosition(position);
}

void NavMeshAgent::Update() {
    const float delta = Time::Delta();
    if (delta <= 0) return;
    velocity_ = {};
    if (isStopped || !HasPath() || !IsOnNavMesh()) {
        pace_ = 0;
        return;
    }
    FollowNode();
    const Vec3 before = position_;
    pace_ = MoveTowards(pace_, speed, acceleration * delta);
    Advance(pace_ * delta);
    velocity_ = (position_ - before) / delta;

    const Vec3 heading = Normalized({velocity_.x, 0, velocity_.z});
    if (updateRotation && heading != Vec3())
        GetNode().SetRotation(RotateTowards(GetNode().Rotation(), LookRotation(heading), angularSpeed * delta));
}

void NavMeshAgent::Advance(float distance) {
    Vec3 position = position_;
    while (HasPath() && distance > 0) {
        const float toCorner = glm::distance(position, path_.front());
        position = MoveTowards(position, path_.front(), distance);
        if (toCorner <= distance) path_.erase(path_.begin());
        // What is left goes towards the next corner: with 1 to go and a corner 0.4 away, 0.6
        // remains.
        distance -= toCorner;
    }
    Place(position);
}
