// The player's data folder and the game's assets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Files {

using Path = std::filesystem::path;

// A file in the data folder. Throws for a name that would lead out of it.
Path DataPath(std::string_view name);
// <program>/../share/timberfall, where the game's own files lie. Needs no device.
const Path& AssetFolder();
// A file in the AssetFolder, such as "tables/shop.json".
Path AssetPath(std::string_view name);
// The sorted names of the files in an asset folder, each ready for AssetPath ("locales/pause.json").
std::vector<std::string> ListAssets(std::string_view folder);
// Throws, naming the file, when it cannot be read.
std::string ReadAsset(std::string_view name);

bool Exists(const Path& path);
// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const Path& path);
// Writes, syncs and renames, making folders as needed. On failure it logs, keeps the old file and returns false.
bool Replace(const Path& path, std::string_view contents);
// Keeps a damaged file as "<name>.damaged", numbered if that is taken.
bool MoveAside(const Path& path);
bool Remove(const Path& path);

}  // namespace Files
