/*
 * Answers where a point-sized agent can stand and how it gets from one place to another on flat
 * ground with rectangular holes. The ground is stored already narrowed, and each obstacle already
 * widened, by the agent's radius, so later tests need no radius. Both the nearest-point search and
 * the path search rest on one test of a straight segment against the obstacles. The free functions
 * go through the surface that was recorded when it was enabled.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <limits>

#include "engine/scene/PerRun.h"

namespace {

constexpr NavAgentType kAgentTypes[] = {{"Humanoid", 0, 0.5f}};
constexpr float kClearance = kAgentTypes[0].radius;
// An obstacle's edge itself is walkable, whatever the rounding.
constexpr float kSlack = 0.001f;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

struct CurrentSurface {
    Ref<NavMeshSurface> surface;
};

Rect Grown(Rect rect, float by) {
    return {rect.min - by, rect.max + by};
}

// Clips the segment against the rectangle one axis at a time, keeping the stretch from `enter` to
// `leave` as fractions of its length. For a rectangle with x from 1 to 3 and a segment from x 0 to
// 4, that stretch is 0.25 to 0.75.
bool Crosses(Rect rect, Vec2 from, Vec2 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = to[axis] - from[axis];
        // With no movement on this axis the division below would be by zero, and the axis rules
        // out either the whole segment or nothing. IsWalkable depends on this, as it passes one
        // point as both ends.
        if (span == 0) {
            if (from[axis] < rect.min[axis] || from[axis] > rect.max[axis]) return false;
            continue;
        }
        const float a = (rect.min[axis] - from[axis]) / span, b = (rect.max[axis] - from[axis]) / span;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

}  // namespace

NavMeshSurface::NavMeshSurface(Rect area) : area_(Grown(area, -kClearance)) {}

void NavMeshSurface::OnEnable() {
    PerRun<CurrentSurface>().surface = this;
}

void NavMeshSurface::AddObstacle(Rect footprint) {
    obstacles_.push_back(Grown(footprint, kClearance));
}

bool NavMeshSurface::IsClear(Vec2 from, Vec2 to) const {
    return std::ranges::none_of(obstacles_, [&](Rect obstacle) { return Crosses(Grown(obstacle, -kSlack), from, to); });
}

bool NavMeshSurface::IsWalkable(Vec2 point) const {
    return area_.Contains(point) && IsClear(point, point);
}

Vec3 NavMeshSurface::Nearest(Vec3 point) const {
    const Vec2 wanted = glm::clamp(Vec2(point.x, point.z), area_.min, area_.max);
    Vec2 best = wanted;
    if (!IsWalkable(wanted)) {
        // The answer shares each of its coordinates with the point or with an obstacle's edge.
        std::vector<float> xs{wanted.x}, zs{wanted.y};
        for (const Rect& obstacle : obstacles_) {
            xs.insert(xs.end(), {obstacle.min.x, obstacle.max.x});
            zs.insert(zs.end(), {obstacle.min.y, obstacle.max.y});
        }
        // If no candidate is walkable, `best` remains the clamped point.
        float least = kUnreached;
        for (float x : xs)
            for (float z : zs)
                if (const float distance = glm::distance(wanted, {x, z}); distance < least && IsWalkable({x, z})) {
                    least = distance;
                    best = {x, z};
                }
    }
    return {best.x, GetNode().Position().y, best.y};
}

// Dijkstra's search over the obstacles' corners: a shortest way bends nowhere else.
std::vector<Vec3> NavMeshSurface::FindPath(Vec3 from, Vec3 to) const {
    struct Corner {
        Vec2 point;
        float distance = kUnreached;
        size_t previous = 0;
        bool settled = false;
    };
    constexpr size_t kGoal = 1;
    from = Nearest(from);
    to = Nearest(to);
    // The start must be at index 0 and the goal at index 1: the walk back from the goal stops at
    // 0.
    std::vector<Corner> corners{{{from.x, from.z}, 0}, {{to.x, to.z}}};
    if (IsClear(corners[0].point, corners[kGoal].point)) return {to};
    for (const Rect& box : obstacles_)
        for (Vec2 point : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)})
            if (IsWalkable(point)) corners.push_back({point});

    while (!corners[kGoal].settled) {
        const auto next =
            std::ranges::min_element(corners, {}, [](const Corner& c) { return c.settled ? kUnreached : c.distance; });
        // With no reachable corner left, all keys are infinite and min_element yields the first
        // element, the settled start.
        if (next->settled || next->distance == kUnreached) return {};
        next->settled = true;
        for (Corner& corner : corners) {
            const float distance = next->distance + glm::distance(next->point, corner.point);
            if (corner.settled || distance >= corner.distance || !IsClear(next->point, corner.point)) continue;
            corner.distance = distance;
            corner.previous = next - corners.begin();
        }
    }
    std::vector<Vec3> path;
    for (size_t at = kGoal; at != 0; at = corners[at].previous)
        path.insert(path.begin(), {corners[at].point.x, to.y, corners[at].point.y});
    return path;
}

namespace NavMesh {

std::span<const NavAgentType> AgentTypes() {
    return kAgentTypes;
}

NavMeshSurface* Surface() {
    // Disabling a surface does not clear this record, so its state is asked on each call.
    NavMeshSurface* surface = PerRun<CurrentSurface>().surface.Get();
    return surface && surface->IsActiveAndEnabled() ? surface : nullptr;
}

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    if (!Surface()) return {};
    const Vec3 nearest = Surface()->Nearest(point);
    // The distance includes height: a point 3 above the ground fails a limit of 2.
    if (glm::distance(nearest, point) > maxDistance) return {};
    return nearest;
}

}  // namespace NavMesh
