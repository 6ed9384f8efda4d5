/*
 * Loads the country table into three parallel lists and names a country in the player's language,
 * falling back on the name in the table.
 */
#include "progress/catalog/FlagData.h"

#include "engine/assets/StringTable.h"
#include "engine/scene/PerRun.h"
#include "platform/Countries.h"
#include "platform/Json.h"

FlagData::FlagData() {
    // Each row starts with a code and a name. The three lists must grow together, since one index
    // serves them all.
    for (const Json& country : Json::LoadAsset("tables/flags.json").Items()) {
        flags.emplace_back("flags/" + country[0].AsString());
        codes.push_back(country[0].AsString());
        names.push_back(country[1].AsString());
    }
}

std::string FlagData::NameOf(int country) const {
    constexpr int kEarth = 0;
    if (country == kEarth) return StringTable::Lookup("Profile/Earth");
    const std::string language(StringTable::kLocales[StringTable::SelectedLocale()].code);
    // at() throws std::out_of_range for an index beyond the table.
    return Countries::Name(codes.at(country), language).value_or(names.at(country));
}

const FlagData& FlagData::Get() {
    return PerRun<FlagData>();
}
