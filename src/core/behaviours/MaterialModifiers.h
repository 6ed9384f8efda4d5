// Components that change the material of their node's MeshRenderer.
#pragma once

#include "engine/render/MeshRenderer.h"

// Colours it once: a random pastel, or mainColor.
class MaterialModifier : public Component {
public:
    bool isRandom = true;
    Color mainColor;

private:
    void OnCreate() override;
};

// Slides a repeating texture.
class AutoScrollUV : public Component {
public:
    // Textures a second.
    Vec2 scrollSpeed;

private:
    void Update() override;
};

// Runs one of its numbers to and fro.
class MaterialValueModifier : public Component {
public:
    float Material::*propertyName = &Material::dissolve;
    float valueMin = 0;
    float valueMax = 1;
    // For each frame, however long.
    float speed = 0.1f;

private:
    void Update() override;
};
