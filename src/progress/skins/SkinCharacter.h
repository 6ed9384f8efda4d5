// Dresses a figure of several meshes in one texture.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

class SkinCharacter : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;

    void SetSkin(Sprite texture) {
        for (const Ref<MeshRenderer>& renderer : renderers) renderer->material.texture = texture;
    }
};
