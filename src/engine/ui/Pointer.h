// Interfaces by which a component hears of the pointer. An event goes to the nearest node, at or above the one that
// was hit, that has a handler for it. A node is hit where it has a control or a graphic that is a raycast target.
#pragma once

#include "engine/math/Math.h"

struct PointerEvent {
    // In screen pixels.
    Vec2 position;
    Vec2 pressPosition;
    // Since the previous event.
    Vec2 delta;
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down: at the release, or when an ancestor's drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the release was on the same node and no drag began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // Refusing a drag, by the way it starts, passes it to the next handler up the tree.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Positive is away from the player. False passes it up the tree.
    virtual bool OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};
