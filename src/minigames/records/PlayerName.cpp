/*
 * Reads and writes the hero's name through the profile, with a localized default that is looked up
 * on each call and never stored.
 */
#include "minigames/records/PlayerName.h"

#include "progress/profile/ProfileHelper.h"
#include "ui/localization/LocalizationHelper.h"

namespace NameUtil {

std::string GetPlayerName() {
    const std::string name = ProfileHelper::StoredPlayerName();
    return name.empty() ? LocalizationHelper::LocalizedString("Character/You") : name;
}

void SetPlayerName(const std::string& name) {
    ProfileHelper::SetPlayerName(name);
}

}  // namespace NameUtil
