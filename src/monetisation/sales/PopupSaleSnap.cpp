/*
 * Shows one of two pack pages, by whether the player is a buyer, and pays a bonus when a pack is
 * bought there. Build creates both pages hidden, and OnEnable picks, shows and fills one.
 * SetupBonus hands the gift to both buy buttons and to the tag in the corner. A successful
 * purchase on either page calls ClaimBonus, which pays the gift that was stored last.
 */
#include "monetisation/sales/PopupSaleSnap.h"

#include "core/config/PlayerSegmentation.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "monetisation/sales/PriceLabels.h"
#include "monetisation/shop/FillPackIap.h"
#include "monetisation/shop/PackLook.h"
#include "monetisation/store/ElementPackIap.h"
#include "progress/rewards/DataChest.h"
#include "progress/rewards/PopupOpenChest.h"
#include "ui/shell/UiController.h"

namespace Nimbrel::PopupSale {

void PopupSaleSnap::Build() {
    const kit::Box box(*this);
    // This order must match Page, whose value is the index into listPacks: MEGA_PACK is 1 and
    // finds MEGA_BUNDLE.
    for (const IdPack pack : {IdPack::STARTER_PACK, IdPack::MEGA_BUNDLE}) {
        listPacks.push_back(box.Add<FillPackIap>("Page", GetNode().Size(), pack).Hidden());
        listPacks.back()->btnPurchase->purchaseSuccess.Add(this, &PopupSaleSnap::ClaimBonus);
    }

    FillPackIap& starter = *listPacks.front();
    auto& replace = starter.GetNode().Add<Screw::Mechanics::ReplacePackageOnLevel>();
    replace.package = starter.btnPurchase;
    // The lobby asks the lower price from the first stage on.
    replace.level = 1;
    // The struck price is that of idBegin, while the button sells idEnd.
    replace.idBegin = IdPack::STARTER_PACK_BEGIN;
    replace.idEnd = IdPack::STARTER_PACK;
    replace.txtSlash = shop_parts::StruckPrice(kit::Box(*this, starter.btnPurchase->GetNode()), 36).Top(-22);

    const auto tag = box.Icon("shop/burst_gold", 190).TopLeft(60, 24).Hidden();
    bonusTag_ = tag;
    bonusPrize = tag.Add<ItemChallengePrize>("Bonus", {96, 110}).At(0, -14);
    tag.Label("Sale/Bonus", {.size = 30, .width = 120, .outline = kit::Wood}).At(0, 48);
}

PopupSaleSnap::Page PopupSaleSnap::GetRecommendPack() {
    const bool isBuyer = PlayerSegmentation::GetPlayerType() == PlayerSegmentation::PlayerType::BUYER;
    return isBuyer ? Page::MEGA_PACK : Page::STARTER_PACK;
}

void PopupSaleSnap::OnEnable() {
    currentPage = GetRecommendPack();
    // The recommendation can differ from the last opening, so both pages are hidden before one is
    // shown.
    for (const auto& page : listPacks) page->SetActive(false);
    FillPackIap& page = *listPacks.at(static_cast<size_t>(currentPage));
    page.SetActive(true);
    page.Init();
}

void PopupSaleSnap::SetupBonus(std::optional<DataElementGift> gift) {
    currentPage = GetRecommendPack();
    bonusGift = gift;
    // Both buttons get the gift, whichever page is open. An empty gift clears the old one and
    // hides the tag.
    for (const auto& page : listPacks) page->btnPurchase->bonusGift = gift;
    bonusTag_->SetActive(gift.has_value());
    if (gift) bonusPrize->Init(*gift);
}

void PopupSaleSnap::ClaimBonus() {
    if (!bonusGift) return;
    DataChest::ClaimChest(InfoPackage::Of({*bonusGift}), "iap_bonus");
    GameManager::Instance()->uiController->PopupOpenChest->ShowBonus(*bonusGift);
    Statistic::SetField(Statistic::bought_iap_side, 0, Statistic::Mode::InStage);
}

}  // namespace Nimbrel::PopupSale
