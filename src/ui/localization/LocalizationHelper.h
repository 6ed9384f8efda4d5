// The texts that code builds, in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "platform/Strings.h"

namespace Nimbrel::Localization::LocalizationHelper {

// An unknown key is reported as a fault, and reads as itself.
std::string LocalizedString(std::string_view key);

// "LEVEL 12"
std::string LevelCaption(int level);

// With {0}, {1}, ... filled in.
template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
    return Strings::Format(LocalizedString(key), args...);
}

}  // namespace Nimbrel::Localization::LocalizationHelper

namespace LocalizationHelper = Nimbrel::Localization::LocalizationHelper;
