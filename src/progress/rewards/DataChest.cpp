/*
 * Loads the table of chests and pays out bundles of gifts. ClaimChest hands each gift to Grant,
 * which picks a helper by the gift's type; the helpers write to the wallet, the save or the
 * scene's statistics, and some then tell listeners through EventBroker. A chest within a bundle
 * leads through GrantChest back into Grant, and this recursion ends because FromJson accepts only
 * references to earlier chests. The placement travels along to name the source of what is earned.
 */
#include "progress/rewards/DataChest.h"

#include <algorithm>

#include "board/boosters/SkillManager.h"
#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "core/save/GrantedPeriod.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "liveops/rewards/piggy_bank/PiggyDataController.h"
#include "monetisation/ads/AdManager.h"
#include "monetisation/ads/NimbrelAdManager.h"
#include "monetisation/analytics/Analytics.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "progress/lives/LivesHelper.h"
#include "progress/profile/ProfileHelper.h"
#include "progress/rewards/EnumUti.h"
#include "progress/rewards/RandomSkin.h"

namespace {

PlayerDataManager& Save() {
    return *PlayerDataManager::Instance();
}
Profile& Wallet() {
    return GameManager::Instance()->Profile();
}
void PlayRewardSound() {
    SoundManager::Instance()->PlaySoundReward();
}

// A period that has run out starts again now. Its end is a moment in UTC.
DateTime Extended(const char* fromKey, DateTime end, const DataElementGift& gift) {
    return GrantedPeriod::Extend(fromKey, end, gift.Period());
}

void GrantSkin(TypeEquipment kind, int amount, const std::string& placement) {
    // For a skin the amount is no count: it is the id of the skin, or the mark for a random one.
    const int id = amount == DataElementGift::kRandomSkin ? RandomSkin::Take(kind) : amount;
    // A negative id means that there is no skin to give, so the player gets gold in its place.
    if (id < 0) {
        Wallet().AddGold(RandomSkin::kGoldInstead, placement);
        PlayRewardSound();
        return;
    }
    Save().SetUnlockSkin(kind, id);
    Save().SetCollectionNotification(true, kind);
    PlayRewardSound();
    // Sent last, so that listeners that redraw on it, such as the lobby's portrait, find the save
    // already changed.
    EventBroker::Instance()->EmitPlayerEquipSkin();
}

void GrantBooster(Booster booster, int amount, const std::string& placement) {
    SkillManager::SetSkillTurn(booster, SkillManager::GetSkillTurn(booster) + amount);
    Analytics::LogEarnCurrency(static_cast<float>(amount), placement, "Booster" + EnumName(booster));
    PlayRewardSound();
}

void GrantNoAds(const DataElementGift& gift) {
    Save().SetExpireNoAdsDate(Extended(GrantedPeriod::kNoAds, Save().GetExpireNoAdsDate(), gift));
    NimbrelAdManager::LoadBannerAds(false);
    // A gift that lasts exactly as long as one of the timed packs also sets the expiry date of
    // that pack.
    for (const auto& [days, pack] : PlayerDataManager::kTimedPacksByDays)
        if (gift.duration == days) Save().SetExpireVipPackDate(pack, DateTime::Now().AddDays(days));
    AdManager::Instance()->HideBanner(1);
}

void GrantBonusSeconds(int seconds) {
    Statistic::SetField(Statistic::time_bonus_second, Statistic::GetField(Statistic::time_bonus_second) + seconds,
                        Statistic::Mode::InScene);
    // Sent after the field is written, so that a listener reads the new total: 10 seconds held and
    // 15 won make 25.
    EventBroker::Instance()->EmitSetTimeBonusEvent();
    PlayRewardSound();
}

void GrantAutoBreakOff(const DataElementGift& gift) {
    PlayRewardSound();
    const TimeBonusData saved = Save().GetAutoBreakOffData();
    // Added in 64 bits and then clamped, so a full counter stays at 2147483647 instead of wrapping
    // round, and a negative amount cannot take it below 0.
    const int bars = static_cast<int>(std::clamp<int64_t>(int64_t{saved.Amount} + gift.amount, 0, INT32_MAX));
    // With a duration the total is saved together with its end. Without one it goes to the
    // statistics of the scene, and the saved data stays as it is.
    if (gift.duration != 0) {
        Save().SetAutoBreakOffData(Extended(GrantedPeriod::kAutoBreakOff, saved.ExpireTime, gift), bars);
    } else {
        Statistic::SetField(Statistic::auto_break_off, bars, Statistic::Mode::InScene);
    }
}

void GrantLivesPeriod(const DataElementGift& gift) {
    // Without the lives system the gift has no effect, and no sound is played for it either.
    if (!LivesHelper::IsUseLive()) return;
    PlayRewardSound();
    if (gift.type == TypeGift::TIME_IMMORTAL) {
        LivesHelper::SetTimeEndImmortal(Extended(GrantedPeriod::kImmortal, LivesHelper::TimeEndImmortal(), gift));
    } else {
        // Grant sends only two types here, so this branch is LIVE_PREMIUM. A further type would
        // need a branch of its own.
        LivesHelper::SetTimeEndPremium(Extended("", LivesHelper::TimeEndPremium(), gift));
    }
}

void GrantPiggyEarn(int amount) {
    using Nimbrel::Reward::PiggyBank::PiggyDataController;
    if (!PiggyDataController::IsAvailable()) return;
    PiggyDataController::Instance()->AddBankValue(static_cast<float>(amount));
    Statistic::SetField(Statistic::piggy_earn_in_streak, 1, Statistic::Mode::InScene);
}

void Grant(const DataElementGift& gift, const std::string& placement);

void GrantChest(int index, const std::string& placement) {
    const InfoPackage* chest = DataChest::Get().Find(index);
    // An unknown index costs only this gift; the rest of the bundle is still granted.
    if (!chest) return Log::Warning("There is no chest {} to give for {}", index, placement);
    for (const DataElementGift& gift : chest->listRewardPack) Grant(gift, placement);
}

void Grant(const DataElementGift& gift, const std::string& placement) {
    // Skins and boosters are spread over several gift types, which EnumUti maps to their kinds.
    // They are dealt with before the switch, so it has no cases for them.
    if (const auto kind = EnumUti::GiftToSkin(gift.type)) return GrantSkin(*kind, gift.amount, placement);
    if (const auto booster = EnumUti::GiftToBooster(gift.type)) return GrantBooster(*booster, gift.amount, placement);
    switch (gift.type) {
        case TypeGift::GOLD: Wallet().AddGold(gift.amount, placement); return PlayRewardSound();
        case TypeGift::TOKEN: Wallet().AddToken(gift.amount, placement); return PlayRewardSound();
        case TypeGift::SEMI_TOKEN: Wallet().AddSemiToken(gift.amount, placement); return PlayRewardSound();
        case TypeGift::CHEST: return GrantChest(gift.amount, placement);
        case TypeGift::REMOVE_ADS: return GrantNoAds(gift);
        case TypeGift::TIME_BONUS:
            return Save().SetExpireTimeBonusDate(
                Extended(GrantedPeriod::kTimeBonus, Save().GetExpireTimeBonusDate(), gift), gift.amount);
        case TypeGift::TIME_BONUS_SECOND: return GrantBonusSeconds(gift.amount);
        case TypeGift::AUTO_BREAK_OFF: return GrantAutoBreakOff(gift);
        case TypeGift::PIGGY_EARN: return GrantPiggyEarn(gift.amount);
        case TypeGift::AVA_FRAME:
            // The amount is the number of the frame. It is stored before the event, on which the
            // avatars redraw.
            ProfileHelper::SetPlayerAvatarFrame(gift.amount);
            return EventBroker::Instance()->EmitPlayerEquipSkin();
        case TypeGift::TIME_IMMORTAL:
        case TypeGift::LIVE_PREMIUM: return GrantLivesPeriod(gift);
        default: return;  // The rest can only be bought, and the store grants them.
    }
}

struct LoadedChests {
    DataChest chests = DataChest::FromJson(Json::LoadAsset("tables/chests.json"));
};

}  // namespace

const DataChest& DataChest::Get() {
    return PerRun<LoadedChests>().chests;
}

DataChest DataChest::FromJson(const Json& json) {
    DataChest chests;
    for (const Json& entry : json.Items()) {
        InfoPackage pack = InfoPackage::FromJson(entry["gifts"]);
        // The chest being read joins the list only after this check, so Find knows just the ones
        // before it. Entry 2 may hold chests 0 and 1, but neither itself nor entry 3, and so no
        // chest can contain itself by a detour.
        for (const DataElementGift& gift : pack.listRewardPack)
            if (gift.type == TypeGift::CHEST && !chests.Find(gift.amount))
                entry["gifts"].Fail("may only hold earlier chests");
        // Both lists grow together, so an index means the same chest in each.
        chests.listRewardChests.push_back(std::move(pack));
        chests.ChestIcons.emplace_back(entry["icon"].AsString());
    }
    return chests;
}

const InfoPackage* DataChest::Find(int index) const {
    // Null for a negative index or one past the end. The pointer leads into the list, so it holds
    // only while the list is not changed.
    return index >= 0 && index < std::ssize(listRewardChests) ? &listRewardChests[index] : nullptr;
}

void DataChest::ClaimChest(const InfoPackage& pack, const std::string& placement) {
    // Once for the whole bundle and before its first grant. Chests inside it go through Grant and
    // not through here, so their random skins belong to the same claim.
    RandomSkin::BeginClaim();
    // A copy, since a listener of a grant may change the caller's bundle.
    for (const DataElementGift& gift : std::vector(pack.listRewardPack)) Grant(gift, placement);
}
