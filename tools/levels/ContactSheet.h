// Many boards side by side on one SVG page, to see at a glance which are ugly or too much alike.
#pragma once

#include <string>
#include <vector>

#include "board/level/LevelData.h"

namespace levels {

struct SheetEntry {
    std::string caption;
    LevelData level;
};

std::string DrawContactSheet(const std::vector<SheetEntry>& entries, int columns);

}  // namespace levels
