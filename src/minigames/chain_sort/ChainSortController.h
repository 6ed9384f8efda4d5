// The chains of a chain-sort level: which link a touch takes, where it may go, and when all is sorted.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "minigames/chain_sort/Deck.h"

class Camera;

class ChainSortController : public Component, public SceneInstance<ChainSortController> {
public:
    std::vector<Deck> Decks;

    // How far above the finger a held link floats, in screen pixels.
    static float OFFSET();

    // The junction nearest to the pointer, however far.
    Ref<Node> GetInteractLink() const;
    std::vector<Ref<Node>> GetAllJunctions() const;
    std::vector<Ref<Node>> GetAllEndlinks() const;
    // The nearest end of another chain that is of the link's kind and within the pointer's reach, if any.
    Ref<Node> GetConnectedLink(const Node& currentLink) const;
    Deck* FindDeck(const Node& link);
    // Moves `firstLink`, with all below it, to the end of the deck of `connectLink`.
    void SwitchToNewDeck(Node& firstLink, Node& connectLink);
    bool IsComplete() const;

private:
    void OnCreate() override { ClaimInstance(); }
    void Start() override;
    float SquaredScreenDistance(const Node& node, Vec2 point) const;

    Ref<Camera> camera;
};
