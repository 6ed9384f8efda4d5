// A pack as a card: its picture, its gifts and its buy button.
#pragma once

#include <vector>

#include "monetisation/store/IdPack.h"
#include "progress/rewards/GiftViews.h"

class ElementPackIap;
namespace kit {
class Box;
}

// A gift that is for sale. It hides itself for a kind that it cannot show.
class ItemShop : public UiChestItem {
public:
    void Init(const DataElementGift& gift) override;
};

// It draws itself as a banner in a wide node and as a column in a tall one, scaled to the node's width.
class FillPackIap : public Component {
public:
    static constexpr Vec2 kWideSize{1020, 320};
    static constexpr Vec2 kTallSize{330, 600};

    explicit FillPackIap(IdPack pack) : id(pack) {}

    Ref<ElementPackIap> btnPurchase;

    virtual void Init();

protected:
    void Build() override;
    // The card's face, for a derived card's own parts.
    kit::Box Face();

    IdPack id;
    std::vector<Ref<ItemShop>> listItem;
    Ref<Node> face_;

private:
    void BuildWide();
    void BuildTall();
};

// Fills each view with a gift of the pack, and hides those left over.
void ShowGiftsOf(IdPack pack, const std::vector<Ref<ItemShop>>& views);
// As many views as the pack has gifts.
std::vector<Ref<ItemShop>> AddGiftViews(const kit::Box& parent, IdPack pack, Vec2 cell);
