// One hanging chain of the chain sort. Links of one kind share a tag.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

struct Deck {
    // The anchor, then the links down to the free end.
    std::vector<Ref<Node>> Nodes;

    bool Contain(const Node& link) const;
    // The first link of every run of equal links: the only ones that can be grabbed.
    std::vector<Ref<Node>> GetJunctionNodes() const;
    // Every link is of the anchor's kind.
    bool IsSorted() const;
};
