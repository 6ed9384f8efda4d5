/*
 * Builds the two looks of a milestone, filling the references that its Start and Init use, so it
 * must run before them. Pieces that replace one another share a place, and the item's state
 * decides which is visible.
 */
#include "liveops/events/solo/SoloParts.h"
#include "liveops/events/solo/UIEventSolo.h"

namespace Nimbrel::Event::Solo {
namespace {
constexpr int kPrizesInRow = 3;
}

void ItemMilestone::Build() {
    const kit::Box box(*this);
    if (look_ == Look::Row)
        BuildRow(box);
    else
        BuildMarker(box);
}

void ItemMilestone::BuildRow(const kit::Box& box) {
    txtIndex = box.Badge({}, kit::Orange, Vec2(108));
    const auto card = box.Card({820, 200}).At(490, 0);
    // The gifts stand at 110, 270 and 430. The wrapped one takes the place of the first, since a
    // milestone shows either its gifts or its wrapping.
    for (int i = 0; i < kPrizesInRow; ++i)
        prizes.push_back(card.Add<ItemChallengePrize>("Prize", {150, 156}).Left(110 + 160.f * i, 8));
    btnView = AddViewButton(card, 156).Left(110, 6);
    m_lock = card.Icon("icons/lock", 110).Right(150, 6);
    const auto done = card.Row(20).At(0, 6);
    m_done = done;
    done.Icon("icons/check", 100);
    done.Label("Common/Claimed", {.size = 56, .colour = kit::kGoodInk});
    btnClaim = card.Button("btnClaim", {.label = "Common/Claim", .size = {250, 124}}).Right(155, 2).Pulse(0.03f);
    UIInforComboBox =
        card.Add<::UIInforComboBox>("Preview", Vec2(116), ::UIInforComboBox::Orientation::Horizontal).Left(180, 4);
}

// With a single view, a marker shows only the first gift of an unwrapped reward.
void ItemMilestone::BuildMarker(const kit::Box& box) {
    txtIndex = box.Badge({}, kit::Pink, Vec2(72));
    prizes.push_back(box.Add<ItemChallengePrize>("Prize", {110, 116}).At(0, 100));
    btnView = AddViewButton(box, 112).At(0, 96);
    m_lock = box.Icon("icons/lock", 50).At(38, 62);
    m_done = box.Icon("icons/check", 90).At(0, 92);
    UIInforComboBox = box.Add<::UIInforComboBox>("Preview", Vec2(130)).At(0, 150);
}

}  // namespace Nimbrel::Event::Solo
