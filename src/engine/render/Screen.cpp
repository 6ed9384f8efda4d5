/*
 * Derives the drawing area from the window size on every call, so nothing needs updating after a
 * resize.
 */
#include "engine/render/Screen.h"

#include "engine/scene/PerRun.h"

namespace {

constexpr float kWidestAspect = 0.76f;
constexpr float kLetterboxAspect = 9.0f / 16;

struct ScreenState {
    Vec2 window{540, 960};
};

}  // namespace

void Screen::SetWindowSize(int width, int height) {
    // At least 1 each way, so a window of no height cannot cause a division by zero.
    PerRun<ScreenState>().window = Vec2(std::max(width, 1), std::max(height, 1));
}

Vec2 Screen::WindowSize() {
    return PerRun<ScreenState>().window;
}

Rect Screen::Viewport() {
    const Vec2 window = WindowSize();
    if (window.x / window.y <= kWidestAspect) return {{}, window};
    // A 1920x1080 window gives ceil(607.5) = 608 and left = 656, so the edges stay on whole
    // pixels.
    const float width = std::ceil(window.y * kLetterboxAspect);
    const float left = std::floor((window.x - width) / 2);
    return {{left, 0}, {left + width, window.y}};
}

Vec2 Screen::Size() {
    return Viewport().Size();
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    return {windowPoint.x - Viewport().min.x, WindowSize().y - windowPoint.y};
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    return {screenPoint.x + Viewport().min.x, WindowSize().y - screenPoint.y};
}
