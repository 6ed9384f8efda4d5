/*
 * Answers questions about one chain by comparing tags from the anchor down.
 */
#include "minigames/chain_sort/Deck.h"

#include <algorithm>

bool Deck::Contain(const Node& link) const {
    return std::ranges::any_of(Nodes, [&](const Ref<Node>& node) { return node == &link; });
}

std::vector<Ref<Node>> Deck::GetJunctionNodes() const {
    std::vector<Ref<Node>> junctions;
    // An anchor R with links R, R, B, B, R gives nodes 1, 3 and 5. The anchor is never among them.
    for (size_t i = 1; i < Nodes.size(); ++i)
        if (i == 1 || Nodes[i]->Tag() != Nodes[i - 1]->Tag()) junctions.push_back(Nodes[i]);
    return junctions;
}

bool Deck::IsSorted() const {
    return std::ranges::all_of(Nodes, [this](const Ref<Node>& node) { return node->Tag() == Nodes.front()->Tag(); });
}
