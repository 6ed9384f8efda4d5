/*
 * Writes a picture as a raw header followed by separately compressed levels, and reads back one
 * level at a time. Save fills the header's table while it builds the body, and Load uses that
 * table to seek straight to its level. Both copy Header as it lies in memory, so a change to its
 * fields makes existing files unreadable.
 */
#include "engine/render/PackedPicture.h"

#include <zstd.h>

#include <array>
#include <fstream>

namespace {

constexpr int kCompression = 3;

// The levels follow it, each compressed on its own.
struct Header {
    struct Level {
        int32_t width, height;
        // `offset` counts from the start of the file, header included.
        uint32_t offset, bytes;
    };

    uint32_t opaque;
    std::array<Level, PackedPicture::kLevels> levels;
};

size_t BytesOf(const Bitmap& bitmap) {
    return bitmap.pixels.size() * sizeof(Bitmap::Pixel);
}

std::string Compressed(const Bitmap& bitmap) {
    std::string bytes(ZSTD_compressBound(BytesOf(bitmap)), '\0');
    const size_t size = ZSTD_compress(bytes.data(), bytes.size(), bitmap.pixels.data(), BytesOf(bitmap), kCompression);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    bytes.resize(size);
    return bytes;
}

}  // namespace

void PackedPicture::Save(const Bitmap& picture, const std::filesystem::path& file) {
    Header header{picture.IsOpaque()};
    std::string body;
    Bitmap scaled = picture;
    for (Header::Level& level : header.levels) {
        // The margin goes on a copy, because halving the padded picture would halve the margin
        // too. A picture 64 wide is stored 66, 34, 18 and 10 wide.
        const Bitmap padded = scaled.Padded(kMargin);
        const std::string bytes = Compressed(padded);
        level = {padded.width, padded.height, static_cast<uint32_t>(sizeof header + body.size()),
                 static_cast<uint32_t>(bytes.size())};
        body += bytes;
        scaled = scaled.Halved();
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header) << body;
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

void PackedPicture::Load(const std::filesystem::path& file, int level) {
    const auto require = [&](bool sound) {
        if (!sound) throw std::runtime_error("Cannot read the picture " + file.string());
    };
    std::ifstream in(file, std::ios::binary);
    Header header{};
    require(in.read(reinterpret_cast<char*>(&header), sizeof header).good());
    const auto [width, height, offset, size] = header.levels.at(level);
    // Widened to size_t before adding, and checked before `size` is used to allocate.
    require(size_t{offset} + size <= std::filesystem::file_size(file));
    std::string bytes(size, '\0');
    require(in.seekg(offset).read(bytes.data(), size).good());

    const size_t count = static_cast<size_t>(width) * height;
    // The size that the frame declares must match the header's, so that the pixels allocated below
    // are just what decompression fills.
    require(width > 0 && height > 0 && ZSTD_getFrameContentSize(bytes.data(), size) == count * sizeof(Bitmap::Pixel));
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(count);
    require(!ZSTD_isError(ZSTD_decompress(bitmap.pixels.data(), BytesOf(bitmap), bytes.data(), size)));
    opaque = header.opaque;
}
