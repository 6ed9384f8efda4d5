// Hands out one shared copy of a material for each colour or texture that it is asked in.
#pragma once

#include <deque>

#include "core/scene/Singleton.h"
#include "engine/render/MeshRenderer.h"

// Copies are told apart by all that they hold. So two different sources never share one, and a copy that is tinted
// again leads to the same material as its source would.
class ExtraMaterialManager : public Singleton<ExtraMaterialManager> {
public:
    static constexpr SingletonAttribute kSingleton{"System/PfMaterialManager"};

    static bool HaveInstance() { return Instantiated(); }

    const Material& GetColorMat(Material base, Color colour);
    const Material& GetTextureMat(Material base, Sprite texture);

private:
    std::deque<Material> colorMat;
    std::deque<Material> textureMat;
};
