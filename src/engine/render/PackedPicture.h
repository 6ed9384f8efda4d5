// A picture as the build packs it for the renderer: premultiplied, at several sizes, and quick to unpack.
#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

struct PackedPicture {
    // Each level is half as wide and high as the one before.
    static constexpr int kLevels = 4;
    // The edge pixels are repeated this far, so that filtering never reaches a neighbour in a shared texture.
    static constexpr int kMargin = 1;

    // Both throw on failure. Load reads one level, and uses the bitmap's memory again.
    static void Save(const Bitmap& picture, const std::filesystem::path& file);
    void Load(const std::filesystem::path& file, int level);

    // With its margin.
    Bitmap bitmap;
    bool opaque = false;
};
