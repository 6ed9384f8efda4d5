#include "ui/kit/Kit.h"
#include "ui/top_bar/UiTop.h"

namespace {

constexpr Vec2 kSlotSize{286, 110};
constexpr Vec2 kPillSize{232, 72};

Ref<Node> AddCounter(const kit::Box& row, Sprite icon, std::string plusField, Ref<Text>& number, Ref<Button>& plus) {
    const auto slot = row.Group("Counter", kSlotSize);
    slot.Pill(kPillSize, kit::kPillColour.WithAlpha(0.72f)).At(8, 0);
    slot.Icon(icon, 104).Left(50);
    number = slot.Text("0", {.size = 44, .width = 112}).At(12, 0);
    plus = slot.RoundButton(std::move(plusField), "icons/plus", kit::Green, 68).Right(38, -1);
    return slot;
}

}  // namespace

void UiTop::Build() {
    const auto row = kit::Layer(*this).Row(6).TopLeft(20, kBottom - kSlotSize.y / 2);
    row_ = row;
    row->SetPivot({0, 0.5f});
    coinCounter = AddCounter(row, "icons/coin", "btnAddGold", txtGold, btnAddGold);
    tokenCounter = AddCounter(row, "icons/token", "btnAddToken", txtToken, btnAddToken);
    semiTokenCounter = AddCounter(row, "icons/semi_token", "btnAddSemiToken", txtSemiToken, btnAddSemiToken);
}
