// The player's data folder and the game's assets.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

using Path = std::filesystem::path;

// A file in the data folder. Throws for a name that would lead out of it.
Path DataPath(std::string_view name);
// The folder of the running program, and the game's programs.
const Path& ProgramFolder();
// <program>/../share/timberfall, where the game's own files lie. Needs no device.
const Path& AssetFolder();
// Where the programs in `programs` look for the game's own files.
Path AssetFolderOf(const Path& programs);
// A file in the AssetFolder, such as "tables/shop.json".
Path AssetPath(std::string_view name);
// The sorted names of the files in an asset folder, each ready for AssetPath ("locales/pause.json").
std::vector<std::string> ListAssets(std::string_view folder);
// Throws, naming the file, when it cannot be read.
std::string ReadAsset(std::string_view name);

bool Exists(const Path& path);
// Stands for "no regular file" where an error number is asked for: what opened was a pipe, a socket, a device or a
// folder.
constexpr int kNoRegularFile = -1;
// The words for an error number, or for kNoRegularFile.
std::string Reason(int error);
// The one way in which the game opens a file: without waiting, as a pipe or a device would have it, and only as a
// regular file. Unless `followLink`, a link there is refused too. -1 on failure, with errno set to the reason.
int Open(const Path& path, int flags, bool followLink = true);
// Nothing when the file is missing, unreadable or no regular file; then `error`, if given, holds the reason (ENOENT
// when nothing stands there). It never waits.
std::optional<std::string> Read(const Path& path, int* error = nullptr);
// Writes, syncs and renames, making folders as needed. On failure it logs, keeps the old file and returns false.
bool Replace(const Path& path, std::string_view contents);
// As Replace, for a file that the game keeps from memory. The device keeps an eye on it: if this write failed, or
// another program changes or removes the file, whoever keeps it is asked to write it again (Device::Rewrites).
bool Keep(const Path& path, std::string_view contents);
// Adds to the end of a regular file, or begins one. What stands there and is no regular file is moved aside.
bool Append(const Path& path, std::string_view contents);
// Why a file is moved aside: it cannot be read, another program changed it, it is no regular file, or it is the journal
// of a file that another program changed.
enum class Aside { Damaged, Changed, NoFile, JournalOfChanged };
// Keeps the file as "<name>.damaged", or "<name>.changed" for one that was changed or its journal, numbered if that is
// taken.
bool MoveAside(const Path& path, Aside why = Aside::Damaged);
bool Remove(const Path& path);
// Moves aside what stands at `path` if it is no regular file: a pipe, a socket, a device, a folder or a link to
// nothing, which would keep whoever opens it waiting or failing. A link to a regular file is one, unless not
// `followLink`. True when it moved something.
bool SetAsideIfNoFile(const Path& path, bool followLink = true);

// Why a file could not be written, in the terms in which a player is told.
enum class WriteFault { DiskFull, NoPermission, Other };
WriteFault FaultOf(int errorNumber);

// One state of a file: another file in its place, a write to it, or a change of its permissions, owner or links makes
// another.
struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const Stamp& other) const;
};

// Notes files as this program left them, to find those that another program has since changed, replaced or removed.
class Watch {
public:
    // As the file is now; a missing one is noted as missing. Given what the file holds, the same file of the same size
    // and bytes counts as unchanged, whatever was done to its times, permissions, owner or links.
    void Note(const Path& path, std::optional<std::string_view> contents = std::nullopt);
    void Forget(const Path& path) { noted_.erase(path); }
    // The noted files that no longer hold what they held, or are no longer there.
    std::vector<Path> Changed();

private:
    struct Noted {
        std::optional<Stamp> stamp;
        std::optional<size_t> hash;
    };
    std::map<Path, Noted> noted_;
};

}  // namespace Files
