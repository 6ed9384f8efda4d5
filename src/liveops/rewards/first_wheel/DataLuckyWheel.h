// The first wheel's slots and free skins. The daily challenge's reward track is a table of the same form.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "progress/rewards/InfoPackage.h"
#include "progress/rewards/RewardEndGame.h"
#include "progress/rewards/TypeGift.h"

class JsonFields;

struct DataRewardLuckyWheel {
    // A currency, or a skin: HAT stands for a background and PET for a panel.
    TypeGift Type = TypeGift::GOLD;
    int IdType = 0;
    int Amount = 0;
    // Paid in place of a skin that the player owns.
    int NumberCoinReplace = 0;

    // Empty for a currency.
    std::optional<TypeEquipment> SkinKind() const;
    // Pays it, and shows it in the reward popup.
    void Grant() const;
    // What Grant would pay now.
    DataElementGift AsGift() const;

    void Fields(JsonFields& f);
};

struct DataLuckyWheel {
    int NumberSpinDaily = 0;
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    // Each is earned at its NumberWin.
    std::vector<RewardEndGame> ListDataReceiveFrees;

    // The wheel's own table.
    static const DataLuckyWheel& Get();
    static DataLuckyWheel Load(std::string_view asset);
    // Draws a slot. The earlier ones are far likelier, and the last never comes.
    static int GetIdLuckyWheel();
};
