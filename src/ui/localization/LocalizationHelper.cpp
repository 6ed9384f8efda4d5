#include "ui/localization/LocalizationHelper.h"

#include "engine/assets/StringTable.h"

std::string Nimbrel::Localization::LocalizationHelper::LocalizedString(std::string_view key) {
    return StringTable::Lookup(key);
}
