/*
 * Fetches texts from StringTable by key, and builds the level caption by upper-casing the
 * looked-up word before the number is appended.
 */
#include "ui/localization/LocalizationHelper.h"

#include "engine/assets/StringTable.h"

namespace Nimbrel::Localization::LocalizationHelper {

std::string LocalizedString(std::string_view key) {
    return StringTable::Lookup(key);
}

std::string LevelCaption(int level) {
    return fmt::format("{} {}", Strings::ToUpper(LocalizedString("Lobby/Level")), level);
}

}  // namespace Nimbrel::Localization::LocalizationHelper
