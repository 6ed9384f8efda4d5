// The coloured screws and holes of the sort board.
#pragma once

#include "engine/scene/Component.h"

class Screw;
class SpriteRenderer;
namespace look {
class ScrewLook;
}

bool IsSameColour(Color a, Color b);

// Adding it to a node makes the whole screw.
class DCHexSortScrew : public Component {
public:
    explicit DCHexSortScrew(Color color) : color(color) {}

    void UpdateColor();

    const Color color;
    Ref<Screw> baseScrew;

private:
    void Build() override;

    Ref<look::ScrewLook> targetRenderer;
};

// A hole in the middle of a tile of the colour that it wants.
class DCHexSortHole : public Component {
public:
    explicit DCHexSortHole(Color color) : color(color) {}

    // Ignored while it holds another.
    void AddScrew(DCHexSortScrew& screw);
    void RemoveScrew();
    void UpdateColor();
    bool Wants(const DCHexSortScrew& screw) const { return IsSameColour(color, screw.color); }

    const Color color;
    // Empty while the screw is lifted; set as soon as one is on its way here.
    Ref<DCHexSortScrew> currentScrew;
    bool IsScrewSameColor = false;

private:
    void Build() override;

    Ref<Node> holeTransform;
    Ref<SpriteRenderer> targetRenderer;
};
