// Turns the pointer's presses and moves into calls on the UI's handlers. Points are in screen pixels.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

class PointerRouter {
public:
    static Node* NodeAt(Vec2 point);

    void Press(Node* hit, Vec2 point);
    void Move(Vec2 point);
    // With no hit, the press ends without a click.
    void Release(Node* hit);
    static void Wheel(Node* hit, float notches);

private:
    void TryBeginDrag();

    PointerEvent event_;
    Ref<Node> hit_;
    Ref<Node> pressed_;
    Ref<Node> dragged_;
};
