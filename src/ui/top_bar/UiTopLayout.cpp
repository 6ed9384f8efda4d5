#include "ui/kit/Fitting.h"
#include "ui/kit/Kit.h"
#include "ui/top_bar/UiTop.h"

namespace {

constexpr Vec2 kSlotSize{286, 110};
constexpr Vec2 kPillSize{232, 72};
constexpr float kNumberWidth = 112;
// Kept clear on either side of a number that widens its pill.
constexpr float kNumberRoom = 16;
constexpr float kLeft = 20;
// The screens put a round button of their own at the top right: the settings, or the pause.
constexpr float kRightButton = 180;

// The pill grows with the amount, which always reads whole; a bar too wide for its place then scales down.
Ref<Node> AddCounter(const kit::Box& row, Sprite icon, std::string plusField, Ref<Text>& number, Ref<Button>& plus) {
    const auto slot = row.Group("Counter", kSlotSize);
    // The pill's own size only sets its rounding: it follows the slot, from 35 in on the left and 19 on the others.
    slot.Pill(kPillSize, kit::kPillColour.WithAlpha(0.72f)).Fill({35, 19, 19, 19});
    slot.Icon(icon, 104).Left(50);
    number = slot.Text("0", {.size = 44, .width = kNumberWidth}).At(12, 0);
    plus = slot.RoundButton(std::move(plusField), "icons/plus", kit::Green, 68).Right(38, -1);
    slot->Add<kit::WidenToText>(number, kSlotSize.x - kNumberWidth + kNumberRoom);
    return slot;
}

}  // namespace

void UiTop::Build() {
    const auto row = kit::Layer(*this).Row(6).TopLeft(kLeft, kBottom - kSlotSize.y / 2);
    row_ = row;
    row->SetPivot({0, 0.5f});
    row->Add<kit::ShrinkToParent>(kLeft, kRightButton - kLeft);
    coinCounter = AddCounter(row, "icons/coin", "btnAddGold", txtGold, btnAddGold);
    tokenCounter = AddCounter(row, "icons/token", "btnAddToken", txtToken, btnAddToken);
    semiTokenCounter = AddCounter(row, "icons/semi_token", "btnAddSemiToken", txtSemiToken, btnAddSemiToken);
}
