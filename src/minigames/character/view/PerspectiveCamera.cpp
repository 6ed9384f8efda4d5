/*
 * Shows or hides a character's body to suit the perspective, and puts its renderers on the
 * matching layer.
 */
#include "minigames/character/view/PerspectiveCamera.h"

#include "engine/render/MeshRenderer.h"
#include "minigames/character/CharacterLayers.h"

void PerspectiveCamera::SetPerspective(::Perspective perspective) {
    Perspective = perspective;
    // Obstruct falls between the two: it hides the body as FirstPerson does, but keeps the
    // renderers on the Player layer.
    const bool fromOutside = perspective == ::Perspective::ThirdPerson;
    for (const Ref<MeshRenderer>& renderer : thirdPersonRenderers) renderer->SetActive(fromOutside);
    SetFPSLayer(perspective == ::Perspective::FirstPerson);
    if (fromOutside) ResetView();
}

void PerspectiveCamera::SetFPSLayer(bool isFPS) {
    for (const auto* renderers : {&firstPersonRenderers, &thirdPersonRenderers})
        for (const Ref<MeshRenderer>& renderer : *renderers)
            renderer->GetNode().SetLayer(isFPS ? CharacterLayer::FPS : CharacterLayer::Player);
}
