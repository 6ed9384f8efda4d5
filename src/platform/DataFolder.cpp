#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Refusal.h"
#include "platform/Strings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Stands in the saves' folder from the first step of moving an earlier save in to the last.
constexpr char kMovingIn[] = "moving-in";

// The longest name that the game gives a file in its folder ("remote-config.active.json.changed"), with room for the
// number of one kept aside.
constexpr size_t kLongestFileName = 48;

fs::path Followed(const fs::path& path) {
    std::error_code error;
    const fs::path followed = fs::weakly_canonical(path, error);
    return error ? NormalFolder(path) : NormalFolder(followed);
}

bool LiesIn(const fs::path& inner, const fs::path& outer) {
    const auto [inOuter, _] = std::ranges::mismatch(outer, inner);
    return inOuter == outer.end();
}

// One of them is the other, or lies inside it, as written or once links are followed.
bool Overlap(const fs::path& one, const fs::path& other) {
    const auto overlap = [](const fs::path& a, const fs::path& b) { return LiesIn(a, b) || LiesIn(b, a); };
    return overlap(NormalFolder(one), NormalFolder(other)) || overlap(Followed(one), Followed(other));
}

// Where `inner` lies below `outer`, as written or once links are followed, the way down.
std::optional<fs::path> WayDown(const fs::path& inner, const fs::path& outer) {
    for (const auto& [in, out] :
         {std::pair(NormalFolder(inner), NormalFolder(outer)), std::pair(Followed(inner), Followed(outer))})
        if (in != out && LiesIn(in, out)) return in.lexically_relative(out);
    return std::nullopt;
}

// The copies whose files lie below `folder`, but not through a link.
std::vector<GameCopy> CopiesInside(const fs::path& folder) {
    std::vector<GameCopy> copies;
    std::error_code error, unread;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->is_symlink(unread) || !entry->is_directory(unread)) continue;
        const std::optional<GameCopy> copy = GameCopy::MarkedAt(entry->path());
        if (!copy) continue;
        copies.push_back(*copy);
        entry.disable_recursion_pending();
    }
    return copies;
}

// The files or programs of a copy that `folder` is or lies in, as written or once links are followed: the running
// copy's also where `folder` holds them.
std::optional<fs::path> CopyAround(const fs::path& folder, const GameCopy& game) {
    for (const fs::path& own : {game.files, game.programs})
        if (Overlap(folder, own)) return own;
    for (fs::path path : {NormalFolder(folder), Followed(folder)}) {
        for (;; path = path.parent_path()) {
            if (const std::optional<GameCopy> copy = GameCopy::MarkedAt(path)) return copy->files;
            if (const std::optional<GameCopy> copy = GameCopy::MarkedAt(Files::AssetFolderOf(path));
                copy && copy->programs == path)
                return path;
            if (!path.has_relative_path()) break;
        }
    }
    return std::nullopt;
}

// The files or programs of a copy that `folder` is, holds or lies in.
std::optional<fs::path> GameFilesAt(const fs::path& folder, const GameCopy& game) {
    if (std::optional<fs::path> around = CopyAround(folder, game)) return around;
    const std::vector<GameCopy> inside = CopiesInside(folder);
    return inside.empty() ? std::nullopt : std::optional(inside.front().files);
}

// Anything at all, also a link to nothing.
bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Anything beside the lock, which each start makes.
bool HoldsASave(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename() != "lock") return true;
    return false;
}

// What `earlier` holds besides the files and programs of the game's copies and its lock: all that the build or an
// install did not put there.
std::vector<std::string> SaveNames(const fs::path& earlier, const GameCopy& game) {
    std::set<std::string> installed{"lock"};
    if (NormalFolder(earlier) == NormalFolder(game.files) || GameCopy::MarkedAt(earlier)) {
        installed.insert({"contents.txt", kCopyMark});
        for (const std::string& file : Strings::Split(Files::Read(earlier / "contents.txt").value_or(""), '\n'))
            if (!file.empty()) installed.insert(fs::path(file).begin()->string());
    }
    std::vector<GameCopy> copies = CopiesInside(earlier);
    copies.push_back(game);
    for (const GameCopy& copy : copies)
        for (const fs::path& own : {copy.files, copy.programs})
            if (const std::optional<fs::path> way = WayDown(own, earlier)) installed.insert(way->begin()->string());
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(earlier, error))
        if (!installed.contains(entry.path().filename().string())) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

fs::path DataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return fs::path(home) / ".local/share";
    throw RefusedStart(Refusal::NoHome, "neither XDG_DATA_HOME nor HOME names a folder from the root: give --data-dir");
}

std::string KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "no folder";
}

}  // namespace

fs::path NormalFolder(const fs::path& folder) {
    const fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

const char* const kCopyMark = TIMBERFALL_MARK;

GameCopy GameCopy::Running() {
    return {Files::AssetFolder(), Files::ProgramFolder()};
}

std::optional<GameCopy> GameCopy::MarkedAt(const fs::path& files) {
    const std::optional<std::string> mark = Files::Read(files / kCopyMark);
    if (!mark) return std::nullopt;
    const std::vector<std::string> lines = Strings::Split(*mark, '\n');
    if (lines.size() != 3 || lines[0] != TIMBERFALL_MARK_TEXT || lines[1].empty() || !lines[2].empty())
        return std::nullopt;
    GameCopy copy{NormalFolder(files), NormalFolder(files / lines[1])};
    // A mark copied anywhere else, or naming other programs, marks no copy.
    if (NormalFolder(Files::AssetFolderOf(copy.programs)) != copy.files) return std::nullopt;
    return copy;
}

DefaultFolder DefaultDataDir(const std::string& name, const GameCopy& game) {
    const fs::path usual = NormalFolder(DataHome() / name);
    const fs::path saves = NormalFolder(DataHome() / (name + "-saves"));
    const bool isUsualApart = !GameFilesAt(usual, game);
    if (isUsualApart && !HoldsASave(saves)) return {usual};
    if (const std::optional<fs::path> files = GameFilesAt(saves, game))
        throw RefusedStart(
            Refusal::FolderAmongGameFiles,
            fmt::format("cannot keep the saves in {} or {}: the game's own files {} are there; give --data-dir",
                        usual.string(), saves.string(), files->string()));
    if (isUsualApart && !IsThere(saves / kMovingIn)) return {saves};
    return {saves, usual};
}

void RefuseTheGamesFiles(const fs::path& folder, const GameCopy& game) {
    std::optional<fs::path> found = CopyAround(folder, game);
    // An install's prefix, which holds its programs and files.
    if (const std::optional<GameCopy> installed = GameCopy::MarkedAt(folder / "share/timberfall"); !found && installed)
        found = installed->files;
    if (found)
        throw RefusedStart(Refusal::FolderAmongGameFiles,
                           fmt::format("cannot use the data folder {}: the game's own files {} are there",
                                       folder.string(), found->string()));
}

void RefuseLongNames(const fs::path& folder) {
    const auto refuse = [&](const std::string& why) {
        throw RefusedStart(Refusal::FolderUnusable,
                           fmt::format("cannot use the data folder {}: {}", folder.string(), why));
    };
    // PATH_MAX counts the NUL at the end.
    constexpr size_t kLongest = PATH_MAX - 1 - 1 - kLongestFileName;
    if (folder.native().size() > kLongest)
        refuse(
            fmt::format("its name is {} bytes long, and may be {} at most, so that the name of each file in it keeps "
                        "within the system's {}",
                        folder.native().size(), kLongest, PATH_MAX - 1));
    for (const fs::path& part : folder)
        if (part.native().size() > NAME_MAX)
            refuse(fmt::format("the name {} is {} bytes long, and the system takes {} at most for one name",
                               part.string(), part.native().size(), NAME_MAX));
}

std::string WhyNotUsable(const fs::path& folder, int error) {
    const fs::path normal = NormalFolder(folder);
    fs::path way;
    for (const fs::path& name : normal) {
        way /= name;
        const std::string what = way == normal ? "it" : way.string();
        struct stat link {
        }, target{};
        if (lstat(way.c_str(), &link) != 0) {
            // The folder before it is one, and still took no new folder, as /proc takes none.
            if (errno == ENOENT && error == ENOENT)
                return fmt::format("{} takes no new folders", way.parent_path().string());
            break;
        }
        if (!S_ISLNK(link.st_mode)) {
            if (!S_ISDIR(link.st_mode)) return fmt::format("{} is {}, not a folder", what, KindOf(link.st_mode));
            continue;
        }
        std::error_code unread;
        const std::string to = fs::read_symlink(way, unread).string();
        if (stat(way.c_str(), &target) != 0)
            return errno == ELOOP ? fmt::format("{} is a link that leads round to itself", what)
                                  : fmt::format("{} is a link to nothing ({})", what, to);
        if (!S_ISDIR(target.st_mode))
            return fmt::format("{} is a link to {} ({}), not a folder", what, KindOf(target.st_mode), to);
    }
    switch (error) {
        case ENOENT: return "it takes no new files";
        case EACCES:
        case EPERM: return "permission denied";
        case EROFS: return "it lies on a read-only file system";
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        default: return std::strerror(error);
    }
}

void MoveEarlierSave(const fs::path& earlier, const fs::path& saves, const GameCopy& game) {
    // A game that still runs there, as one started before the install, keeps its save where it is.
    struct Lock {
        int file;
        ~Lock() {
            if (file >= 0) close(file);
        }
    } lock{open((earlier / "lock").c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)};
    if (lock.file >= 0 && flock(lock.file, LOCK_EX | LOCK_NB) != 0)
        throw RefusedStart(Refusal::AlreadyRunning, fmt::format("the game is already running on {}", earlier.string()));
    while (MoveEarlierSaveStep(earlier, saves, game)) {
    }
}

bool MoveEarlierSaveStep(const fs::path& earlier, const fs::path& saves, const GameCopy& game) {
    const fs::path movingIn = saves / kMovingIn;
    const std::vector<std::string> names = SaveNames(earlier, game);
    std::error_code error;
    if (names.empty()) {
        if (!IsThere(movingIn)) return false;
        // Once the save is out, its lock goes, and then the mark of the move.
        return fs::remove(earlier / "lock", error) || fs::remove(movingIn, error);
    }
    if (!IsThere(movingIn)) {
        if (HoldsASave(saves)) {
            Log::Error("the save in {} is left where it is, among the game's own files: {} holds the save in use",
                       earlier.string(), saves.string());
            return false;
        }
        // Made at once, with no draft that a cut could leave behind to pass for a save.
        const int file = open(movingIn.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
        if (file < 0 || close(file) != 0)
            throw RefusedStart(Refusal::FolderUnusable,
                               fmt::format("cannot move the save in {} to {}: {}", earlier.string(), saves.string(),
                                           WhyNotUsable(saves, errno)));
        return true;
    }
    fs::rename(earlier / names.front(), saves / names.front(), error);
    if (error)
        throw RefusedStart(Refusal::FolderUnusable,
                           fmt::format("cannot move the save in {} out of the game's folder, to {}: {}",
                                       earlier.string(), saves.string(), error.message()));
    return true;
}

}  // namespace platform
