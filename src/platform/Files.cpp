/*
 * Finds, reads, writes and sets aside the game's files, and tells when another program has changed
 * them. Replace and Keep both write a draft beside the target, sync it and rename it into place,
 * so a reader finds the old contents or the new, never a mixture. Keep also reports the outcome to
 * the Device, which retries and watches the file. Files are opened through Open, which accepts
 * regular files only. Once the run is killed, Replace, Keep, Append and Remove leave the disk
 * alone.
 */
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

// Normalizing first folds inner steps back, so only a leading ".." can still lead out: "a/../b"
// becomes "b" and passes, while "a/../../b" becomes "../b" and throws. An absolute name must be
// refused too, as the / operator would drop the folder for it.
Path Below(const Path& folder, std::string_view name) {
    const Path relative = Path(name).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        throw std::invalid_argument(fmt::format("\"{}\" leads out of {}", name, folder.string()));
    }
    return folder / relative;
}

// These return 0, or the number of the error that stopped them.
int WriteAll(int file, std::string_view contents) {
    // One write may take only part: if 6 of 10 bytes go out, the loop goes on with the other 4. On
    // a disk that fills up, the short write is followed by one that fails with the reason.
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) contents.remove_prefix(written);
    }
    return 0;
}

// Closes in either case and keeps the earlier error. An error from close counts as well, since
// some file systems report a failed write only there.
int Closed(int file, int error) {
    return close(file) != 0 && error == 0 ? errno : error;
}

// What stands at `path` and would not open as a regular file: with `followLink`, a link to such a thing, or to
// nothing, counts; without it, any link does.
bool IsNoFile(const Path& path, bool followLink) {
    std::error_code error;
    const fs::file_status here = fs::symlink_status(path, error);
    // A path whose status cannot be read counts as empty here, so nothing is moved aside without
    // knowing what it is.
    if (!fs::exists(here)) return false;
    if (fs::is_symlink(here)) return !followLink || !fs::is_regular_file(fs::status(path, error));
    return !fs::is_regular_file(here);
}

// A draft is the game's own: a file there that takes no writes, as one left read-only, is removed, and whatever is no
// regular file is moved aside. A link there is not followed, so that the write cannot reach another file.
int OpenDraft(const Path& draft) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC;
    const int file = Open(draft, kFlags, false);
    if (file >= 0) return file;
    // Saved because the calls below may overwrite errno, which WriteAndSync reads as the reason
    // for the failure.
    const int error = errno;
    std::error_code ignored;
    if (SetAsideIfNoFile(draft, false) || (error == EACCES && fs::remove(draft, ignored)))
        return Open(draft, kFlags, false);
    errno = error;
    return -1;
}

int WriteAndSync(const Path& path, std::string_view contents) {
    const int file = OpenDraft(path);
    if (file < 0) return errno;
    int error = WriteAll(file, contents);
    // Synced before ReplaceFile renames the draft. Otherwise a power cut could leave the new name
    // in place with its contents not yet on the disk.
    if (error == 0 && fsync(file) != 0) error = errno;
    return Closed(file, error);
}

int ReplaceFile(const Path& path, std::string_view contents) {
    std::error_code ignored;  // A folder that could not be made fails the write below.
    fs::create_directories(path.parent_path(), ignored);
    // In the same folder as the target, because rename cannot cross file systems. "a.json" is
    // drafted as "a.json.new".
    const Path draft = path.string() + ".new";
    int error = WriteAndSync(draft, contents);
    if (error == 0 && rename(draft.c_str(), path.c_str()) != 0) error = errno;
    // A failed draft is removed, which also gives back its space on a full disk. The target is
    // untouched and the first error is the one returned.
    if (error != 0 && fs::is_regular_file(fs::symlink_status(draft, ignored))) fs::remove(draft, ignored);
    return error;
}

bool IsSame(timespec one, timespec other) {
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

// Nothing means that the path cannot be reached. Links are followed, so the stamp is that of the
// file they lead to.
std::optional<Stamp> StampOf(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// std::hash need only agree with itself within one run, so these values must not be stored on
// disk.
size_t HashOf(std::string_view contents) {
    return std::hash<std::string_view>()(contents);
}

}  // namespace

Path DataPath(std::string_view name) {
    return Below(platform::Device::Current().DataDir(), name);
}

const Path& ProgramFolder() {
    // Worked out once, on first use. It throws if the link cannot be read.
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const Path& AssetFolder() {
    static const Path folder = AssetFolderOf(ProgramFolder());
    return folder;
}

Path AssetFolderOf(const Path& programs) {
    // Programs in "/opt/game/bin" find their assets in "/opt/game/share/timberfall".
    return programs.parent_path() / "share/timberfall";
}

Path AssetPath(std::string_view name) {
    return Below(AssetFolder(), name);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // A missing folder gives an empty list, not an exception. Subfolders are not searched.
    for (const auto& entry : fs::directory_iterator(AssetPath(folder), missing)) {
        // The folder's name is put back in front, so each result can be passed to ReadAsset as it
        // is.
        if (entry.is_regular_file()) names.push_back(Path(folder) / entry.path().filename());
    }
    // A directory lists its entries in no fixed order; sorting gives the same list on each
    // machine.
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

std::string Reason(int error) {
    return error == kNoRegularFile ? "not a regular file" : std::strerror(error);
}

int Open(const Path& path, int flags, bool followLink) {
    // O_NONBLOCK keeps the open from hanging on a pipe that has no other end. O_CLOEXEC keeps
    // programs that the game starts from inheriting the file, and with it the folder's lock.
    const int file = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW), 0644);
    // As a socket, or a pipe that nobody reads, is refused.
    if (file < 0 && errno == ENXIO) errno = kNoRegularFile;
    if (file < 0) return -1;
    struct stat status {};
    // Asked of the open file and not of the path, so nothing can be swapped in between the check
    // and the use.
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISREG(status.st_mode) ? errno : kNoRegularFile;
        close(file);
        errno = error;
        return -1;
    }
    // Reads and writes of a regular file never wait for long, and now fail as they would for a file that blocks.
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
}

std::optional<std::string> Read(const Path& path, int* error) {
    const auto failed = [&] {
        // Reads errno, so it must be called before anything else can change it; this is why the
        // loop below restores errno after close.
        if (error) *error = errno;
        return std::nullopt;
    };
    const int file = Open(path, O_RDONLY);
    if (file < 0) return failed();
    struct stat status {};
    fstat(file, &status);
    std::optional<std::string> contents;
    // The string is made even when nothing is read, so an empty file gives an empty string and not
    // a failure. The size is only a hint: the loop reads to the end, even if the file has grown.
    contents.emplace().reserve(status.st_size);
    std::array<char, 1 << 16> buffer;
    for (ssize_t got; (got = read(file, buffer.data(), buffer.size())) != 0;) {
        if (got > 0) {
            contents->append(buffer.data(), got);
        } else if (errno != EINTR) {
            const int reason = errno;
            close(file);
            errno = reason;
            return failed();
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
    // Reported whether or not the write succeeded. This needs a living Device, as Current() throws
    // without one.
    platform::Device::Current().NoteKept(path, contents, error);
    return error == 0;
}

// Writes in place with no draft and no sync, so after a false return the file may already hold
// part of the contents.
bool Append(const Path& path, std::string_view contents) {
    if (platform::Device::RunWasKilled()) return false;
    SetAsideIfNoFile(path);
    // What took its place since is refused at once.
    const int file = Open(path, O_WRONLY | O_APPEND | O_CREAT);
    return file >= 0 && Closed(file, WriteAll(file, contents)) == 0;
}

bool MoveAside(const Path& path, Aside why) {
    const bool isChanged = why == Aside::Changed || why == Aside::JournalOfChanged;
    const std::string suffix = isChanged ? ".changed" : ".damaged";
    Path target = path.string() + suffix;
    std::error_code error;
    // Rename would silently replace an existing file, so a free name is sought: "a.changed", then
    // "a.changed2", "a.changed3". Links are not followed, so one that leads nowhere still counts
    // as taken.
    for (int number = 2; fs::exists(fs::symlink_status(target, error)); ++number)
        target = fmt::format("{}{}{}", path.string(), suffix, number);
    if (rename(path.c_str(), target.c_str()) != 0) return false;
    // Indexed by the value of Aside, so the texts must stay in the order of its enumerators.
    constexpr const char* kWhy[] = {"cannot be read", "was changed by another program", "is no regular file",
                                    "is the journal of a file that another program changed"};
    Log::Error("{} {}, and was kept as {}", path.string(), kWhy[static_cast<int>(why)], target.filename().string());
    return true;
}

// Also false when there was nothing to remove.
bool Remove(const Path& path) {
    std::error_code error;
    return !platform::Device::RunWasKilled() && fs::remove(path, error);
}

// True only if something was really moved. False means either that nothing needed moving or that
// the move failed.
bool SetAsideIfNoFile(const Path& path, bool followLink) {
    return IsNoFile(path, followLink) && MoveAside(path, Aside::NoFile);
}

WriteFault FaultOf(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
        // Also the error of a write beyond the limit on file size, which returns at all only
        // because the Device ignores SIGXFSZ.
        case EFBIG: return WriteFault::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return WriteFault::NoPermission;
        default: return WriteFault::Other;
    }
}

// The inode shows a file that was replaced by another of the same size and time. The change time
// shows an edit whose modification time was set back.
bool Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size && IsSame(modified, other.modified) &&
           IsSame(changed, other.changed);
}

void Watch::Note(const Path& path, std::optional<std::string_view> contents) {
    // The stamp is read from the disk now, but the hash comes from the caller's contents, so call
    // this right after the write. Without contents there is no hash, and a different stamp is then
    // enough to count as changed.
    noted_.insert_or_assign(path, Noted{StampOf(path), contents ? std::optional(HashOf(*contents)) : std::nullopt});
}

std::vector<Path> Watch::Changed() {
    std::vector<Path> changed;
    for (auto& [path, noted] : noted_) {
        const std::optional<Stamp> now = StampOf(path);
        // The usual case costs one stat and no read. A file that was missing when noted and still
        // is counts as unchanged.
        if (now == noted.stamp) continue;
        // Only touched, or its metadata changed: the same file, of the same size, with the same bytes.
        const bool isTouched = now && noted.stamp && noted.hash && now->device == noted.stamp->device &&
                               now->inode == noted.stamp->inode && now->size == noted.stamp->size;
        const std::optional<std::string> contents = isTouched ? Read(path) : std::nullopt;
        if (contents && HashOf(*contents) == noted.hash) {
            // Takes the new stamp, so that a file merely touched is not read again at each check.
            noted.stamp = now;
        } else {
            // The note stays as it was, so the path is reported at each call until it is noted
            // anew or forgotten.
            changed.push_back(path);
        }
    }
    return changed;
}

}  // namespace Files
