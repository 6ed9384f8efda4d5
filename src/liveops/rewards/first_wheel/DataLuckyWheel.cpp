#include "liveops/rewards/first_wheel/DataLuckyWheel.h"

#include "engine/scene/PerRun.h"
#include "platform/Json.h"
#include "platform/Random.h"

namespace {

struct LoadedWheel {
    DataLuckyWheel data = DataLuckyWheel::Load("tables/first_wheel.json");
};

}  // namespace

void DataRewardLuckyWheel::Fields(JsonFields& f) {
    f.Required("Type", Type);
    f("IdType", IdType);
    f("Amount", Amount);
    f("NumberCoinReplace", NumberCoinReplace);
}

const DataLuckyWheel& DataLuckyWheel::Get() {
    return PerRun<LoadedWheel>().data;
}

DataLuckyWheel DataLuckyWheel::Load(std::string_view asset) {
    const Json table = Json::LoadAsset(asset);
    DataLuckyWheel data{table.Get("NumberSpinDaily", 0)};
    table["ListDataRewrds"].ReadInto(data.ListDataRewrds);
    for (const Json& prize : table["ListDataReceiveFrees"].Items()) {
        data.ListDataReceiveFrees.push_back({prize["Type"].As<TypeEquipment>(), prize.Get("Id", 0),
                                             prize["NumberWin"].AsInt(), prize.Get("NumberCoinReplace", 0)});
    }
    return data;
}

int DataLuckyWheel::GetIdLuckyWheel() {
    constexpr int kBounds[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 4, 5, 0, 2, 4, 5};
    return Random::Range(0, Random::Pick(kBounds));
}
