/*
 * Queues raw pointer, wheel and keyboard input and applies it in Phase::Input, both as state to
 * poll and as calls to handlers. The Feed functions only append; Process then takes events in
 * their order. Pointer events pass through Press, MoveTo and Release, which keep position and held
 * up to date and tell the router what was hit, while text and keys go out as events. The polling
 * functions read the same InputState, whose frame part is reset at each Process.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <deque>

#include "engine/render/Screen.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Frame.h"
#include "engine/scene/PerRun.h"
#include "engine/ui/PointerRouter.h"

namespace {

struct RawEvent {
    enum class Kind { Down, Move, Up, Wheel, Text, Key } kind;
    Vec2 point;
    float notches = 0;
    std::string text;
    Key key = Key::Enter;
};

// What holds for one frame only.
struct FrameInput {
    bool down = false;
    bool up = false;
    bool overUi = false;
    Vec2 delta;
    float wheel = 0;
    std::vector<Key> keys;
};

struct InputState : Object {
    InputState() { Frame::On(Phase::Input).Add(this, &InputState::Process); }

    // Stops after a press or a release, so that the game sees each of them, and where it happened.
    void Process() {
        frame = {};
        // A queue of Down, Up and Text takes three calls: the first stops after the press, the
        // second after the release, and the third delivers the text.
        while (!queue.empty() && !frame.down && !frame.up) {
            const RawEvent event = std::move(queue.front());
            // The event leaves the queue before it is applied, so one whose handler fails is not
            // tried again.
            queue.pop_front();
            Faults::Guard("Input", [&] { Apply(event); });
        }
    }

    void Apply(const RawEvent& event) {
        switch (event.kind) {
            case RawEvent::Kind::Down: return Press(event.point);
            case RawEvent::Kind::Move: return MoveTo(event.point);
            case RawEvent::Kind::Up: return Release(event.point);
            case RawEvent::Kind::Wheel: frame.wheel += event.notches; return PointerRouter::Wheel(Hit(), event.notches);
            case RawEvent::Kind::Text: return typed.Emit(event.text);
            case RawEvent::Kind::Key: frame.keys.push_back(event.key); return keyPressed.Emit(event.key);
        }
    }

    void MoveTo(Vec2 windowPoint) {
        const Vec2 point = Screen::FromWindow(windowPoint);
        if (point == position) return;
        frame.delta += point - position;
        position = point;
        if (held) router.Move(point);
    }

    void Press(Vec2 windowPoint) {
        // A second press while held is dropped without setting frame.down, so Process goes on to
        // the next event.
        if (held) return;
        // The hit test below needs the point of the press. As held is still false, the router
        // hears no move from this.
        MoveTo(windowPoint);
        Node* hit = Hit();
        held = true;
        frame.down = true;
        frame.overUi = hit;
        // Drops the jump to the point of the press, which for a touch can be far from the last one
        // and would read as a drag.
        frame.delta = {};
        router.Press(hit, position);
    }

    void Release(Vec2 windowPoint) {
        if (!held) return;
        // Here held is still true, so the router gets the last stretch of a drag before its
        // release.
        MoveTo(windowPoint);
        Node* hit = Hit();
        held = false;
        // The frame's state is complete before the router is called, so a handler that polls Input
        // already sees the release.
        frame.up = true;
        frame.overUi = hit;
        router.Release(hit);
    }

    Node* Hit() const { return uiEnabled ? PointerRouter::NodeAt(position) : nullptr; }

    std::deque<RawEvent> queue;
    FrameInput frame;
    Vec2 position{-1};
    bool held = false;
    bool uiEnabled = true;
    PointerRouter router;
    Event<const std::string&> typed;
    Event<Key> keyPressed;
};

InputState& State() {
    return PerRun<InputState>();
}

}  // namespace

namespace Input {

void FeedPointerDown(Vec2 windowPoint) {
    State().queue.push_back({RawEvent::Kind::Down, windowPoint});
}

void FeedPointerMove(Vec2 windowPoint) {
    State().queue.push_back({RawEvent::Kind::Move, windowPoint});
}

void FeedPointerUp(Vec2 windowPoint) {
    State().queue.push_back({RawEvent::Kind::Up, windowPoint});
}

void FeedWheel(float notches) {
    State().queue.push_back({.kind = RawEvent::Kind::Wheel, .notches = notches});
}

void FeedText(std::string utf8) {
    State().queue.push_back({.kind = RawEvent::Kind::Text, .text = std::move(utf8)});
}

void FeedKey(Key key) {
    State().queue.push_back({.kind = RawEvent::Kind::Key, .key = key});
}

bool PointerDown() {
    return State().frame.down;
}

bool PointerHeld() {
    return State().held;
}

bool PointerUp() {
    return State().frame.up;
}

Vec2 Position() {
    return State().position;
}

Vec2 Delta() {
    return State().frame.delta;
}

float Wheel() {
    return State().frame.wheel;
}

bool KeyDown(Key key) {
    return std::ranges::count(State().frame.keys, key) > 0;
}

bool IsPointerOverUi() {
    // The frame of a press or release answers with the stored hit, since a handler may have opened
    // or closed something since. Other frames test the current position anew.
    return PointerDown() || PointerUp() ? State().frame.overUi : State().Hit() != nullptr;
}

void SetUiEnabled(bool enabled) {
    State().uiEnabled = enabled;
}

Event<const std::string&>& OnText() {
    return State().typed;
}

Event<Key>& OnKey() {
    return State().keyPressed;
}

}  // namespace Input
