// A column of feature buttons at a side of the lobby. It closes gaps, and shrinks when more show than fit; the buttons'
// captions keep their width on the screen as it shrinks, so that a long countdown stays readable.
#pragma once

#include "engine/scene/Component.h"

class FeatureColumn : public Component {
public:
    // The buttons' parent.
    Node& Stack() const { return *stack_; }

private:
    void Build() override;
    void Start() override;
    void LateUpdate() override;

    Ref<Node> stack_;
};

// On a part of a feature button that is wider than the button, such as a long countdown: as a crowded column shrinks,
// it keeps its width on the screen and reaches further beyond the button, so that its text stays readable.
class KeepsScreenWidth : public Component {
public:
    // In canvas units, as in an uncrowded column.
    explicit KeepsScreenWidth(float width) : width_(width) {}

private:
    void LateUpdate() override;

    float width_;
};
