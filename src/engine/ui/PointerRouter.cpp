/*
 * Follows one press from down to release. Press remembers both the node that was hit and the
 * nearest one with a pointer handler; Move looks for a drag handler from the hit node once the
 * pointer has travelled far enough; Release clears the state and sends the closing calls. Nodes
 * are held as Ref, and Send tests them before each component, because handlers can destroy them.
 */
#include "engine/ui/PointerRouter.h"

#include <utility>

#include "engine/scene/Faults.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWalk.h"

namespace {

// In canvas units. A finger that moves less is still tapping.
constexpr float kDragThreshold = 20;

template <class Handler>
void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // A handler may add components, or destroy the node.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        // Looked up by index each time, since a handler that adds components may move the array's
        // storage.
        Component* component = node->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) Faults::Guard(node->Path(), [&] { (handler->*method)(event); });
    }
}

}  // namespace

Node* PointerRouter::NodeAt(Vec2 point) {
    return HitMap(CollectUi(UiScope::Culled)).At(Canvas::FromScreen(point));
}

void PointerRouter::Press(Node* hit, Vec2 point) {
    event_ = {.position = point, .pressPosition = point};
    hit_ = hit;
    pressed_ = FindHandlerNode<PointerHandler>(hit);
    Send(pressed_, &PointerHandler::OnPointerDown, event_);
}

void PointerRouter::Move(Vec2 point) {
    event_.delta = point - event_.position;
    event_.position = point;
    if (hit_ && !dragged_) TryBeginDrag();
    Send(dragged_, &DragHandler::OnDrag, event_);
}

void PointerRouter::TryBeginDrag() {
    // Measured from the press, not the last move. If every handler refuses, the next move tries
    // again with the longer travel.
    const Vec2 travel = Canvas::FromScreen(event_.position) - Canvas::FromScreen(event_.pressPosition);
    if (glm::length(travel) < kDragThreshold) return;
    dragged_ =
        FindHandlerNode<DragHandler>(hit_.Get(), [&](DragHandler& handler) { return handler.AcceptsDrag(travel); });
    if (!dragged_) return;
    // A node that handles both keeps its press until the release, but gets no click.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_);
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

void PointerRouter::Release(Node* hit) {
    hit_ = nullptr;
    // Cleared before any handler runs, so a handler that calls back into the router finds no press
    // under way.
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    const Ref<Node> dragged = std::exchange(dragged_, nullptr);
    const bool clicked = pressed && !dragged && pressed == FindHandlerNode<PointerHandler>(hit);
    Send(pressed, &PointerHandler::OnPointerUp, event_);
    if (clicked) Send(pressed, &PointerHandler::OnPointerClick, event_);
    Send(dragged, &DragHandler::OnEndDrag, event_);
}

void PointerRouter::Wheel(Node* hit, float notches) {
    FindHandlerNode<WheelHandler>(hit, [&](WheelHandler& handler) { return handler.OnWheel(notches); });
}
