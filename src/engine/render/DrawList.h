// What one pass of a frame draws: vertices, gathered into as few batches as their order allows.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"

struct FlatVertex {
    Vec4 position;  // in clip space
    Vec2 uv;
    Vec4 colour;  // premultiplied
    // For a distance field, its value at the edge and the gain that makes the edge a pixel wide; then the grayness.
    Vec3 effect;
};

struct LitVertex {
    Vec3 position;  // in the world
    Vec3 normal;
    Vec2 uv;
    Vec4 colour;
    Vec3 emission;
    Vec3 surface;  // gloss, metallic, lit
};

struct DrawState {
    // Plain is Lit without a texture.
    enum class Program { Flat, Lit, Plain, Dissolve };

    Program program = Program::Flat;
    unsigned texture = 0;
    bool blend = true;
    bool depthTest = false;
    // Left, bottom, right and top, in pixels.
    std::optional<glm::ivec4> scissor;
    // The edge's colour, and the amount.
    Vec4 dissolve;

    bool operator==(const DrawState&) const = default;
};

class DrawList {
public:
    struct Batch {
        DrawState state;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    void Clear();
    // Drops all that was listed so far, because the next thing hides it.
    void Cover();
    // A convex polygon.
    void AddFan(const DrawState& state, std::span<const FlatVertex> corners);
    // Makes room for a mesh's vertices, for the caller to fill.
    std::span<LitVertex> AddMesh(const DrawState& state, size_t vertexCount, std::span<const uint32_t> meshIndices,
                                 bool mirrored);

    std::vector<FlatVertex> flatVertices;
    std::vector<LitVertex> litVertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    // Nothing drawn before this list would show.
    bool coversScreen = false;
    Mat4 view{1};
    Mat4 projection{1};

private:
    void Extend(const DrawState& state, size_t indexCount);
};
