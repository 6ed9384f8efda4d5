/*
 * Looks gift and pack kinds up in small constant tables, and builds the doubled form of a bundle.
 * IsDoublable and GetDoublePackage share one test, Doubles, so they agree on what changes. One
 * table of pairs answers both directions between boosters and gift kinds.
 */
#include "progress/rewards/EnumUti.h"

#include <algorithm>

namespace EnumUti {
namespace {

constexpr std::pair<Booster, TypeGift> kBoosterGifts[] = {
    {Booster::RemovePin, TypeGift::REMOVEPIN}, {Booster::AddHole, TypeGift::ADDHOLE},
    {Booster::Undo, TypeGift::UNDO},           {Booster::Replay, TypeGift::REPLAY},
    {Booster::BreakOff, TypeGift::BREAK_OFF},
};

// A kind added here changes both IsDoublable and GetDoublePackage. Timed gifts, skins, frames and
// chests are absent: twice an id would name another item.
bool Doubles(const DataElementGift& gift) {
    using enum TypeGift;
    constexpr TypeGift kinds[] = {GOLD, REMOVEPIN, UNDO, TOKEN, ADDHOLE, BREAK_OFF, SEMI_TOKEN};
    return std::ranges::count(kinds, gift.type) > 0;
}

}  // namespace

bool IsCurrencyPack(IdPack pack) {
    using enum IdPack;
    constexpr IdPack packs[] = {ONE,      HEAP,      PACK,      CLOTH_SACK,  IRON_CASE,     GOLDEN,
                                SEMI_ONE, SEMI_HEAP, SEMI_PACK, GOLDEN_SALE, IRON_CASE_SALE};
    return std::ranges::count(packs, pack) > 0;
}

bool IsDoublable(const InfoPackage& pack) {
    return std::ranges::any_of(pack.listRewardPack, Doubles);
}

// Works on a copy, so the caller's bundle stays as it was, and the result has no name. GOLD 100
// with REPLAY 1 becomes GOLD 200 with REPLAY 1.
InfoPackage GetDoublePackage(const InfoPackage& pack) {
    InfoPackage doubled = InfoPackage::Of(pack.listRewardPack);
    for (DataElementGift& gift : doubled.listRewardPack)
        if (Doubles(gift)) gift = {gift.type, gift.amount * 2};
    return doubled;
}

// GOLD is in no pair of the table, so that result can't be mistaken for a real match.
TypeGift BoosterToGift(Booster booster) {
    for (const auto& [kind, gift] : kBoosterGifts)
        if (kind == booster) return gift;
    return TypeGift::GOLD;
}

std::optional<Booster> GiftToBooster(TypeGift type) {
    for (const auto& [kind, gift] : kBoosterGifts)
        if (gift == type) return kind;
    return std::nullopt;
}

std::optional<TypeEquipment> GiftToSkin(TypeGift type) {
    switch (type) {
        case TypeGift::BOLT: return TypeEquipment::BOLT;
        case TypeGift::BG: return TypeEquipment::BG;
        case TypeGift::PANEL: return TypeEquipment::PANEL;
        case TypeGift::BAR_THEME: return TypeEquipment::BAR_THEME;
        default: return std::nullopt;
    }
}

}  // namespace EnumUti
