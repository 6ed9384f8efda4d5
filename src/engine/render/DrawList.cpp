/*
 * Collects vertices and indices and merges neighbouring draws of equal state into one batch. Flat
 * and lit vertices have arrays of their own but share `indices`, so each index counts from the
 * start of its own kind. Batches keep the order of the calls.
 */
#include "engine/render/DrawList.h"

void DrawList::Clear() {
    flatVertices.clear();
    litVertices.clear();
    indices.clear();
    batches.clear();
    coversScreen = false;
}

void DrawList::Cover() {
    Clear();
    coversScreen = true;
}

void DrawList::Extend(const DrawState& state, size_t indexCount) {
    // Must run before the indices are appended, because a new batch starts at the present end of
    // `indices`.
    if (batches.empty() || batches.back().state != state) batches.push_back({state, indices.size(), 0});
    batches.back().indexCount += indexCount;
}

void DrawList::AddFan(const DrawState& state, std::span<const FlatVertex> corners) {
    // Needs at least three corners, as the count is unsigned. Four give the triangles 0 1 2 and 0
    // 2 3.
    Extend(state, (corners.size() - 2) * 3);
    const auto first = static_cast<uint32_t>(flatVertices.size());
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    flatVertices.insert(flatVertices.end(), corners.begin(), corners.end());
}

std::span<LitVertex> DrawList::AddMesh(const DrawState& state, size_t vertexCount,
                                       std::span<const uint32_t> meshIndices, bool mirrored) {
    // Room for the heaviest board: growing step by step would copy megabytes in a level's first frame.
    constexpr size_t kManyVertices = 1 << 16;
    litVertices.reserve(kManyVertices);
    indices.reserve(4 * kManyVertices);
    Extend(state, meshIndices.size());
    const auto first = static_cast<uint32_t>(litVertices.size());
    const size_t start = indices.size();
    for (uint32_t index : meshIndices) indices.push_back(first + index);
    // A mirrored mesh has its winding flipped, and reversing the whole run flips it back.
    if (mirrored) std::reverse(indices.begin() + static_cast<ptrdiff_t>(start), indices.end());
    litVertices.resize(first + vertexCount);
    // Fill the span before the next AddMesh or Clear, as growth may move the vertices.
    return std::span(litVertices).subspan(first);
}
