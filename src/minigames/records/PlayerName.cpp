#include "minigames/records/PlayerName.h"

#include "platform/Prefs.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/localization/LocalizationHelper.h"

namespace NameUtil {

std::string GetPlayerName() {
    return Prefs::GetString("_PlayerName", LocalizationHelper::LocalizedString("Character/You"));
}

void SetPlayerName(const std::string& name) {
    ProfileHelper::SetPlayerName(name);
}

}  // namespace NameUtil
