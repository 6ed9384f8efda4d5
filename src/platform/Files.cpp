#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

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

// These return 0, or the number of the error that stopped them.
int WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) contents.remove_prefix(written);
    }
    return 0;
}

int Closed(int file, int error) {
    return close(file) != 0 && error == 0 ? errno : error;
}

int WriteAndSync(const Path& path, std::string_view contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    int error = WriteAll(file, contents);
    if (error == 0 && fsync(file) != 0) error = errno;
    return Closed(file, error);
}

int ReplaceFile(const Path& path, std::string_view contents) {
    std::error_code ignored;  // A folder that could not be made fails the write below.
    fs::create_directories(path.parent_path(), ignored);
    const Path draft = path.string() + ".new";
    int error = WriteAndSync(draft, contents);
    if (error == 0 && rename(draft.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) fs::remove(draft, ignored);
    return error;
}

bool IsSame(timespec one, timespec other) {
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

std::optional<Stamp> StampOf(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

}  // namespace

Path DataPath(std::string_view name) {
    return Below(platform::Device::Current().DataDir(), name);
}

const Path& ProgramFolder() {
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const Path& AssetFolder() {
    static const Path folder = ProgramFolder().parent_path() / "share/timberfall";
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
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> contents;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        contents.emplace().reserve(status.st_size);
        std::array<char, 1 << 16> buffer;
        for (ssize_t got; (got = read(file, buffer.data(), buffer.size())) != 0;) {
            if (got > 0) {
                contents->append(buffer.data(), got);
            } else if (errno != EINTR) {
                contents.reset();
                break;
            }
        }
    }
    close(file);
    return contents;
}

bool Replace(const Path& path, std::string_view contents) {
    if (platform::Device::RunWasKilled()) return false;
    const int error = ReplaceFile(path, contents);
    if (error != 0) Log::Error("cannot write {}: {}", path.string(), std::strerror(error));
    return error == 0;
}

bool Keep(const Path& path, std::string_view contents) {
    if (platform::Device::RunWasKilled()) return false;
    const int error = ReplaceFile(path, contents);
    platform::Device::Current().NoteKept(path, error);
    return error == 0;
}

bool Append(const Path& path, std::string_view contents) {
    if (platform::Device::RunWasKilled()) return false;
    SetAsideIfNoFile(path);
    // A pipe that took its place since is refused at once.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    return file >= 0 && Closed(file, WriteAll(file, contents)) == 0;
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

bool SetAsideIfNoFile(const Path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::exists(status) && !fs::is_regular_file(status) && MoveAside(path);
}

WriteFault FaultOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteFault::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFault::NoPermission;
        default: return WriteFault::Other;
    }
}

bool Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size && IsSame(modified, other.modified) &&
           IsSame(changed, other.changed);
}

void Watch::Note(const Path& path) {
    stamps_.insert_or_assign(path, StampOf(path));
}

std::vector<Path> Watch::Changed() const {
    std::vector<Path> changed;
    for (const auto& [path, stamp] : stamps_)
        if (StampOf(path) != stamp) changed.push_back(path);
    return changed;
}

}  // namespace Files
