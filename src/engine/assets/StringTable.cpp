/*
 * Merges the locale files into one table at the first use, and answers lookups from it in the
 * locale held by PerRun<Selection>.
 */
#include "engine/assets/StringTable.h"

#include <fmt/format.h>

#include "engine/render/TextLayout.h"
#include "engine/scene/Faults.h"
#include "engine/scene/PerRun.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace StringTable {
namespace {

struct Selection {
    int locale = 0;
    Event<int> changed;
};

Translations ReadTranslations(const Json& entry) {
    Translations texts;
    for (size_t i = 0; i < kLocales.size(); ++i) {
        const Json text = entry[kLocales[i].code];
        // One missing language fails the whole load, so Lookup can index any entry by locale
        // without a check.
        if (text.IsNull()) text.Fail("is missing");
        texts[i] = text.AsString();
    }
    return texts;
}

Entries Load() {
    Entries entries;
    for (const std::string& file : Files::ListAssets("locales"))
        for (const auto& [key, entry] : Json::LoadAsset(file).Members()) entries.emplace(key, ReadTranslations(entry));
    return entries;
}

}  // namespace

const Entries& All() {
    // If Load throws, the static stays uninitialised and the next call reads the files again.
    static const Entries entries = Load();
    return entries;
}

bool Has(std::string_view key) {
    return All().contains(key);
}

std::string Lookup(std::string_view key) {
    if (const auto found = All().find(key); found != All().end()) return found->second[SelectedLocale()];
    Faults::Report("StringTable", fmt::format("no text has the key \"{}\"", key));
    return std::string(key);
}

int SelectedLocale() {
    return PerRun<Selection>().locale;
}

void SelectLocale(int index) {
    if (index < 0 || index >= std::ssize(kLocales)) throw std::out_of_range(fmt::format("no locale {}", index));
    TextLayout::PreferChineseForms(kLocales[index].code == "zh");
    // The new index is stored before the event goes out, so a listener that calls Lookup already
    // gets the new language.
    if (std::exchange(PerRun<Selection>().locale, index) != index) LocaleChanged().Emit(index);
}

Event<int>& LocaleChanged() {
    return PerRun<Selection>().changed;
}

}  // namespace StringTable
