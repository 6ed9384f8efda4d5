// Draws the active scenes: background layers, each camera's world, then the other layers. The game runs without one.
#pragma once

#include <filesystem>
#include <memory>

class Window;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Holds nothing of a run, so it may outlive one. The window must outlive it.
class Renderer {
public:
    // Throws when the shaders are missing or refused.
    explicit Renderer(Window& window);
    ~Renderer();

    // Both draw at Screen::WindowSize(). Follow DrawFrame with Window::Present.
    FrameStats DrawFrame();
    // Throws when the file cannot be written.
    FrameStats SavePng(const std::filesystem::path& file);
    // Waits until all that was drawn is done, for timing.
    void Finish();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
