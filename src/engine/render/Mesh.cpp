/*
 * Builds and edits a triangle mesh in place. Edits to the whole mesh return it, so that calls
 * chain; Move, Rotate and Scale all go through Transform, which keeps positions, normals and
 * winding in step. AddTriangle reads the normals, so set them before adding triangles.
 */
#include "engine/render/Mesh.h"

#include <glm/ext/matrix_transform.hpp>

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const MeshVertex &first = vertices[a], &second = vertices[b], &third = vertices[c];
    const Vec3 facing = glm::cross(second.position - first.position, third.position - first.position);
    // Corners that coincide or lie in a line enclose no area, and are left out.
    if (facing == Vec3(0)) return;
    if (glm::dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Splits along the diagonal from a to c, so the corners must be given in order around the
    // quad.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::Append(const Mesh& other) {
    // Taken before the vertices are added: after 4 existing ones, the other mesh's index 2 becomes
    // 6.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals upright on their surface under uneven scaling. It needs
    // an invertible matrix, so no scale factor may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
    // A mirroring matrix turns triangles inside out. Reversing the whole list flips each one: 0 1
    // 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(matrix) < 0) std::ranges::reverse(indices);
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return Transform(glm::translate(Mat4(1), offset));
}

Mesh& Mesh::Rotate(Vec3 degrees) {
    return Transform(glm::mat4_cast(Euler(degrees)));
}

Mesh& Mesh::Scale(Vec3 factors) {
    return Transform(glm::scale(Mat4(1), factors));
}

Mesh& Mesh::Paint(Color colour) {
    for (MeshVertex& vertex : vertices) vertex.colour = colour;
    return *this;
}

Mesh& Mesh::ProjectUv(Rect area) {
    for (MeshVertex& vertex : vertices) vertex.uv = (Vec2(vertex.position) - area.min) / area.Size();
    return *this;
}

Mesh& Mesh::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product's length is twice the area, so larger triangles weigh more in a shared
        // vertex.
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += facing;
    }
    for (MeshVertex& vertex : vertices)
        if (vertex.normal != Vec3(0)) vertex.normal = glm::normalize(vertex.normal);
    return *this;
}
