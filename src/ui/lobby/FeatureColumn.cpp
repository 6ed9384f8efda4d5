#include "ui/lobby/FeatureColumn.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kSpacing = 14;

}  // namespace

void FeatureColumn::Build() {
    stack_ = GetNode().AddChild("Stack");
    stack_->SetAnchors({0, 1}, {1, 1});
    stack_->SetPivot({0.5f, 1});
    stack_->Add<ColumnLayout>(LayoutOptions{.spacing = kSpacing, .fitHeight = true});
    stack_->Add<FittingScale>();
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
