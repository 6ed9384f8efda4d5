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

struct DefaultFolder {
    std::filesystem::path folder;
    // A folder whose save, if it still holds one, belongs in `folder`: MoveEarlierSave, once the folder is locked.
    std::optional<std::filesystem::path> earlier;
};

// `name` under $XDG_DATA_HOME, unless that is, holds or lies in a copy of the game's files (the running one,
// `gameFolder`, or any other that the build or an install left there), as after an install into ~/.local, or into that
// folder itself; then, and whenever `name`-saves beside it already holds a save, that one. Throws RefusedStart where
// that too would share a folder with the game's files.
DefaultFolder DefaultDataDir(const std::string& name, const std::filesystem::path& gameFolder);

// Throws RefusedStart when `folder` is or lies in a copy of the game's files, is one's install prefix, or is, holds or
// lies in the running copy's files or programs.
void RefuseTheGamesFiles(const std::filesystem::path& folder);

// Why `folder` cannot be used, after `error` stopped its making or its first file: the first name on the way that is
// no folder, or a link to nothing, or what the error means for a folder.
std::string WhyNotUsable(const std::filesystem::path& folder, int error);

// Moves into `saves`, whose lock the caller holds, what `earlier` holds besides the game's files, taking `earlier`'s
// own lock first. Throws RefusedStart when a game still runs there or the move fails.
void MoveEarlierSave(const std::filesystem::path& earlier, const std::filesystem::path& saves);
// One step of it, each a single rename or file, so that a move cut short at any moment goes on at the next start. False
// once nothing is left to do. Where `saves` already holds a save of its own, the earlier one stays where it is.
bool MoveEarlierSaveStep(const std::filesystem::path& earlier, const std::filesystem::path& saves);

}  // namespace platform
