#include "ui/lobby/FeatureColumn.h"

#include <algorithm>

#include "engine/ui/Layout.h"

void FeatureColumn::Build() {
    stack_ = GetNode().AddChild("Stack");
    stack_->SetAnchors({0, 1}, {1, 1});
    stack_->SetPivot({0.5f, 1});
    stack_->Add<ColumnLayout>(LayoutOptions{.spacing = 14, .fitHeight = true});
}

void FeatureColumn::LateUpdate() {
    LayoutGroup::Rebuild(*stack_);
    const float scale = std::min(1.f, GetNode().Size().y / std::max(1.f, stack_->Size().y));
    if (stack_->LocalScale().x != scale) stack_->SetLocalScale(scale);
}
