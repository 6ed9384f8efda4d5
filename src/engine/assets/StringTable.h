// The game's texts in every language: all of assets/locales/*.json, merged.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

struct Locale {
    std::string_view code;
    // In its own language.
    std::string_view name;
};

namespace StringTable {

// Saves hold a place in this list, so its order is fixed.
inline constexpr std::array<Locale, 6> kLocales{
    {{"en", "English"}, {"es", "Español"}, {"pt", "Português"}, {"hi", "हिन्दी"}, {"ja", "日本語"}, {"zh", "中文"}}};

using Translations = std::array<std::string, kLocales.size()>;
using Entries = std::map<std::string, Translations, std::less<>>;

// Read once. Throws, naming the file and the key, for a missing language. Of two files with one key the first holds.
const Entries& All();
bool Has(std::string_view key);
// In the selected language. An unknown key is reported as a fault, and reads as itself.
std::string Lookup(std::string_view key);

int SelectedLocale();
// Throws for an index outside kLocales.
void SelectLocale(int index);
// After a different locale was selected.
Event<int>& LocaleChanged();

}  // namespace StringTable
