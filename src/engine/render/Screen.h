// The part of the window that the game draws in. Screen points are its pixels, from its lower left corner.
#pragma once

#include "engine/math/Math.h"

namespace Screen {

// 540x960 until set.
void SetWindowSize(int width, int height);
Vec2 WindowSize();

// All of a portrait window; in one that is too wide, a 9:16 column in the middle.
Rect Viewport();
Vec2 Size();
inline int Width() {
    return static_cast<int>(Size().x);
}
inline int Height() {
    return static_cast<int>(Size().y);
}
inline float Aspect() {
    return Size().x / Size().y;
}

// Window pixels count from the top left.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace Screen
