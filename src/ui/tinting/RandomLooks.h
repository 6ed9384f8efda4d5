// Components that give a piece of scenery a random look each time it appears.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MeshRenderer;

struct ColorPalette {
    std::vector<Color> colors;
};

// Tints all its targets in one colour of the palette.
class RandomizeColor : public Component {
public:
    RandomizeColor(ColorPalette options, std::vector<Ref<MeshRenderer>> targetMaterials, bool onEnable = true)
        : onEnable(onEnable), options(std::move(options)), targetMaterials(std::move(targetMaterials)) {}

private:
    void OnEnable() override;

    // False keeps the first colour.
    bool onEnable;
    ColorPalette options;
    std::vector<Ref<MeshRenderer>> targetMaterials;
    bool firstTime = true;
};

// Shows one of its node's children, or with simultaneousActive each with an even chance.
class RandomizeModel : public Component {
public:
    explicit RandomizeModel(bool simultaneousActive = false, std::vector<Ref<Node>> ignoreTransform = {})
        : ignoreTransform(std::move(ignoreTransform)), simultaneousActive(simultaneousActive) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Ref<Node>> ignoreTransform;
    bool simultaneousActive;
    std::vector<Ref<Node>> models;
};
