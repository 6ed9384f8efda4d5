// The hint booster's markers, which number the screws in the order in which the level's solution first moves them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Screw;
class SpriteRenderer;

class HintObject : public Component {
public:
    HintObject(int number, Screw& screw);

    // Only while its screw is still where it began.
    void ShowHint();
    void HideHint();
    void CheckScrew(const Ref<Screw>& screw);

    const int hintNumber;

private:
    void Build() override;

    Ref<Screw> screwOwner;
    Ref<SpriteRenderer> hintBGImage;
};

class HintController : public Component {
public:
    // Gives the screw the next number.
    void AddHint(Screw& screw);
    const std::vector<Ref<HintObject>>& hintsObjects() const { return hints; }

private:
    void Start() override;

    void ActivateHint();
    void RemoveHintNumber(Ref<Screw> screw);

    std::vector<Ref<HintObject>> hints;
};
