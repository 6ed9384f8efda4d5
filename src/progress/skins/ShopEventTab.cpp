/*
 * Fills a strip with one collection's cards and scrolls it by arrow or drag. The cards are built
 * on the first Init and reused afterwards, so a card can stand for a different skin after each
 * Init, while RefreshCards keeps the order.
 */
#include "progress/skins/ShopEventTab.h"

#include <algorithm>

#include "core/save/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"

namespace {

// Keeps a strip that rests a hair short of a card from counting as the one before.
constexpr float kRestingSlack = 0.01f;

}  // namespace

void ShopEventTab::OnCreate() {
    btnArrowLeft->OnClick(this, &ShopEventTab::OnClickBtnArrowLeft);
    btnArrowRight->OnClick(this, &ShopEventTab::OnClickBtnArrowRight);
    // A drag stops an arrow's scroll, or both would move the strip at once.
    scrollBar->DragBegan.Add(this, [this] { currentTween.Kill(); });
}

void ShopEventTab::Init() {
    const auto save = PlayerDataManager::Instance();
    save->SetCollectionNotification(false, kind_);

    std::vector<ItemEventData> items = ShopEventData::Get().Of(kind_);
    // Sorted downwards by owned, then by id: with 0 and 2 owned out of four, the order is 2, 0, 3,
    // 1.
    std::ranges::sort(items, std::greater(), [&](const ItemEventData& item) {
        return std::pair(save->GetUnlockSkin(kind_, item.Id), item.Id);
    });
    if (shopItems.empty()) BuildCards(static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) shopItems[i]->Init(items[i]);

    currentTween.Kill();
    LayoutGroup::Rebuild(scrollBar->Content());
    scrollBar->SetNormalizedPosition(0);
}

void ShopEventTab::RefreshCards() {
    for (const auto& card : shopItems) card->Refresh();
}

void ShopEventTab::ScrollBy(int cards) {
    const auto steps = static_cast<float>(std::ssize(shopItems) - kCardsInView);
    // Nine cards make 6 steps, so at position 0.5 the strip rests on card 3 and the right arrow
    // aims for 4/6.
    const float card = std::floor(scrollBar->NormalizedPosition() * steps + kRestingSlack) + static_cast<float>(cards);
    currentTween.Kill();
    currentTween = Tweens::NormalizedPosition(*scrollBar, Clamp01(card / steps), 0.4f).Unscaled();
}
