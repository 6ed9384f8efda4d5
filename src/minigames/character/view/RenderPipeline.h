// Draws some layers a second time, over everything else: what lets the player see through walls.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class Camera;

struct RenderPipelineAsset {
    LayerMask seenThroughWalls = 0;
};

// On a child of the main camera's node.
class RenderPipeline : public Component, public SceneInstance<RenderPipeline> {
public:
    void Use(const RenderPipelineAsset& asset);

private:
    void Build() override;
    void OnCreate() override { SetInstance(this); }
    void LateUpdate() override;

    Ref<Camera> camera_;
};
