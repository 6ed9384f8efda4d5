// Turns taps on the sort board into lifted screws and moves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class DCHexSortHole;
class DCHexSortScrew;

class DCHexSortInteractor : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    // The lifted screw, and the hole that it came out of.
    Ref<DCHexSortScrew> currentScrew;
    Ref<DCHexSortHole> currentHole;

private:
    void TapScrew(DCHexSortScrew& screw);
    void TapHole(DCHexSortHole& hole);
    void TapCover(Node& cover);
    void SelectScrew(DCHexSortScrew& screw);
    void SelectHole(DCHexSortHole& hole);
    void PutBack();
    void InvalidInteraction();
};
