// Painted low-poly parts, from which the playground's figures and props are put together.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace playground {

inline constexpr int kFacets = 10;

inline Mesh Ball(Vec3 radii, Vec3 at, uint32_t rgb, int facets = kFacets) {
    return MeshShapes::Sphere(1, facets).Scale(radii).Move(at).Paint(Color::Hex(rgb));
}
inline Mesh Ball(float radius, Vec3 at, uint32_t rgb, int facets = kFacets) {
    return Ball(Vec3(radius), at, rgb, facets);
}
inline Mesh Block(Vec3 size, Vec3 at, uint32_t rgb) {
    const float bevel = std::min({size.x, size.y, size.z}) / 4;
    return MeshShapes::RoundedBox(size, bevel).Move(at).Paint(Color::Hex(rgb));
}
// These three stand upright unless they are turned.
inline Mesh Rod(float radius, float height, Vec3 at, uint32_t rgb, Vec3 turn = {}) {
    return MeshShapes::Cylinder(radius, height, kFacets).Rotate(turn).Move(at).Paint(Color::Hex(rgb));
}
inline Mesh Spike(float radius, float height, Vec3 at, uint32_t rgb, Vec3 turn = {}) {
    return MeshShapes::Cone(radius, height, kFacets).Rotate(turn).Move(at).Paint(Color::Hex(rgb));
}
inline Mesh Pill(float radius, float height, Vec3 at, uint32_t rgb, Vec3 turn = {}) {
    return MeshShapes::Capsule(radius, height, kFacets).Rotate(turn).Move(at).Paint(Color::Hex(rgb));
}

inline Mesh Join(std::initializer_list<Mesh> parts) {
    Mesh whole;
    for (const Mesh& part : parts) whole.Append(part);
    return whole;
}
// With its mirror image across the middle.
inline Mesh Pair(const Mesh& right) {
    return Mesh(right).Scale({-1, 1, 1}).Append(right);
}

// On a child node of its own.
MeshRenderer& AddMesh(Node& parent, Mesh mesh);
void AddShadow(Node& parent, float width);

}  // namespace playground
