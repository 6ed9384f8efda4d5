// The hint booster's markers, which number the screws in the order in which the level's solution first moves them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Screw;
class SpriteRenderer;
class TextRenderer;

class HintObject : public Component {
public:
    // Moves the marker onto the screw.
    void BakeScrew(Screw& screw);
    void BakeNumber(int number);

    // Only while its screw is still where it began.
    void ShowHint();
    void HideHint();
    void CheckScrew(const Ref<Screw>& screw);

    int hintNumber = 0;

private:
    void Build() override;

    Ref<Screw> screwOwner;
    Ref<SpriteRenderer> hintBGImage;
    Ref<TextRenderer> hintNumberText;
};

// Places a level's markers while it is built.
class HintEditor : public Component {
public:
    // Gives the screw the next number.
    void AddHint(Screw& screw);

    std::vector<Ref<HintObject>> hints;
};

class HintController : public Component {
public:
    explicit HintController(HintEditor& editor) : _hintEditor(editor) {}

    const std::vector<Ref<HintObject>>& hintsObjects() const { return _hintEditor->hints; }

private:
    void Start() override;

    void ActivateHint();
    void RemoveHintNumber(Ref<Screw> screw);

    Ref<HintEditor> _hintEditor;
};
