/*
 * Finishes a sale without its screen by doing that screen's share from stored state. SetBonus
 * keeps the extra gift in Prefs, so that it outlives a restart; Finish books the pack, claims that
 * gift and clears it. The pack's id then decides what else is granted: a flash sale's claim, a
 * spin of the wheel or an endless offer's reward.
 */
#include "monetisation/store/LatePurchase.h"

#include "core/flow/GameManager.h"
#include "liveops/rewards/endless_offers/EndlessOffersHelper.h"
#include "liveops/rewards/lucky_wheel/UILuckyWheel.h"
#include "monetisation/sales/FlashSaleHelper.h"
#include "monetisation/store/ElementPackIap.h"
#include "platform/Prefs.h"
#include "progress/rewards/DataChest.h"
#include "ui/shell/UiController.h"

namespace LatePurchase {
namespace {

constexpr char kBonusKey[] = "PurchaseBonus";

void Give(const InfoPackage& reward, const std::string& placement) {
    DataChest::ClaimChest(reward, placement);
    GameManager::Instance()->uiController->OpenPopupOpenChest(reward, false);
}

void GiveSpin() {
    const auto wheel = Nimbrel::Reward::LuckyWheel::DataLuckyWheel::Load();
    const InfoPackage& slot = wheel.ListDataRewardsIap[wheel.GetIdLuckyWheelRatio(true)];
    Give(InfoPackage::Of({wheel.PrizeOf(slot)}), "spin_wheel");
}

void GiveEndlessOffer(IdPack pack) {
    using namespace Nimbrel::Reward::EndlessOffers;
    const EndlessOffersData chain = EndlessOffersData::Load();
    // The chain has begun again if a new week has.
    const OfferData& open = chain.At(EndlessOffersHelper::GetCurrentMilestone());
    if (open.IdPack == pack) {
        // `open` was picked before this step, so the reward given next is still that of the offer
        // paid for.
        EndlessOffersHelper::IncreaseCurrentMilestone();
        return Give(open.Reward, "endless_offer_claim");
    }
    // The chain stands at another offer, so the sold one is found by its pack and given without
    // moving the milestone.
    const auto sold = std::ranges::find(chain.OfferDatas, pack, &OfferData::IdPack);
    if (sold != chain.OfferDatas.end()) Give(sold->Reward, "endless_offer_claim");
}

}  // namespace

void SetBonus(const std::optional<DataElementGift>& gift) {
    gift ? Prefs::SetRecord(kBonusKey, InfoPackage::Of({*gift})) : Prefs::DeleteKey(kBonusKey);
}

void Finish(IdPack pack) {
    ElementPackIap::BookPurchase(pack);
    if (const auto bonus = Prefs::GetRecord<InfoPackage>(kBonusKey)) DataChest::ClaimChest(*bonus, "iap_bonus");
    // Cleared once claimed, or the next late payment would grant the same gift again.
    SetBonus({});
    if (pack == IdPack::FLASH_SALE) FlashSaleHelper::ClaimPurchase();
    if (pack == IdPack::LUCKY_SPIN_PREMIUM) GiveSpin();
    if (pack >= IdPack::ENDLESS_OFFER_1 && pack <= IdPack::ENDLESS_OFFER_5) GiveEndlessOffer(pack);
}

}  // namespace LatePurchase
