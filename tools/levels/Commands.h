// The commands of the level tool. Each prints as it goes, and returns whether all went well.
#pragma once

#include <filesystem>
#include <vector>

#include "levels/Furnisher.h"
#include "levels/Motifs.h"

namespace levels {

// Level files. None stands for every board in the stage tables.
using Boards = std::vector<std::filesystem::path>;

bool Check(const Boards& boards, bool play);
// Stores in each file the first solution found that is proved in the game; a stored one is tried first.
bool Solve(const Boards& boards, uint64_t seed);
bool Rate(const Boards& boards, int games);
bool Sheet(const Boards& boards, const std::filesystem::path& svg, int columns);
bool Generate(const MotifOptions& options, uint64_t seed, const std::filesystem::path& output);
bool FurnishFile(const std::filesystem::path& drawing, const Furnishing& furnishing, uint64_t seed,
                 const std::filesystem::path& output);

}  // namespace levels
