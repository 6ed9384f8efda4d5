/*
 * Keeps a set of options with one chosen index and, while open, a separate tree of nodes that
 * shows them as rows. A click on the control opens the list, a click on a row closes it and then
 * sets the value, and a click outside only closes it. The list_ reference doubles as the open
 * flag, so Open does nothing while it is set and Close nothing while it is empty.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kListSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    // The rows hold indices into the old options, so the list has to go before those are replaced.
    Close();
    options_ = std::move(options);
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) ValueChanged.Emit(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With 3 options an index of 7 becomes 2. With none the inner min gives -1 and the outer max
    // lifts it to 0, so value_ is no valid index then and ShowCaption has to test for empty
    // options.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    ShowCaption();
}

void Dropdown::SetCaption(Ref<Text> text, Ref<Image> image) {
    captionText_ = text;
    captionImage_ = image;
    ShowCaption();
}

void Dropdown::ShowCaption() {
    const DropdownOption option = options_.empty() ? DropdownOption{} : options_[value_];
    if (captionText_) captionText_->SetText(option.text);
    if (!captionImage_) return;
    captionImage_->SetSprite(option.image);
    captionImage_->SetEnabled(static_cast<bool>(option.image));
}

void Dropdown::Open() {
    if (list_ || options_.empty()) return;
    // Under the canvas, where the motion of a pressed control does not reach it.
    Canvas* canvas = GetNode().GetInParent<Canvas>();
    list_ = (canvas ? canvas->GetNode() : GetNode()).AddChild("DropdownList");
    list_->Add<Canvas>(kListSortingOrder);
    list_->Add<IgnoreLayout>();
    list_->SetPosition(Vec3(0));
    list_->SetSize(Canvas::Size());

    auto& outside = Stretch(list_->AddChild("Outside")).Add<Button>();
    outside.SetControlId(ControlId() + ".Outside");
    outside.OnClick(this, &Dropdown::Close);

    auto& view = Stretch(AddPanel().AddChild("View"), Insets::All(style_.padding)).Add<ScrollView>();
    view.Content().Add<ColumnLayout>(LayoutOptions{.fitHeight = true});
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) AddRow(view.Content(), i);
    view.ScrollTo(view.Content().Child(value_));
}

Node& Dropdown::AddPanel() {
    const int rows = std::min(static_cast<int>(options_.size()), style_.visibleRows);
    const float height = rows * style_.rowHeight + 2 * style_.padding;
    const Rect own = CanvasRect(GetNode());
    // Canvas coordinates have their origin in the middle, so the lower edge lies at minus half the
    // height. Three rows in the default style need 3 * 100 + 2 * 16 = 332 units: on a canvas 1920
    // high, a control whose lower edge is at -700 would reach -1032, past -960, so the panel goes
    // above it.
    const bool fitsBelow = own.min.y - height >= -Canvas::Size().y / 2;

    Node& panel = list_->AddChild("Panel");
    panel.SetSize({GetNode().Size().x, height});
    panel.SetPosition({own.Centre().x, fitsBelow ? own.min.y - height / 2 : own.max.y + height / 2, 0});
    if (style_.buildPanel) style_.buildPanel(panel);
    return panel;
}

void Dropdown::AddRow(Node& content, int index) {
    Node& row = content.AddChild("Item");
    row.SetSize({content.Size().x, style_.rowHeight});
    auto& button = row.Add<Button>();
    button.SetControlId(ControlId() + ".Item");
    button.OnClick(this, [this, index] {
        Close();
        SetValue(index);
    });
    if (style_.buildRow) style_.buildRow(row, options_[index], index == value_);
}

void Dropdown::Close() {
    if (!list_) return;
    list_->SetActive(false);
    list_->Destroy();
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}
