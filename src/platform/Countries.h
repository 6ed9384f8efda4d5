// Countries' names in the player's language.
#pragma once

#include <optional>
#include <string>

namespace Countries {

// `code` is of two letters, `language` such as "pt". Nothing for a code that is no country's.
std::optional<std::string> Name(const std::string& code, const std::string& language);

}  // namespace Countries
