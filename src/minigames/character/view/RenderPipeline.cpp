/*
 * Runs a second camera, which has an empty layer mask until Use chooses one.
 */
#include "minigames/character/view/RenderPipeline.h"

#include "engine/render/Camera.h"

void RenderPipeline::Build() {
    camera_ = GetNode().Add<Camera>();
    camera_->depth = 1;
    Use({});
}

void RenderPipeline::Use(const RenderPipelineAsset& asset) {
    camera_->cullingMask = asset.seenThroughWalls;
}

// Follows the main camera's zoom, so that both pictures stay aligned.
void RenderPipeline::LateUpdate() {
    camera_->fieldOfView = Camera::Main()->fieldOfView;
}
