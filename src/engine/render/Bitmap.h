// Pixels in memory: RGBA with premultiplied alpha, top row first.
#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <vector>

struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel(0))
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    // Both throw on failure.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsOpaque() const;
    // Odd sizes are rounded up.
    Bitmap Halved() const;
    // From `inset` pixels inside the upper left corner. Beyond its edges, the edge pixels repeat.
    Bitmap Cropped(int inset, int newWidth, int newHeight) const;
    Bitmap Padded(int margin) const { return Cropped(-margin, width + 2 * margin, height + 2 * margin); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
