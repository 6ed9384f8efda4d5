// Walks its node to a destination on the NavMeshSurface, around obstacles. Agents pass through each other.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NavMeshAgent : public Component {
public:
    // Running, with a surface to stand on.
    bool IsOnNavMesh() const;
    // False, and the agent stays where it is, when there is no way there.
    bool SetDestination(Vec3 destination);
    void ResetPath() { path_.clear(); }
    bool HasPath() const { return !path_.empty(); }
    // Puts the agent on the walkable point nearest to that one, and forgets its path.
    void Warp(Vec3 position);
    // Steps aside from the path, sliding along whatever is in the way.
    void Move(Vec3 offset);
    Vec3 Velocity() const { return velocity_; }
    // Where the agent is; its node is there too while `updatePosition` holds.
    Vec3 NextPosition() const { return position_; }

    float speed = 3.5f;
    float acceleration = 8;
    // Degrees a second.
    float angularSpeed = 120;
    float radius = 0.5f;
    float height = 2;
    int agentTypeID = 0;
    // Keeps the path for later.
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;

private:
    void OnEnable() override;
    void Update() override;

    void FollowNode();
    void Place(Vec3 position);
    void Advance(float distance);

    std::vector<Vec3> path_;
    Vec3 position_;
    Vec3 velocity_;
    float pace_ = 0;
};

// Turns by at most that many degrees.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
