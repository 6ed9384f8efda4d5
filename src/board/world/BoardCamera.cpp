#include "board/world/BoardCamera.h"

#include <algorithm>

#include "board/level/BoardMetrics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void BoardCamera::Frame() const {
    using namespace BoardMetrics;
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->orthographicSize = zoom_ * std::max(kViewSize.y, kViewSize.x / Screen::Aspect()) / 2;
    // Locally, since the rig above it slides from level to level.
    Node& node = camera->GetNode();
    node.SetLocalPosition({0, zoom_ * kViewCentreY, node.LocalPosition().z});
}
