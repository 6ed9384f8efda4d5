/*
 * Builds solids by two main routes. Lathe turns a profile of (radius, height) points about the
 * vertical axis; ExtrudeEdges runs rows of vertices along contours and fills the face between
 * them. Both lay out equal rows for Stitch to join. Vertices get their normals before any triangle
 * is added, because AddTriangle takes the winding from them.
 */
#include "engine/render/MeshShapes.h"

namespace {

// The cosine of about 53 degrees: profile edges that turn by less are shaded as one smooth
// surface, sharper ones keep a crease.
constexpr float kSmoothCosine = 0.6f;

uint32_t NextIndex(const Mesh& mesh) {
    return static_cast<uint32_t>(mesh.vertices.size());
}

// Joins rows of `columns` vertices each, which start at `first`.
void Stitch(Mesh& mesh, uint32_t first, uint32_t columns, bool closed) {
    // Each pass joins a row to the one after it, so the last row starts no pass. Everything from
    // `first` to the end of the mesh must be such rows: 12 vertices in columns of 4 give two
    // bands.
    for (uint32_t row = first; row + 2 * columns <= NextIndex(mesh); row += columns) {
        // An open row has one quad fewer than it has vertices; a closed one wraps round to its
        // first vertex.
        for (uint32_t i = 0; i + (closed ? 0 : 1) < columns; ++i) {
            const uint32_t next = (i + 1) % columns;
            mesh.AddQuad(row + i, row + next, row + columns + next, row + columns + i);
        }
    }
}

// Profile points on a circle, by their angle from the top.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Includes both ends, so it adds steps + 1 points.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / steps);
        profile.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
}

// Adds the edge along one contour, and returns where its first row starts.
uint32_t AddEdge(Mesh& mesh, const Contour& contour, std::span<const EdgeStep> edge, bool isHole) {
    const uint32_t first = NextIndex(mesh);
    // Subtracted from the contour by index below, so it must match it point for point. A hole is
    // offset the other way, so that its wall faces into the opening.
    const Contour pushed = Contours::Offset(contour, isHole ? -1 : 1);
    for (const EdgeStep& step : edge) {
        const float tilt = glm::radians(step.tilt);
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vec2 outwards = pushed[i] - contour[i];
            const Vec2 point = contour[i] - outwards * step.inset;
            // A tilt of 0 faces the front, 90 straight out sideways, and 45 halfway between.
            const Vec3 normal = Normalized({outwards, 0}) * std::sin(tilt) - Axis::Forward * std::cos(tilt);
            mesh.vertices.push_back({{point, step.z}, normal, point, step.colour});
        }
    }
    Stitch(mesh, first, static_cast<uint32_t>(contour.size()), true);
    return first;
}

}  // namespace

Mesh MeshShapes::Quad(Vec2 size) {
    Mesh mesh;
    // Each corner serves as texture coordinate and position: with size (2, 4), (0, 0) lies at (-1,
    // -2).
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        mesh.vertices.push_back({{(uv - 0.5f) * size, 0}, -Axis::Forward, uv});
    mesh.AddQuad(0, 1, 2, 3);
    return mesh;
}

Mesh MeshShapes::Box(Vec3 size) {
    Mesh box;
    for (Vec3 turn : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)})
        box.Append(Quad(Vec2(1)).Move({0, 0, -0.5f}).Rotate(turn));
    // The normals lie along the axes, so stretching the positions alone leaves them right.
    for (MeshVertex& vertex : box.vertices) vertex.position *= size;
    return box;
}

Mesh MeshShapes::RoundedBox(Vec3 size, float radius) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // The corner radius is a little larger than the bevel, so the inset face keeps slightly
    // rounded corners: radius 1 gives 1.05 against 0.95.
    return Extrude(Contours::RoundedRect(size, radius * 1.05f, 4), {}, size.z, radius * 0.95f);
}

Mesh MeshShapes::Sphere(float radius, int segments) {
    std::vector<Vec2> profile;
    AddArc(profile, {}, radius, 0, kPi, std::max(segments / 2, 4));
    return Lathe(profile, segments);
}

Mesh MeshShapes::Cylinder(float radius, float height, int segments) {
    const float top = height / 2;
    // Starting and ending on the axis closes the caps. The right angles at the rim exceed the
    // smoothing limit, so the edges stay sharp.
    return Lathe(std::array<Vec2, 4>{{{0, top}, {radius, top}, {radius, -top}, {0, -top}}}, segments);
}

Mesh MeshShapes::Cone(float radius, float height, int segments) {
    const float top = height / 2;
    return Lathe(std::array<Vec2, 3>{{{0, top}, {radius, -top}, {0, -top}}}, segments);
}

Mesh MeshShapes::Capsule(float radius, float height, int segments) {
    // Keeps a tiny gap between the two half circles even when the height leaves none, since a
    // profile edge of no length would have no direction for its normal.
    const float straight = std::max(height / 2 - radius, radius * 1e-3f);
    std::vector<Vec2> profile;
    AddArc(profile, {0, straight}, radius, 0, kPi / 2, std::max(segments / 4, 2));
    AddArc(profile, {0, -straight}, radius, kPi / 2, kPi, std::max(segments / 4, 2));
    return Lathe(profile, segments);
}

Mesh MeshShapes::Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    std::vector<Vec2> profile;
    // A full turn that starts and ends on the inner side of the ring. First and last rows
    // coincide, which closes the tube although Lathe does not join them.
    AddArc(profile, {radius, 0}, tubeRadius, -kPi / 2, 1.5f * kPi, tubeSegments);
    return Lathe(profile, segments);
}

Mesh MeshShapes::Lathe(std::span<const Vec2> profile, int segments) {
    Mesh mesh;
    const auto addRow = [&](size_t i, Vec2 normal) {
        // One vertex more than there are segments: the last repeats the first position, but with u
        // at 1 instead of 0, so the texture does not run backwards over the final segment.
        for (int step = 0; step <= segments; ++step) {
            const Vec2 uv(static_cast<float>(step) / segments, 1 - static_cast<float>(i) / (profile.size() - 1));
            const float angle = 2 * kPi * (step % segments) / segments;
            const Vec3 out(std::cos(angle), 0, std::sin(angle));
            mesh.vertices.push_back(
                {out * profile[i].x + Axis::Up * profile[i].y, out * normal.x + Axis::Up * normal.y, uv});
        }
    };
    const auto normalAfter = [&](size_t i) {
        // Turns the edge a quarter left: a profile running down, (0, -1), gives (1, 0), away from
        // the axis. Profiles therefore go from the top down the outside.
        const Vec2 along = profile[i + 1] - profile[i];
        return Vec2(Normalized({-along.y, along.x, 0}));
    };
    // Fewer than two points have no edge to take a normal from, and give an empty mesh.
    for (size_t i = 0; i < profile.size() && profile.size() > 1; ++i) {
        // The end points touch only one edge, which then counts as both.
        const Vec2 above = normalAfter(i > 0 ? i - 1 : 0), below = normalAfter(std::min(i, profile.size() - 2));
        const bool onAxis = std::abs(profile[i].x) < 1e-6f;
        // Where a nearly level surface meets the axis, as at a sphere's pole, the whole row points
        // straight up or down. A steep cone's tip keeps its slanted normals.
        if (onAxis && std::abs(below.y) > 0.9f) {
            addRow(i, {0, glm::sign(below.y)});
        } else if (glm::dot(above, below) > kSmoothCosine) {
            addRow(i, glm::normalize(above + below));
        } else {
            // Two rows in the same place, one for each side of the crease. The quads between them
            // have no area, so AddTriangle drops them.
            addRow(i, above);
            addRow(i, below);
        }
    }
    Stitch(mesh, 0, segments + 1, false);
    return mesh;
}

Mesh MeshShapes::Extrude(const Contour& outline, std::span<const Contour> holes, float depth, float bevel) {
    bevel = std::min(bevel, depth / 2);
    const float face = -depth / 2, middle = bevel * 0.3f;
    // From the front face back to the middle plane. Depth 2 and bevel 0.5 give insets 0.5, 0.15,
    // 0, 0 at z -1, -0.85, -0.5, 0.
    const EdgeStep edge[] = {{bevel, face, 0}, {middle, face + middle, 45}, {0, face + bevel, 90}, {0, 0, 90}};
    Mesh front = ExtrudeEdges(outline, edge, holes, edge);
    Mesh back = front;
    // The mirror image closes the back, and Transform corrects its winding. The halves meet at z =
    // 0, where both have sideways normals, so no crease shows.
    return front.Append(back.Scale({1, 1, -1}));
}

Mesh MeshShapes::ExtrudeEdges(const Contour& outline, std::span<const EdgeStep> edge, std::span<const Contour> holes,
                              std::span<const EdgeStep> holeEdge) {
    if (holeEdge.empty()) holeEdge = edge;
    Mesh mesh;
    std::vector<uint32_t> faceVertices;
    const auto addRim = [&](const Contour& contour, bool isHole) {
        const uint32_t first = AddEdge(mesh, contour, isHole ? holeEdge : edge, isHole);
        Contour rim;
        // The edge's first step is the face's rim, so the face reuses its vertices and normals.
        for (uint32_t i = first; i < first + contour.size(); ++i) {
            faceVertices.push_back(i);
            rim.push_back(mesh.vertices[i].position);
        }
        return rim;
    };
    const Contour face = addRim(outline, false);
    std::vector<Contour> openings;
    for (const Contour& hole : holes) openings.push_back(addRim(hole, true));

    // Corner numbers must count the outline's points first and then each hole's, as faceVertices
    // does. With 4-point contours and 4 edge steps, corner 5 is the first hole's second point,
    // vertex 17.
    const std::vector<uint32_t> corners = Contours::Triangulate(face, openings);
    for (size_t i = 0; i < corners.size(); i += 3)
        mesh.AddTriangle(faceVertices[corners[i]], faceVertices[corners[i + 1]], faceVertices[corners[i + 2]]);
    return mesh;
}
