// The name of the character game's hero. The other figures' names are in character/NameUtil.h.
#pragma once

#include <string>

namespace NameUtil {

// The same stored name as the profile's, but with a plain default: "You" in the player's language.
std::string GetPlayerName();
void SetPlayerName(const std::string& name);

}  // namespace NameUtil
