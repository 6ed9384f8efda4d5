// Ready-made meshes, centred on the origin, and the flat outlines that some are made from.
#pragma once

#include <span>

#include "engine/render/Mesh.h"

// A closed line, in either direction.
using Contour = std::vector<Vec2>;

namespace Contours {
Contour Circle(Vec2 centre, float radius, int segments = 24);
Contour RoundedRect(Vec2 size, float radius, int cornerSegments = 6);
// Replaces each sharp corner by a curve that starts up to `radius` before it.
Contour RoundCorners(const Contour& contour, float radius, int segments = 4);
// Outwards by a positive distance. Keeps the number and order of the points.
Contour Offset(const Contour& contour, float distance);
// Positive when counter-clockwise.
float SignedArea(const Contour& contour);
bool Contains(const Contour& contour, Vec2 point);
// Indices into the outline's points followed by each hole's. The holes must lie inside it and apart.
std::vector<uint32_t> Triangulate(const Contour& outline, std::span<const Contour> holes = {});
}  // namespace Contours

// One step of an extrusion's edge, from the face towards the back.
struct EdgeStep {
    float inset = 0;
    float z = 0;
    // Of the normal: 0 faces the viewer (-z), 90 outwards.
    float tilt = 0;
    Color colour;
};

namespace MeshShapes {
// Faces -z.
Mesh Quad(Vec2 size);
Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius);
Mesh Sphere(float radius, int segments = 16);
// These four stand along y.
Mesh Cylinder(float radius, float height, int segments = 16);
Mesh Cone(float radius, float height, int segments = 16);
Mesh Capsule(float radius, float height, int segments = 16);
Mesh Torus(float radius, float tubeRadius, int segments = 20, int tubeSegments = 8);
// Turns a profile of (radius, y) points, listed from the top down, about y. Sharp bends stay sharp.
Mesh Lathe(std::span<const Vec2> profile, int segments = 16);
// A slab from z = -depth/2 to depth/2 with rounded edges. Its texture coordinates are x and y.
Mesh Extrude(const Contour& outline, std::span<const Contour> holes, float depth, float bevel);
// A face with edges of any section, open at the back. The face takes the first step's z and colour.
Mesh ExtrudeEdges(const Contour& outline, std::span<const EdgeStep> edge, std::span<const Contour> holes = {},
                  std::span<const EdgeStep> holeEdge = {});
}  // namespace MeshShapes
