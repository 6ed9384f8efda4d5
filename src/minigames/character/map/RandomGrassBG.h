// Scatters a forest over a grid when it starts.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

// One kind of plant.
struct Element {
    std::string name;
    // Its chance in ten.
    int density = 0;
    std::vector<Prefab> prefabs;

    bool CanPlace() const;
    Prefab GetRandom() const;
};

// The plants stand kDrop below its node, and its place on the ground counts twice.
class RandomGrassBG : public Component {
public:
    static constexpr float kDrop = 35;
    static constexpr float kJitter = 11.25f;

    int forestSize = 25;
    int elementSpacing = 3;
    // Each cell takes the first that wins its chance.
    std::vector<Element> elements;

private:
    void Start() override;

    void Plant(const Element& element, Vec2 cell);
};
