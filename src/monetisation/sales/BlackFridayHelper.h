// The rules and the saved state of the Black Friday sale.
#pragma once

#include <map>
#include <string>

#include "monetisation/store/IdPack.h"
#include "platform/DateTime.h"

class JsonFields;

namespace SaleDateHelper {

// Local midnight.
DateTime TimeEndBlackFriday();
int LevelActiveSale();

}  // namespace SaleDateHelper

namespace Nimbrel::ShopIAP::BlackFriday {

struct DataBlackFriday {
    // Purchases left.
    std::map<IdPack, int> AvailableSale;
    std::string TimeFreeReset;

    DateTime GetTimeFreeReset() const;
    void Fields(JsonFields& f);
};

namespace BlackFridayHelper {

inline constexpr char EVENT_CHANGE_DATA_BLACK_FRIDAY[] = "change_data_black_friday";
inline constexpr IdPack ListIdPackBlackFriday[] = {IdPack::PUZZLE_EXPERT_SALE, IdPack::PUZZLE_ACE_SALE,
                                                   IdPack::PUZZLE_MASTER_SALE};

using SaleDateHelper::LevelActiveSale;
using SaleDateHelper::TimeEndBlackFriday;
int MAX_BUY_SESSION();

// Before the end, and from the level after the one that shows the lobby's button.
bool IsOntimeEvent();
bool IsAvailableOffer();
// Nothing was bought since the last refresh.
bool IsNewOffer();

// Creates or repairs the record if need be. Time moves the reset time, but only a refresh renews the counts.
DataBlackFriday GetBlackFridayData();
void SetBlackFridayData(const DataBlackFriday& data);
int GetValueAvailable(IdPack pack);
void SetValueAvailable(IdPack pack, int value);
DateTime TimeFreeReset();
void SetTimeFreeReset(DateTime time);
void RefreshOfferBlackFriday();

}  // namespace BlackFridayHelper
}  // namespace Nimbrel::ShopIAP::BlackFriday

namespace BlackFridayHelper = Nimbrel::ShopIAP::BlackFriday::BlackFridayHelper;
