// The names of the character game's figures.
#pragma once

#include <string>

namespace NameUtil {

// The same stored name as the profile's, but with a plain default.
std::string GetPlayerName();
void SetPlayerName(const std::string& name);

}  // namespace NameUtil
