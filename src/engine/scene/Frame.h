// The fixed points of a frame at which the engine's systems do their work, and the application's notices.
#pragma once

#include "engine/scene/Event.h"

// In the order they occur. Scene loads complete before Input; fixed updates run before each Physics; updates and
// routines before Tweens; late updates and destruction before Layout.
enum class Phase { Input, Physics, Tweens, Animation, Layout, End };

namespace Frame {
Event<>& On(Phase phase);
}

namespace Application {
// True when the game comes to the foreground, false when it leaves it.
Event<bool>& OnFocus();
// An orderly exit; a kill emits nothing.
Event<>& OnQuit();
void RequestQuit();
// Stops scaled time while something from outside covers the game, and leaves the game's own time scale alone.
void SetSuspended(bool suspended);
}  // namespace Application
