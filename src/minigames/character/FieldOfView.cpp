/*
 * Casts a fan of rays and builds from the hits both the cone's mesh and the lists of characters
 * and breakable things in view. SetParameter has to come first, since the ray count, angle and
 * reach are read from its data. DrawFieldOfView then empties and refills mesh and lists together,
 * passing what each ray hits to Handle. The range tests use angles and distance without casting
 * rays, so they ignore obstacles and need no draw.
 */
#include "minigames/character/FieldOfView.h"

#include "core/VectorUlti.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/character/Character.h"
#include "minigames/character/CharacterLayers.h"
#include "minigames/character/RoleData.h"

namespace {
// Ground angles count from the x axis.
constexpr float kAhead = 90;
constexpr float kPlayersExtraReach = 1;
}  // namespace

FieldOfView::FieldOfView(Character& character, MeshRenderer& meshFilter)
    : character(character), meshFilter(meshFilter), mesh(std::make_shared<Mesh>()) {
    meshFilter.mesh = mesh;
}

void FieldOfView::SetParameter(std::shared_ptr<const ConeFOVData> data) {
    // With a single ray, the step between rays would be a division by zero.
    if (data->rayCount < 2) throw std::invalid_argument("rayCount: a cone needs two rays or more");
    parameter = std::move(data);
    DeleteFieldOfView();
    mesh->vertices.reserve(RayCount() + 1);
    mesh->indices.reserve(static_cast<size_t>(RayCount()) * 3);
    meshFilter->mesh = mesh;
}

int FieldOfView::RayCount() const {
    return parameter->rayCount;
}

float FieldOfView::FovAngle() const {
    return parameter->fov;
}

float FieldOfView::ViewDistance() const {
    // A view distance of 7, a range scale of 0.5 and a scale ratio of 2 give 7 * 1.5 = 10.5,
    // before the player's extra.
    const float growth = parameter->attackRangeScale * (character->ScaleRatio - 1);
    return parameter->viewDistance * (1 + growth) + (character->IsPlayer() ? kPlayersExtraReach : 0);
}

void FieldOfView::DeleteFieldOfView() {
    mesh->vertices.clear();
    mesh->indices.clear();
}

void FieldOfView::DrawFieldOfView() {
    handled_.clear();
    breakableObjectsInView.clear();
    characters_.clear();
    DeleteFieldOfView();

    const Node& cone = meshFilter->GetNode();
    const float distance = ViewDistance();
    // Rays lie on both edges, so there is one gap fewer than rays: 90 degrees and 4 rays give
    // steps of 30, at 135, 105, 75 and 45.
    const float step = FovAngle() / static_cast<float>(RayCount() - 1);
    mesh->vertices.push_back({{}, Axis::Up, {0, 0}});
    for (uint32_t i = 0; i < static_cast<uint32_t>(RayCount()); ++i) {
        const Vec3 heading = VectorUlti::GetVectorFromAngle(kAhead + FovAngle() / 2 - step * static_cast<float>(i));
        const auto hit = Physics::Raycast({cone.Position(), cone.Rotation() * heading}, distance,
                                          character->fovBlockLayer, Triggers::Ignore);
        if (hit) Handle(hit->collider->GetNode());
        // Vertices are in the cone's own space, so a hit point is converted back, while a free
        // ray's heading is local already.
        mesh->vertices.push_back({hit ? cone.InverseTransformPoint(hit->point) : heading * distance, Axis::Up, {1, 1}});
        // Ray i owns vertex i + 1, so the triangle joins the apex, the previous ray and this one.
        // For i = 0 it is {0, 0, 1}, which has no area.
        mesh->indices.insert(mesh->indices.end(), {0, i, i + 1});
    }
}

void FieldOfView::Handle(Node& seen) {
    // Neighbouring rays often hit the same node, which is judged once per draw.
    if (std::ranges::find(handled_, &seen) != handled_.end()) return;
    handled_.push_back(&seen);
    if (CheckCharacter(seen)) {
        const Ref<Character> other = TopmostOf(seen).Get<Character>();
        // A character may be seen by more than one of its colliders.
        if (other && other->IsAlive && other->CanDie() && other != character && !std::ranges::count(characters_, other))
            characters_.push_back(other);
    } else if (CheckBreakableObject(seen)) {
        breakableObjectsInView.push_back(seen);
    }
}

bool FieldOfView::CheckCharacter(Node& node) {
    return TopmostOf(node).Tag() == CharacterTag::kPlayer;
}

bool FieldOfView::CheckBreakableObject(const Node& node) const {
    // The player can break such things on any layer, the others only on the default one.
    return node.Tag() == CharacterTag::kBreakable && (character->IsPlayer() || node.Layer() == CharacterLayer::Default);
}

bool FieldOfView::IsInRange(Vec3 point, float size) const {
    // Measured at the point's own height, and to the thing's near side: at distance 7.5 with a
    // half-width of 1, the gap is 6.5.
    const float gap = glm::distance(point, VectorUlti::Set(meshFilter->GetNode().Position(), {}, point.y)) - size;
    if (gap > ViewDistance()) return false;
    // Within the figure's own scale ratio the direction does not matter, so a thing close behind
    // counts too.
    return gap <= character->ScaleRatio || IsInRangeIgnoreDistance(point, size);
}

bool FieldOfView::IsInRangeIgnoreDistance(Vec3 point, float size) const {
    const Node& cone = meshFilter->GetNode();
    const Vec3 local = glm::inverse(cone.Rotation()) * (point - cone.Position());
    const float left = VectorUlti::GetAngleFromVector(local - Axis::Right * size);
    const float right = VectorUlti::GetAngleFromVector(local + Axis::Right * size);
    // Partial overlap is enough, as angles grow to the left. With a fan of 60 degrees, from 60 to
    // 120, a left edge at 65 and a right edge at 50 still count.
    return left >= kAhead - FovAngle() / 2 && right <= kAhead + FovAngle() / 2;
}
