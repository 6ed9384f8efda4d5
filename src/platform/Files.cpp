#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/Device.h"
#include "platform/Log.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

Path Below(const Path& folder, std::string_view name) {
    const Path relative = Path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        throw std::invalid_argument(fmt::format("\"{}\" leads out of {}", name, folder.string()));
    }
    return folder / relative;
}

bool WriteAndSync(const Path& path, std::string_view contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) contents.remove_prefix(written);
    }
    const bool synced = contents.empty() && fsync(file) == 0;
    return close(file) == 0 && synced;
}

}  // namespace

Path DataPath(std::string_view name) {
    return Below(platform::Device::Current().DataDir(), name);
}

const Path& AssetFolder() {
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/timberfall";
    return folder;
}

Path AssetPath(std::string_view name) {
    return Below(AssetFolder(), name);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(AssetPath(folder), missing)) {
        if (entry.is_regular_file()) names.push_back(Path(folder) / entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string ReadAsset(std::string_view name) {
    auto contents = Read(AssetPath(name));
    if (!contents) throw std::runtime_error(fmt::format("cannot read {}", AssetPath(name).string()));
    return std::move(*contents);
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Read(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file || !file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool Replace(const Path& path, std::string_view contents) {
    if (platform::Device::RunWasKilled()) return false;
    std::error_code ignored;  // A folder that could not be made fails the write below.
    fs::create_directories(path.parent_path(), ignored);
    const Path draft = path.string() + ".new";
    if (WriteAndSync(draft, contents) && rename(draft.c_str(), path.c_str()) == 0) return true;
    Log::Error("cannot write {}: {}", path.string(), std::strerror(errno));
    fs::remove(draft, ignored);
    return false;
}

bool MoveAside(const Path& path) {
    Path target = path.string() + ".damaged";
    for (int number = 2; Exists(target); ++number) target = fmt::format("{}.damaged{}", path.string(), number);
    if (rename(path.c_str(), target.c_str()) != 0) return false;
    Log::Error("{} is damaged, and was kept as {}", path.string(), target.filename().string());
    return true;
}

bool Remove(const Path& path) {
    std::error_code error;
    return !platform::Device::RunWasKilled() && fs::remove(path, error);
}

}  // namespace Files
