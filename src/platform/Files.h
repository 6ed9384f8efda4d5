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
// A file in the AssetFolder, such as "tables/shop.json".
Path AssetPath(std::string_view name);
// The sorted names of the files in an asset folder, each ready for AssetPath ("locales/pause.json").
std::vector<std::string> ListAssets(std::string_view folder);
// Throws, naming the file, when it cannot be read.
std::string ReadAsset(std::string_view name);

bool Exists(const Path& path);
// Nothing when the file is missing, unreadable or no regular file. It never waits, as a pipe would have it.
std::optional<std::string> Read(const Path& path);
// Writes, syncs and renames, making folders as needed. On failure it logs, keeps the old file and returns false.
bool Replace(const Path& path, std::string_view contents);
// As Replace, for a file that the game keeps from memory. The device keeps an eye on it: if this write failed, or
// another program changes or removes the file, whoever keeps it is asked to write it again (Device::Rewrites).
bool Keep(const Path& path, std::string_view contents);
// Adds to the end of a regular file, or begins one. What stands there and is no regular file is moved aside.
bool Append(const Path& path, std::string_view contents);
// Keeps a damaged file as "<name>.damaged", numbered if that is taken.
bool MoveAside(const Path& path);
bool Remove(const Path& path);
// Moves aside what stands at `path` if it is no regular file: a pipe, a socket, a device or a folder, which would
// keep whoever opens it waiting or failing. A link to a regular file is one. True when it moved something.
bool SetAsideIfNoFile(const Path& path);

// Why a file could not be written, in the terms in which a player is told.
enum class WriteFault { DiskFull, NoPermission, Other };
WriteFault FaultOf(int errorNumber);

// One state of a file: another file in its place, or any write to it, makes another.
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
    // As the file is now; a missing one is noted as missing.
    void Note(const Path& path);
    void Forget(const Path& path) { stamps_.erase(path); }
    // The noted files that are no longer as they were noted.
    std::vector<Path> Changed() const;

private:
    std::map<Path, std::optional<Stamp>> stamps_;
};

}  // namespace Files
