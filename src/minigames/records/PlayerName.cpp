#include "minigames/records/PlayerName.h"

#include "platform/Prefs.h"
#include "platform/Strings.h"
#include "progress/profile/ProfileHelper.h"
#include "ui/localization/LocalizationHelper.h"

namespace NameUtil {

std::string GetPlayerName() {
    const std::string name = Prefs::GetString("_PlayerName");
    return Strings::IsBlank(name) ? LocalizationHelper::LocalizedString("Character/You") : name;
}

void SetPlayerName(const std::string& name) {
    ProfileHelper::SetPlayerName(name);
}

}  // namespace NameUtil
