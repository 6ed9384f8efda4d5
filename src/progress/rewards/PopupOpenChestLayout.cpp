/*
 * Lays out the chest popup: gift box above, three rows of prize cards in the middle, claim button
 * below. Each card is created hidden and also stored in its row's slot list.
 */
#include "progress/rewards/GiftBox.h"
#include "progress/rewards/GiftViews.h"
#include "progress/rewards/PopupOpenChest.h"
#include "ui/kit/Kit.h"

void PopupOpenChest::Build() {
    auto stage = kit::Overlay(*this, {.darkness = 0.92f});
    _giftBox = stage.Add<GiftBox>("GiftBox", {1, 1}).At(0, -500).Scale(0.9f);

    auto rewards = stage.Group("Rewards", {1080, 700}).At(0, 210);
    rewardParent = rewards;
    rewards.Rays(1300);
    rewards.Ribbon("Gift/Title", 860).At(0, 480);
    auto rows = rewards.Column(16);
    rows_ = rows;
    // Cards join their slot list from left to right, and PopIn gets 0, 0.05, 0.1 along the row,
    // which staggers them.
    const auto addRow = [&rows](Slots& slots, int count, Vec2 cell) {
        auto row = rows.Row(0);
        for (int i = 0; i < count; ++i) slots.push_back(row.Add<UiChestItem>("Gift", cell).PopIn(0.05f * i).Hidden());
        return row;
    };
    layoutTop = addRow(itemsTop, kSlots, {290, 310});
    layoutMiddle = addRow(itemsMid, 3, {390, 410});
    layoutBottom = addRow(itemsBot, kSlots, {290, 310});
    rewards.Sparkles({900, 640});

    btnClaim = stage.Group("Claim", {1, 1}).At(0, -570).Button("btnClaim", {.label = "Common/Claim"});
}
