// A bolt: its collider, its skin, and how it lifts and seats. Adding it to a node makes the whole bolt.
#pragma once

#include "engine/scene/Component.h"

class Collider2D;
namespace look {
class ScrewLook;
}

class Screw : public Component {
public:
    // Applies the skin that the game mode calls for.
    void GetMesh();
    void PullOut();
    void PullWithScrewdriver();
    void PushIn();
    void KillAnimation();

    // The hole that it stands in, or null.
    Node* FindHole() const;
    static Collider2D& AddCollider(Node& node);

    // Off while the bolt flies to another hole.
    Ref<Collider2D> M_Collider;
    Ref<look::ScrewLook> m_renderer;

private:
    void Build() override;
    void Start() override;

    void Lift();

    Ref<Node> meshFl;
    Ref<Node> xRotationTransform;
    Ref<Node> zRotationTransform;
    Vec3 m_position;
};
