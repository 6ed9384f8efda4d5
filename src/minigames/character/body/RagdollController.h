// Hands a body's bones from its animator to the physics, and back.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class Rigidbody;

class RagdollController : public Component {
public:
    // A fallen body lies still after a few seconds. Switching off puts the bones back where they were at the fall.
    void SetRagdollActive(bool isActive);
    bool Active() const { return active; }

    std::vector<Ref<Rigidbody>> ragdollRigidbodies;
    // By default the node's own.
    Ref<Animator> animator;
    Ref<Rigidbody> hip;
    Ref<Rigidbody> head;
    Vec3 DefaultLocalPosition;
    Quat DefaultLocalRotation;

private:
    void OnCreate() override;

    Routine FreezeLater();

    bool active = false;
    std::vector<Vec3> cachedPositions;
    std::vector<Quat> cachedRotations;
};
