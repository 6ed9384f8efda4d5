/*
 * Asks ICU for a region's name through a locale with no language, and takes an answer that merely
 * repeats the code, in either case, for no name.
 */
#include "platform/Countries.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/Strings.h"

std::optional<std::string> Countries::Name(const std::string& code, const std::string& language) {
    if (code.size() != 2) return std::nullopt;
    icu::UnicodeString shown;
    std::string name;
    icu::Locale("", code.c_str()).getDisplayCountry(icu::Locale(language.c_str()), shown).toUTF8String(name);
    // An unknown code comes back as it is.
    return Strings::EqualsIgnoreCase(name, code) ? std::nullopt : std::optional(name);
}
