// A cream bubble that springs from its node's centre, stays two seconds and folds away. It starts hidden.
#pragma once

#include "engine/scene/Component.h"

// The same motion for a bubble of any other look.
void FlashBubble(Node& bubble);

class SpeechBubble : public Component {
public:
    // The body lies above the tip or to its right, with its middle at `centre`.
    SpeechBubble(Vec2 size, Vec2 centre) : size_(size), centre_(centre) {}

    // Where its content goes.
    Node& Body() const { return *body_; }
    // Starts over if it is showing.
    void Flash();
    void Hide();

private:
    void Build() override;

    Vec2 size_;
    Vec2 centre_;
    Ref<Node> body_;
};
