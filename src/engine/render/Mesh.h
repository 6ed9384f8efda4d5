// Triangles with normals, texture coordinates and colours. Read afresh on every frame, so it may be edited freely.
#pragma once

#include <vector>

#include "engine/math/Math.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // (0, 0) is the picture's lower left corner
    Color colour;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    // Clockwise when seen from outside.
    std::vector<uint32_t> indices;

    // Orders the corners so that the triangle faces the way their normals point.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    Mesh& Append(const Mesh& other);
    Mesh& Transform(const Mat4& matrix);
    Mesh& Move(Vec3 offset);
    Mesh& Rotate(Vec3 degrees);
    Mesh& Scale(Vec3 factors);
    Mesh& Paint(Color colour);
    // Lays the picture over this rectangle of the xy plane.
    Mesh& ProjectUv(Rect area);
    Mesh& RecalculateNormals();
};
