/*
 * Walks a square grid once at the start and puts at most one plant in a cell, trying the elements
 * in order and then picking among the winner's prefabs.
 */
#include "minigames/character/map/RandomGrassBG.h"

bool Element::CanPlace() const {
    return Random::Range(0, 10) < density;
}

Prefab Element::GetRandom() const {
    return Random::Pick(prefabs);
}

void RandomGrassBG::Start() {
    // A spacing of 0 would never advance the loops below.
    if (elementSpacing <= 0) throw std::invalid_argument("elementSpacing must be positive");
    // With 25 and 3, x runs 0, 3, up to 24: nine steps a side, so 81 cells.
    for (int x = 0; x < forestSize; x += elementSpacing)
        for (int z = 0; z < forestSize; z += elementSpacing)
            if (const auto element = std::ranges::find_if(elements, &Element::CanPlace); element != elements.end())
                Plant(*element, {x, z});
}

// Braces fix the order of the draws.
void RandomGrassBG::Plant(const Element& element, Vec2 cell) {
    const Vec2 jitter{Random::Range(-kJitter, kJitter), Random::Range(-kJitter, kJitter)};
    const Vec3 angles{Random::Range(0.0f, 5.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 5.0f)};
    const float scale = Random::Range(1.5f, 3.0f);
    const Vec3 own = GetNode().Position();
    Node& plant = GetNode().Instantiate(element.GetRandom());
    plant.SetLocalPosition({own.x + cell.x + jitter.x, -kDrop, own.z + cell.y + jitter.y});
    plant.SetEulerAngles(angles);
    plant.SetLocalScale(scale);
}
