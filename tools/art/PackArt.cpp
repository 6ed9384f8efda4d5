// pack-art ART OUTPUT   packs each PNG under ART for the renderer, unless its pack under OUTPUT is up to date.
#include <fmt/format.h>

#include "engine/render/PackedPicture.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: pack-art ART OUTPUT");
    const fs::path art = argv[1], output = argv[2], unfinished = output / "unfinished";
    for (const auto& entry : fs::recursive_directory_iterator(art, fs::directory_options::follow_directory_symlink)) {
        const fs::path& png = entry.path();
        if (png.extension() != ".png") continue;
        const fs::path pack = (output / png.lexically_relative(art)).replace_extension(".pack");
        if (fs::exists(pack) && fs::last_write_time(pack) > fs::last_write_time(png)) continue;
        fs::create_directories(pack.parent_path());
        PackedPicture::Save(Bitmap::LoadPng(png), unfinished);
        fs::rename(unfinished, pack);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
