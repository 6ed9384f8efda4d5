/*
 * Picks a random colour or random children whenever the component is enabled.
 */
#include "ui/tinting/RandomLooks.h"

#include <algorithm>

#include "platform/Random.h"
#include "ui/tinting/ExtraMaterialManager.h"

void RandomizeColor::OnEnable() {
    // exchange returns the old flag and clears it. With onEnable false, the first enabling gives
    // true and each later one false.
    const bool isDue = std::exchange(firstTime, false) || onEnable;
    if (!isDue || options.colors.empty()) return;
    const Color colour = options.colors[Random::Range(0, static_cast<int>(options.colors.size()))];
    for (const Ref<MeshRenderer>& renderer : targetMaterials)
        renderer->material = ExtraMaterialManager::Instance()->GetColorMat(renderer->material, colour);
}

// The children are gathered once, so one added later takes no part.
void RandomizeModel::OnCreate() {
    for (Node* child : GetNode().Children())
        if (std::ranges::count(ignoreTransform, Ref<Node>(child)) == 0) models.emplace_back(child);
}

void RandomizeModel::OnEnable() {
    if (models.empty()) return;
    const int count = static_cast<int>(models.size());
    // -1 matches no index; it stands in when each child gets its own draw.
    const int chosen = simultaneousActive ? -1 : Random::Range(0, count);
    // With separate draws all children can end up hidden: for three, one time in eight.
    for (int i = 0; i < count; ++i) models[i]->SetActive(simultaneousActive ? Random::Range(0, 2) == 0 : i == chosen);
}
