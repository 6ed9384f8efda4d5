// For authoring 3D boards: builds a hinged chain between two points.
#pragma once

#include "engine/scene/Component.h"

class ChainMaker : public Component {
public:
    static constexpr float STEP = 0.35f;

    // The container, and its parts. Each part has a Rigidbody and lies along its x axis.
    Prefab ChainBlank;
    Prefab FirstRing;
    Prefab LastRing;
    Prefab Link;
    Prefab PreLastLink;
    Ref<Node> beginPos;
    Ref<Node> endPos;

    // Both return the container, a child of this node.
    Node& Create();
    Node& Create(Node& begin, Node& end);

private:
    void Build() override;
};
