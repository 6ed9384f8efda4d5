// The one pointer (mouse or touch) and the keyboard. The app feeds raw events; they take effect in Phase::Input.
#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

enum class Key { Enter, Backspace, Escape };

namespace Input {

// Positions are window pixels from the top left. A press and its release never fall in one frame.
void FeedPointerDown(Vec2 windowPoint);
void FeedPointerMove(Vec2 windowPoint);
void FeedPointerUp(Vec2 windowPoint);
void FeedWheel(float notches);
void FeedText(std::string utf8);
void FeedKey(Key key);

// Down and Up hold for one frame; Held from the frame of the press until the one before the release.
bool PointerDown();
bool PointerHeld();
bool PointerUp();
// In screen pixels.
Vec2 Position();
// The movement in this frame.
Vec2 Delta();
float Wheel();
bool KeyDown(Key key);
// Whether the UI caught the pointer, as the screen stood before this frame's handlers ran.
bool IsPointerOverUi();

// While off, no control hears of the pointer; polling still works.
void SetUiEnabled(bool enabled);

Event<const std::string&>& OnText();
Event<Key>& OnKey();

}  // namespace Input
