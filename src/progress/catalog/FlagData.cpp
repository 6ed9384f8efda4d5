#include "progress/catalog/FlagData.h"

#include "engine/scene/PerRun.h"
#include "platform/Json.h"

FlagData::FlagData() {
    for (const Json& country : Json::LoadAsset("tables/flags.json").Items()) {
        flags.emplace_back("flags/" + country[0].AsString());
        names.push_back(country[1].AsString());
    }
}

const FlagData& FlagData::Get() {
    return PerRun<FlagData>();
}
