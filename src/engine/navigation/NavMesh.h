// Where agents may walk: a flat rectangle of ground, less rectangular obstacles. Rectangles are in world x and z.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

struct NavAgentType {
    std::string_view name;
    int id;
    // How far it keeps from obstacles and from the edge.
    float radius;
};

// The ground lies at its node's height.
class NavMeshSurface : public Component {
public:
    explicit NavMeshSurface(Rect area);

    void AddObstacle(Rect footprint);
    // The nearest point on which an agent can stand.
    Vec3 Nearest(Vec3 point) const;
    // The corners of the shortest way between the nearest walkable points, without the start. Empty if there is none.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    void OnEnable() override;

    bool IsWalkable(Vec2 point) const;
    bool IsClear(Vec2 from, Vec2 to) const;

    Rect area_;
    std::vector<Rect> obstacles_;
};

namespace NavMesh {

std::span<const NavAgentType> AgentTypes();
// The running surface that was enabled last, or null.
NavMeshSurface* Surface();
// The nearest walkable point, if it is within that distance.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

}  // namespace NavMesh
