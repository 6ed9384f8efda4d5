/*
 * Changes a copy of the given material, then returns an equal one from the store or adds it.
 */
#include "ui/tinting/ExtraMaterialManager.h"

#include <algorithm>

namespace {

// Adding to the end of a deque moves no element, so references handed out earlier stay valid. A
// vector would break them when it grows.
const Material& Shared(std::deque<Material>& copies, const Material& wanted) {
    const auto found = std::ranges::find(copies, wanted);
    return found != copies.end() ? *found : copies.emplace_back(wanted);
}

}  // namespace

const Material& ExtraMaterialManager::GetColorMat(Material base, Color colour) {
    base.colour = colour;
    return Shared(colorMat, base);
}

const Material& ExtraMaterialManager::GetTextureMat(Material base, Sprite texture) {
    base.texture = texture;
    return Shared(textureMat, base);
}
