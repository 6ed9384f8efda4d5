// The pack that a booster's suggestion recommends, with a bonus for buying it there. A node of about 960 x 300 suits
// it.
#pragma once

#include <optional>

#include "progress/rewards/GiftViews.h"

class FillPackIap;

namespace Nimbrel::PopupSale {

class PopupSaleSnap : public Component {
public:
    enum class Page { STARTER_PACK, MEGA_PACK };

    static Page GetRecommendPack();
    void SetupBonus(std::optional<DataElementGift> gift);
    // Right after a purchase, while its reward is on the screen.
    void ClaimBonus();

private:
    void Build() override;
    void OnEnable() override;

    // By Page.
    std::vector<Ref<FillPackIap>> listPacks;
    Ref<ItemChallengePrize> bonusPrize;
    Ref<Node> bonusTag_;
    std::optional<DataElementGift> bonusGift;
    Page currentPage = Page::STARTER_PACK;
};

}  // namespace Nimbrel::PopupSale
