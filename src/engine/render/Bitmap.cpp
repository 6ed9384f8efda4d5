/*
 * Reads and writes PNG files through SDL_image and derives new bitmaps by shrinking or cropping.
 * Colours are multiplied by alpha as they load, so the averages in Halved are not tinted by the
 * hidden colour of transparent pixels. Halved and Cropped leave their source as it is and clamp
 * coordinates at its edges.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const Surface loaded = Own(IMG_Load(file.c_str()));
    const Surface rgba = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // A failed load leaves `rgba` null too, so one test covers both steps.
    if (!rgba) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stepped by the pitch, since SDL may pad them beyond four bytes a pixel.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < bitmap.width; ++x, from += 4) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255 = 100.9, stored as
            // 101.
            const auto scaled = [&](int channel) { return (from[channel] * from[3] + 127) / 255; };
            bitmap.At(x, y) = Pixel(scaled(0), scaled(1), scaled(2), from[3]);
        }
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows `pixels` without copying them, so the vector must stay unchanged until
    // it is freed.
    const Surface rgba = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!rgba || IMG_SavePNG(rgba.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // In a bitmap 5 wide, x = 2 reads column 4 twice, as there is no column 5.
            const int right = std::min(2 * x + 1, width - 1);
            const glm::ivec4 sum = glm::ivec4(At(2 * x, 2 * y)) + glm::ivec4(At(right, 2 * y)) +
                                   glm::ivec4(At(2 * x, below)) + glm::ivec4(At(right, below));
            half.At(x, y) = (sum + 2) >> 2;
        }
    }
    return half;
}

Bitmap Bitmap::Cropped(int inset, int newWidth, int newHeight) const {
    Bitmap cropped(newWidth, newHeight);
    // Needs a source of at least one pixel to clamp to. With an inset of -2, a row of 4 widened to
    // 8 reads columns 0 0 0 1 2 3 3 3.
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            cropped.At(x, y) = At(std::clamp(x + inset, 0, width - 1), std::clamp(y + inset, 0, height - 1));
    return cropped;
}
