#include "ui/lobby/FeatureColumn.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "ui/kit/Widgets.h"

namespace {

constexpr float kSpacing = 14;
// A part grows no further once its column has shrunk to this share, where nothing on it is readable any more.
constexpr float kSmallestShrink = 0.25f;
// Of a canvas unit: closer widths are the same.
constexpr float kWidthTolerance = 0.01f;

}  // namespace

void FeatureColumn::Build() {
    stack_ = GetNode().AddChild("Stack");
    stack_->SetAnchors({0, 1}, {1, 1});
    stack_->SetPivot({0.5f, 1});
    stack_->Add<ColumnLayout>(LayoutOptions{.spacing = kSpacing, .fitHeight = true});
    stack_->Add<FittingScale>();
}

void FeatureColumn::Start() {
    for (const kit::KitButton* button : stack_->GetAllInChildren<kit::KitButton>(true)) {
        if (!button->dot || !button->label) continue;
        for (Node* part : {&button->label->GetNode(), button->label->GetNode().Parent()})
            if (part && !part->Get<KeepsScreenWidth>()) part->Add<KeepsScreenWidth>(part->Size().x);
    }
}

void FeatureColumn::LateUpdate() {
    // A crowded column gives up its gaps before it shrinks, since its labels shrink with it.
    auto& layout = *stack_->Get<ColumnLayout>();
    LayoutOptions options = layout.Options();
    const int shown = static_cast<int>(std::ranges::count_if(stack_->Children(), &Node::ActiveSelf));
    float buttons = 0;
    for (const Node* button : stack_->Children())
        if (button->ActiveSelf()) buttons += button->Size().y;
    const float room = GetNode().Size().y;
    options.spacing = std::clamp((room - buttons) / static_cast<float>(std::max(shown - 1, 1)), 0.f, kSpacing);
    if (options.spacing != layout.Options().spacing) layout.SetOptions(options);

    LayoutGroup::Rebuild(*stack_);
    const float scale = std::min(1.f, room / std::max(1.f, stack_->Size().y));
    if (stack_->LocalScale().x != scale) stack_->SetLocalScale(scale);
}

void KeepsScreenWidth::LateUpdate() {
    Node& node = GetNode();
    const float shrink = CanvasRect(node).Size().x / std::max(node.Size().x, 1.f);
    const float width = width_ / std::clamp(shrink, kSmallestShrink, 1.f);
    if (std::abs(node.Size().x - width) > kWidthTolerance) node.SetSize({width, node.Size().y});
}
