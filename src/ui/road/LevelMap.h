// The 3D road: a self-contained alternative to the stage map. Its own camera sees the layer of its node.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Camera;
class SpriteRenderer;

namespace Nimbrel::Lobby::LevelMap {

class LevelItem;

class LevelMap : public Component {
public:
    Camera& RoadCamera() const { return *cam; }
    Node& Avatar() const;
    // The world z of the plane that the blocks lie in.
    float PlaneZ() const;
    // The shown block at a world point of that plane, or null.
    LevelItem* BlockAt(Vec3 point) const;

    // Outside the lobby state it shows the road as it was before the last win.
    void Init();
    // From the stage just won to the current one.
    void PlayAnimation();
    void ChangeColorItemLevel();

private:
    void Build() override;
    Vec3 StandOn(int index) const;
    Routine Jump(float delay, Vec3 destination);

    std::vector<Ref<LevelItem>> levelItems;
    Ref<SpriteRenderer> avatar;
    int currentIndex = 0;
    Ref<Camera> cam;
    float timeEase = 0.8f;
};

}  // namespace Nimbrel::Lobby::LevelMap
