/*
 * Loads a wheel's prize table, draws a slot from it and pays the prize. A prize is either a
 * currency, added to the profile, or a skin, unlocked in the save. A skin that the player already
 * owns turns into coins. Grant pays at once, while AsGift describes the same payment as a gift, so
 * that a prize can be recorded before it is paid; the two must change together.
 */
#include "liveops/rewards/first_wheel/DataLuckyWheel.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/PerRun.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "ui/shell/UiController.h"

namespace {

constexpr char kGoldSource[] = "lucky_wheel";
constexpr char kTokenSource[] = "luck_wheel";

struct LoadedWheel {
    DataLuckyWheel data = DataLuckyWheel::Load("tables/first_wheel.json");
};

// The popup plays the reward's sound.
void Present(const RewardEndGame& reward) {
    GameManager::Instance()->uiController->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
}

void GrantSkin(TypeEquipment kind, const DataRewardLuckyWheel& slot) {
    PlayerDataManager& save = *PlayerDataManager::Instance();
    // An owned skin pays its coins with no popup, so the sound has to be played here.
    if (save.GetUnlockSkin(kind, slot.IdType)) {
        GameManager::Instance()->Profile().AddGold(slot.NumberCoinReplace, kGoldSource);
        return SoundManager::Instance()->PlaySoundReward();
    }
    Present({.Type = kind, .Id = slot.IdType});
    save.SetUnlockSkin(kind, slot.IdType);
    save.SetCollectionNotification(true, kind);
}

}  // namespace

std::optional<TypeEquipment> DataRewardLuckyWheel::SkinKind() const {
    switch (Type) {
        case TypeGift::HAT: return TypeEquipment::BG;
        case TypeGift::BOLT: return TypeEquipment::BOLT;
        case TypeGift::PET: return TypeEquipment::PANEL;
        default: return std::nullopt;
    }
}

void DataRewardLuckyWheel::Grant() const {
    if (const auto kind = SkinKind()) return GrantSkin(*kind, *this);
    Profile& wallet = GameManager::Instance()->Profile();
    // The popup's reward has no plain amount here, so the currency's amount travels in
    // NumberCoinReplace.
    const auto present = [this](TypeEquipment currency) { Present({.Type = currency, .NumberCoinReplace = Amount}); };
    switch (Type) {
        case TypeGift::GOLD: present(TypeEquipment::COIN); return wallet.AddGold(Amount, kGoldSource);
        case TypeGift::TOKEN: present(TypeEquipment::TOKEN); return wallet.AddToken(Amount, kTokenSource);
        case TypeGift::SEMI_TOKEN: present(TypeEquipment::SEMI_TOKEN); return wallet.AddSemiToken(Amount, kTokenSource);
        // Any other type pays nothing and shows nothing.
        default: return;
    }
}

DataElementGift DataRewardLuckyWheel::AsGift() const {
    const auto kind = SkinKind();
    if (!kind) return {Type, Amount};
    // Follows the same test as GrantSkin: an owned skin with a NumberCoinReplace of 500 becomes
    // 500 gold. The answer holds only until the skin's ownership changes.
    if (PlayerDataManager::Instance()->GetUnlockSkin(*kind, IdType)) return {TypeGift::GOLD, NumberCoinReplace};
    if (kind == TypeEquipment::BOLT) return {TypeGift::BOLT, IdType};
    return {kind == TypeEquipment::BG ? TypeGift::BG : TypeGift::PANEL, IdType};
}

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
    // Two draws: first an upper bound from the table, then a slot from 0 towards it. Low slots are
    // within reach of most bounds, but the highest need a 5, which is 3 of the 15 entries. The
    // bounds don't follow ListDataRewrds, so a change in the number of slots needs a change here
    // too.
    return Random::Range(0, Random::Pick(kBounds));
}
