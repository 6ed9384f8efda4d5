// Reading and writing level files as an author sees them: in cells, and laid out for a text editor.
#pragma once

#include <filesystem>

#include "levels/Rehearsal.h"
#include "platform/Json.h"

namespace levels {

// Both throw, naming the file.
Json ReadLevelFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

// The fields in the order of the format's description, on lines of a readable length.
std::string FormatLevel(const Json& level);

// [x, y], to a hundredth of a cell.
Json CellPair(Vec2 cells);
Json Hundredths(float value);
// A point of the loaded level, which is centred and in world units, in the cells of its file.
Vec2 ToFileCells(const Json& file, const LevelData& level, Vec2 point);

void StoreSolution(Json& file, LevelData level, const Solution& solution);

}  // namespace levels
