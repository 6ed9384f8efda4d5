// A column of feature buttons at a side of the lobby. It closes gaps, and shrinks when more show than fit.
#pragma once

#include "engine/scene/Component.h"

class FeatureColumn : public Component {
public:
    // The buttons' parent.
    Node& Stack() const { return *stack_; }

private:
    void Build() override;
    void LateUpdate() override;

    Ref<Node> stack_;
};
