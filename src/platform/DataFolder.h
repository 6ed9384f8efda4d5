// The player's data folder: where it lies by default, which folders cannot be one and why, and the move of a save that
// an earlier start kept among the game's files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Absolute, with no "." or "..", nor a slash at the end. A ".." above the root stays at the root, as the system takes
// it, and a link on the way is not followed.
std::filesystem::path NormalFolder(const std::filesystem::path& folder);

// A copy of the game: its own files, and the folder of its programs, which look for them in ../share/timberfall.
struct GameCopy {
    std::filesystem::path files;
    std::filesystem::path programs;

    // The copy that runs, whether or not its mark is there.
    static GameCopy Running();
    // The copy whose files are `files`: where the mark that only the build and the install write stands there, and
    // names programs that look for their files in `files`. A file that anyone could have marks nothing.
    static std::optional<GameCopy> MarkedAt(const std::filesystem::path& files);
};

// The name of the mark beside each copy's files.
extern const char* const kCopyMark;

struct DefaultFolder {
    std::filesystem::path folder;
    // A folder whose save, if it still holds one, belongs in `folder`: MoveEarlierSave, once the folder is locked.
    std::optional<std::filesystem::path> earlier;
};

// `name` under $XDG_DATA_HOME, unless that is, holds or lies in a copy of the game's files or programs (the running
// one, `game`, or any other that a mark makes known), as after an install into ~/.local, or into that folder itself;
// then, and whenever `name`-saves beside it already holds a save, that one. Throws RefusedStart where that too would
// share a folder with a copy.
DefaultFolder DefaultDataDir(const std::string& name, const GameCopy& game);

// Throws RefusedStart when `folder` is or lies in a copy's files or programs, is one's install prefix, or holds the
// running copy's files or programs.
void RefuseTheGamesFiles(const std::filesystem::path& folder, const GameCopy& game);

// Throws RefusedStart when the name of `folder`, or of a folder on the way, is longer than the system takes: the whole
// with room for the names of the game's files in it.
void RefuseLongNames(const std::filesystem::path& folder);

// Why `folder` cannot be used, after `error` stopped its making or its first file: the first name on the way that is
// no folder, or a link to nothing, or what the error means for a folder.
std::string WhyNotUsable(const std::filesystem::path& folder, int error);

// Moves into `saves`, whose lock the caller holds, what `earlier` holds besides the files of the game's copies,
// taking `earlier`'s own lock first. Throws RefusedStart when a game still runs there or the move fails.
void MoveEarlierSave(const std::filesystem::path& earlier, const std::filesystem::path& saves, const GameCopy& game);
// One step of it, each a single rename or file, so that a move cut short at any moment goes on at the next start. False
// once nothing is left to do. Where `saves` already holds a save of its own, the earlier one stays where it is.
bool MoveEarlierSaveStep(const std::filesystem::path& earlier, const std::filesystem::path& saves,
                         const GameCopy& game);

}  // namespace platform
